#include "app/Switches.h"

#include <gtest/gtest.h>

#include <string>

namespace kurdop {
namespace {

TEST(Kapcsolok, SwitchesAreComparedWholeAndCaseSensitively) {
    struct Case { std::string text; Kapcsolo expected; };
    const Case cases[] = {
        {"-nev", Kapcsolo::Nev},   {"-ma", Kapcsolo::Ma},     {"-?", Kapcsolo::Sugo},
        {"/?", Kapcsolo::Sugo},    {"-par", Kapcsolo::Par},   {"-un", Kapcsolo::Un},
        {"-NEV", Kapcsolo::Nincs}, {"nev", Kapcsolo::Nincs},  {"-nev -ma", Kapcsolo::Nincs},
        {"-nev ", Kapcsolo::Nincs}, {" -nev", Kapcsolo::Nincs}, {"-Ma", Kapcsolo::Nincs},
        {"/nev", Kapcsolo::Nincs}, {"-", Kapcsolo::Nincs},    {"", Kapcsolo::Nincs},
        {"-?\r\n", Kapcsolo::Nincs}, {std::string(10000, 'x'), Kapcsolo::Nincs},
        {std::string("-nev\0", 5), Kapcsolo::Nincs},
    };
    for (const Case& c : cases) EXPECT_EQ(KapcsoloSzovegbol(c.text), c.expected) << '"' << c.text.substr(0, 20) << '"';
}

TEST(Kapcsolok, ArgumentTextOfACommandLine) {
    struct Case { const char* commandLine; const char* arguments; };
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
    for (const Case& c : cases) EXPECT_EQ(ParancssorArgumentum(c.commandLine), c.arguments) << c.commandLine;
}

}  // namespace
}  // namespace kurdop
