/*
 * Checks the two steps of command-line handling. CommandLineArguments cuts the program's own name,
 * quoted or not, off a full command line and returns what follows. SwitchFromText turns that text
 * into a Switch only when it equals one known switch exactly; case changes, surrounding blanks,
 * two switches together or an embedded zero all give Switch::None.
 */
#include "app/Switches.h"

#include <gtest/gtest.h>

#include <string>

using namespace kurdop::app;

namespace kurdop {
namespace {

TEST(Switches, SwitchesAreComparedWholeAndCaseSensitively) {
    struct Case { std::string text; Switch expected; };
    const Case cases[] = {
        {"-nev", Switch::AnnounceAndEnd},   {"-ma", Switch::Announce},     {"-?", Switch::Help},
        {"/?", Switch::Help},    {"-par", Switch::Settings},   {"-un", Switch::CloseOthers},
        {"-NEV", Switch::None}, {"nev", Switch::None},  {"-nev -ma", Switch::None},
        {"-nev ", Switch::None}, {" -nev", Switch::None}, {"-Ma", Switch::None},
        {"/nev", Switch::None}, {"-", Switch::None},    {"", Switch::None},
        {"-?\r\n", Switch::None}, {std::string(10000, 'x'), Switch::None},
        {std::string("-nev\0", 5), Switch::None},
    };
    // Only the first 20 characters go into a failure message, so the 10000-character case stays
    // readable.
    for (const Case& c : cases) EXPECT_EQ(SwitchFromText(c.text), c.expected) << '"' << c.text.substr(0, 20) << '"';
}

TEST(Switches, ArgumentTextOfACommandLine) {
    struct Case { const char* commandLine; const char* arguments; };
    // An unquoted name ends at the first blank, so a path with a space leaves its tail as the
    // arguments. A quoted name ends at its closing quote, and an unclosed quote gives no
    // arguments. Blanks or a tab before the arguments are skipped, and a trailing blank is kept.
    const Case cases[] = {
        {R"(C:\Program Files\Kurdop\kurdop.exe)", R"(Files\Kurdop\kurdop.exe)"},
        {R"("C:\Program Files\Kurdop\kurdop.exe" -nev)", "-nev"},
        {R"("C:\Program Files\Kurdop\kurdop.exe"   -nev -ma)", "-nev -ma"},
        {R"("C:\Program Files\Kurdop\kurdop.exe")", ""},
        {R"(kurdop.exe -nev)", "-nev"},
        {R"(kurdop.exe	/? )", "/? "},
        {R"(kurdop.exe)", ""},
        {R"("unterminated -nev)", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLineArguments(c.commandLine), c.arguments) << c.commandLine;
}

}  // namespace
}  // namespace kurdop
