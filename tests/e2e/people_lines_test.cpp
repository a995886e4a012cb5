// The day balloon's line for a person whose form of address is too long for it: shortened with
// "…", the register's name kept, never "… és még 1" with nobody named, and the whole text within
// what the balloon holds. Many people today and tomorrow: each named or counted in the reminder,
// the tip and the day balloon, as a user reads them. The dialog is opened by the test build's
// command, midnight comes within a second of the copy's clock set to 23:59:59.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "Harness.h"
#include "TestBuild.h"
#include "PeopleFixture.h"
#include "Tray.h"
#include "Waits.h"
#include "base/Utf16.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

using namespace kurdop::win;

namespace e2e {
namespace {

using namespace kurdop::dialogs;

// The store starts and ends empty.
using PeopleLines = PeopleDialogTest;

TEST_F(PeopleLines, ALongFormOfAddressIsShortenedInTheBalloon) {
    std::wstring address = L"Kati néni, a szomszéd a harmadik emeletről, aki mindig megöntözi a virágokat";
    while (address.size() < 400) address += L", és a macskát is eteti";
    SetSetting(L"Ismeros001", L"1|Katalin|" + address + L"|430,1125");
    const std::wstring log = Env(L"KURDOP_MAIL_RECORD") + L".long-balloon";
    DeleteFileW(log.c_str());
    Launch({{L"KURDOP_TODAY", L"2025-11-24T09:00:00"}, {L"KURDOP_BALLOON_LOG", log}});
    ASSERT_TRUE(WaitUntil([&] { return ReadFileText(log).find("\n----\n") != std::string::npos; }, 10s));
    std::string balloon = ReadFileText(log);
    balloon.resize(balloon.find("\n----\n"));
    EXPECT_LE(kurdop::ToUtf16(balloon).size(), 255u) << balloon;
    const std::size_t line = balloon.find("Boldog névnapot!\r\nHolnap Kati néni, a szomszéd");
    ASSERT_NE(line, std::string::npos) << balloon;
    const std::string end = "… névnapja lesz (Katalin)!";
    EXPECT_TRUE(balloon.size() > end.size() && balloon.compare(balloon.size() - end.size(), end.size(), end) == 0)
        << balloon;
    EXPECT_EQ(balloon.find("… és még"), std::string::npos) << balloon;
    PostMessageW(main_, WM_CLOSE, 0, 0);
    program_->WaitExit(10s);
}

// Five people today (two name days, a name day with a 7th birthday, a 35th and a 50th birthday)
// and four name days tomorrow, as a user had them: midnight brings the reminder naming everyone;
// the tip, read as the user points at the icon, names one of each day and counts the rest; the
// day balloon, asked for with a click, names or counts them all.
TEST_F(PeopleLines, ManyPeopleTodayAndTomorrowAreNamedOrCountedEverywhere) {
    const wchar_t* people[] = {
        L"1|Emma|Emi|1124",
        L"3|h1|Hanna|Hanna|1124|",
        L"3|p1|Emma|Pötyike|1124|20181124",
        L"3|z1|Zoltán|Zoli|308,623|19901124",
        L"3|g1|Gábor|Gábor bácsi|324|19751124",
        L"1|Katalin|Kati néni|430,1125",
        L"1|Katalin|Katica|430,1125",
        L"1|Katinka|Kata|1125",
        L"1|Katalin|Kató mama|430,1125",
    };
    for (std::size_t i = 0; i < std::size(people); ++i) {
        SetSetting(L"Ismeros00" + std::to_wstring(i + 1), people[i]);
    }
    const std::wstring log = Env(L"KURDOP_MAIL_RECORD") + L".many-people";
    DeleteFileW(log.c_str());
    SetCursorPos(512, 300);  // away from the icon
    Launch({{L"KURDOP_TODAY", L"2025-11-23T10:00:00"}, {L"KURDOP_BALLOON_LOG", log}});
    ASSERT_TRUE(WaitUntil([&] { return LoggedBalloons(log).size() == 1; }, 10s)) << "the start's day balloon";
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    ASSERT_GE(SetClockBeforeMidnight(main_, 2025, 11, 23), 0) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return LoggedBalloons(log).size() == 2; }, 30s)) << "no reminder after midnight";
    EXPECT_EQ(LoggedBalloons(log)[1],
              "Ma Emi (Emma), Hanna, Pötyike (Emma, 7.), Zoli (35.) és Gábor bácsi (50.) ünnepel!"
              "\r\nHolnap Kati néni (Katalin), Katica (Katalin), Kata (Katinka) és Kató mama (Katalin) névnapja lesz!"
              "\r\n\r\nMa Emma névnapja van.\r\nHolnap Katalin, Katinka névnapja lesz.");

    const std::wstring tip = ReadTrayTip();
    EXPECT_EQ(Narrow(tip), "Ma:Emma \r\nHolnap:Katalin, Katinka \r\nHolnapután:Virág"
                           "\r\nMa Emi … és még 4, holnap Kati néni … és még 3 ismerőse ünnepel!");
    EXPECT_LE(tip.size(), 127u);
    Screenshot("tray-tip-many-people");

    // The reminder balloon said gone, as the shell says once it has gone.
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    ClickTrayIcon(false);
    ASSERT_TRUE(WaitUntil([&] { return LoggedBalloons(log).size() == 3; }, 10s)) << "no day balloon on the click";
    const std::string balloon = LoggedBalloons(log)[2];
    EXPECT_EQ(balloon,
              "Ma Emma névnapja van. \r\nHolnap Katalin, Katinka névnapja lesz. \r\nHolnapután Virág névnapja lesz."
              "\r\n\r\nBoldog névnapot!\r\nMa Emi (Emma), Hanna … és még 3 ismerőse ünnepel!"
              "\r\nHolnap Kati néni (Katalin), Katica (Katalin) … és még 2 ismerőse névnapja lesz!");
    EXPECT_LE(kurdop::ToUtf16(balloon).size(), 255u);
    // The shell's balloon on screen, for the screenshot.
    WaitUntil(
        [] {
            for (const WindowInfo& w : TopLevelWindows()) {
                if (w.className == L"tooltips_class32" && w.visible && (GetWindowLongW(w.handle, GWL_STYLE) & TTS_BALLOON)) {
                    return true;
                }
            }
            return false;
        },
        5s);
    Screenshot("tray-balloon-many-people");
    PostMessageW(main_, WM_CLOSE, 0, 0);
    program_->WaitExit(10s);
}

