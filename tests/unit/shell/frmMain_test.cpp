/*
 * Checks the texts built at startup: the program version, that version with the system name and
 * language number in brackets, the subject of a feedback message, the day's balloon text, the
 * statistics box text, and the folder cut from the program's path.
 */
#include "shell/frmMain.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(StartupTexts, VersionTextsCarryTheSystemAndLanguage) {
    EXPECT_EQ(ProgramVerzio(), "3.6.0.502");
    // The system name and number are inserted as given, so an empty name leaves " / " and a
    // negative number keeps its sign.
    EXPECT_EQ(VerzioSzoveg("Windows XP", 1038), "3.6.0.502 [Windows XP / 1038]");
    EXPECT_EQ(VerzioSzoveg("", 1038), "3.6.0.502 [ / 1038]");
    EXPECT_EQ(VerzioSzoveg("Windows 2000", -1), "3.6.0.502 [Windows 2000 / -1]");
    EXPECT_EQ(VelemenyTargy("Windows XP", 1038), "A Kurdopról 3.6.0.502 verzió [Windows XP / 1038]");
}

TEST(StartupTexts, BalloonAndStatisticsBox) {
    // A blank line and the fixed greeting follow the day's text, with CRLF line breaks.
    EXPECT_EQ(NapiBuborekSzoveg("Ma Ábel névnapja van.\r\nNemzetközi Nőnap"),
              "Ma Ábel névnapja van.\r\nNemzetközi Nőnap\r\n\r\nBoldog névnapot!");
    EXPECT_EQ(StatisztikaDobozSzoveg("Most tél van"), "Egy kis információ: \r\n\r\nMost tél van");
}

TEST(StartupTexts, ProgramFolder) {
    struct Case { const char* path; const char* folder; };
    const Case cases[] = {
        {R"(C:\Program Files\Kurdop\kurdop.exe)", R"(C:\Program Files\Kurdop)"},
        {R"(C:\kurdop.exe)", R"(C:\)"},
        {R"(Z:\work\main\build\win32\src\kurdop.exe)", R"(Z:\work\main\build\win32\src)"},
        {R"(\\szerver\megosztas\kurdop.exe)", R"(\\szerver\megosztas)"},
        {"kurdop.exe", "kurdop.exe"},
    };
    // The folder is everything before the last backslash. A drive root keeps its backslash, a
    // network share works the same way, and a path with no backslash comes back unchanged.
    for (const Case& c : cases) EXPECT_EQ(ProgramMappa(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace kurdop