// A pasted form of address longer than the field's 500 UTF-16 units, whose 500th and 501st units
// are one character: the field keeps the first half alone, and the person is stored without it
// (not with a replacement character).
TEST_F(PeopleLines, APastedAddressCutAtTheLimitKeepsNoHalfCharacter) {
    StartAt(L"2025-01-03T10:00:00");
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    Type(L"Kat");  // completes to Katalin
    const std::wstring pasted = std::wstring(499, L'x') + L"\U0001F382";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::copy_n(pasted.c_str(), pasted.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    Press('M', true);  // Megszólítás
    SendMessageW(GetDlgItem(dialog, kPeopleFormOfAddress), WM_PASTE, 0, 0);
    Press('H', true);  // Hozzáadás
    ASSERT_TRUE(WaitUntil([&] { return Setting(L"Ismeros001") != L"<none>"; }, 5s)) << "the person was not stored";
    const std::wstring value = Setting(L"Ismeros001");
    EXPECT_NE(value.find(L"|" + std::wstring(499, L'x') + L"|"), std::wstring::npos) << kurdop::win::Narrow(value);
    EXPECT_EQ(value.find(L'\xFFFD'), std::wstring::npos) << "half a character stored as a replacement character";
    PostMessageW(main_, WM_CLOSE, 0, 0);
    program_->WaitExit(10s);
}

}  // namespace
}  // namespace e2e
