// "Ismerőseim": two people added from the keyboard alone (an e-mail address refused until it is
// one), kept over a restart, one removed; the
// line the day balloon gets for them on the day before and on the day; and the calendar file that
// "-ics" writes, with the alarms of each person's lead (scripts/test reads it back with two
// iCalendar libraries).

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <utility>

#include "Harness.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "Tray.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/People.h"

namespace e2e {
namespace {

using namespace kurdop::dialogs;

using People = PeopleTest;

TEST_F(People, TwoAddedFromTheKeyboardKeptOverARestartOneRemovedAtEveryScale) {
    StartAt(L"2025-01-03T10:00:00");
    // The first time as a keyboard user reaches it: the icon's menu, its row chosen with the arrow
    // keys and Enter (once the day balloon's hold, said gone, is handled).
    ASSERT_TRUE(WaitForIcon(true));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    HWND dialog = OpenFromTrayMenu(program_->Pid(), "Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }, 5s));
    // The name list has the focus: "Kat" completes to Katalin, whose two days are both ticked.
    Type(L"Kat");
    Press(VK_TAB);
    Type(L"Kati néni");
    Press('L', true);  // E-mail, with a blank before it as a copied address may bring
    Type(L" kati@pelda.hu");
    Press('H', true);  // Hozzáadás
    // Ferenc, kept on one of his three days: the first is unticked with Space. His address, begun
    // with no domain, is refused with the reason, and kept once finished.
    Press('N', true);
    Type(L"Fer");
    Press('M', true);
    Type(L"Feri a könyvelésről");
    Press('A', true);
    Press(VK_SPACE);
    Press('L', true);
    Type(L"feri@");
    Press('H', true);
    HWND refused = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(refused, nullptr) << "an address without a domain was taken";
    EXPECT_EQ(kurdop::win::Narrow(BoxText(refused)), kurdop::people::PersonErrorText(kurdop::people::PersonError::BadEmail));
    PressOk(refused);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(refused); }, 5s));
    Press('L', true);
    Press(VK_END);
    Type(L"pelda.hu");
    Press('H', true);
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("dialog-ismerosok-" + std::to_string(ScreenDpi()));
    HWND list = GetDlgItem(dialog, kPeopleList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
    // Soonest first from 3 January: Kati (30 April), then Feri (4 October, his May day left out).
    EXPECT_EQ(ListBoxLine(list, 0).rfind(L"Kati néni (Katalin) – április 30.", 0), 0u) << kurdop::win::Narrow(ListBoxLine(list, 0));
    EXPECT_EQ(ListBoxLine(list, 1).rfind(L"Feri a könyvelésről (Ferenc) – október 4.", 0), 0u)
        << kurdop::win::Narrow(ListBoxLine(list, 1));
    Press('O', true);  // Ok
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    // The addresses as typed, without the blank before Kati's: each with the default lead.
    for (const auto& [value, address] : {std::pair{L"Ismeros001", L"|1|kati@pelda.hu"}, {L"Ismeros002", L"|1|feri@pelda.hu"}}) {
        const std::wstring stored = Setting(value);
        EXPECT_TRUE(stored.rfind(L"4|", 0) == 0 && stored.size() > wcslen(address) &&
                    stored.substr(stored.size() - wcslen(address)) == address)
            << kurdop::win::Narrow(stored);
    }
    // Opened again in the same run: each person once.
    dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleList), LB_GETCOUNT, 0, 0), 2) << "opened a second time";
    Press('O', true);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    PostMessageW(main_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program_->WaitExit(10s));

    StartAt(L"2025-01-03T10:00:00");
    dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr);
    list = GetDlgItem(dialog, kPeopleList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2) << "kept over a restart";
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    Press('T', true);  // Törlés, which asks first
    HWND question = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(question, nullptr) << "Törlés asked nothing";
    PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }, 3s));
    EXPECT_EQ(ListBoxLine(list, 0).rfind(L"Feri", 0), 0u);
    // Only the removed person's value goes; Feri keeps his, with the identity given when he was added.
    EXPECT_EQ(Setting(L"Ismeros001"), L"<none>");
    const std::wstring feri = Setting(L"Ismeros002");
    EXPECT_EQ(feri.rfind(L"4|", 0), 0u) << kurdop::win::Narrow(feri);
    EXPECT_EQ(feri.substr(feri.size() < 34 ? 0 : 34), L"|Ferenc|Feri a könyvelésről|1004,1203||1|feri@pelda.hu")
        << kurdop::win::Narrow(feri);
}

// The day balloon's line for the user's people, on the day before and on the day.
TEST_F(People, TheDayBalloonNamesThemTheDayBeforeAndOnTheDay) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri|1203");
    const std::wstring log = Env(L"KURDOP_MAIL_RECORD") + L".balloons";
    struct Case {
        const wchar_t* today;
        const char* line;
    } cases[] = {
        {L"2025-11-24T09:00:00", "\r\nHolnap Kati néni névnapja lesz (Katalin)!\n"},
        {L"2025-11-25T09:00:00", "\r\nMa Kati néni névnapja van (Katalin)!\n"},
        {L"2025-12-03T09:00:00", "\r\nMa Feri névnapja van (Ferenc)!\n"},
    };
    for (const Case& c : cases) {
        DeleteFileW(log.c_str());
        StartAt(c.today, {{L"KURDOP_BALLOON_LOG", log}});
        ASSERT_TRUE(WaitUntil([&] { return ReadFileText(log).find("----") != std::string::npos; }, 10s));
        const std::string balloon = ReadFileText(log);
        EXPECT_NE(balloon.find("Boldog névnapot!" + std::string(c.line)), std::string::npos) << balloon;
        PostMessageW(main_, WM_CLOSE, 0, 0);
        program_->WaitExit(10s);
    }
}

// "-ics FILE" writes the calendar and ends; scripts/test reads the file back afterwards.
TEST_F(People, IcsWritesTheCalendarAndEnds) {
    const std::wstring out = Env(L"KURDOP_ICS_OUT");
    if (out.empty()) GTEST_SKIP() << "KURDOP_ICS_OUT is not set";
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni, a szomszéd|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri%09a könyvelésről|1004");  // a tab between the words
    // A name outside the register with a chosen day and a birthday on 29 February, and one with
    // only a birthday.
    SetSetting(L"Ismeros003", L"3|h1|Hanna|Hanna|515|20000229");
    SetSetting(L"Ismeros004", L"3|z1|Zoé|Zoé||20011224");
    // Leads: Timi a week ahead, Zsiga (name day and birthday) two weeks ahead, Fülöp on the day only.
    SetSetting(L"Ismeros005", L"4|t1|Tímea|Timi|503||7|");
    SetSetting(L"Ismeros006", L"4|s1|Zsigmond|Zsiga|502|19800502|14|zsiga@pelda.hu");
    SetSetting(L"Ismeros007", L"4|f1|Fülöp|Fülöp|501||0|");
    DeleteFileW(out.c_str());
    Program p(L"-ics \"" + out + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
    ASSERT_TRUE(p.WaitExit(20s));
    EXPECT_EQ(p.ExitCode(), 0u);
    const std::string ics = ReadFileText(out);
    EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_NE(ics.find("SUMMARY:Kati néni\\, a szomszéd névnapja (Katalin)\r\n"), std::string::npos);
    EXPECT_NE(ics.find("SUMMARY:Feri\ta könyvelésről névnapja (Ferenc)\r\n"), std::string::npos);
    EXPECT_NE(ics.find("SUMMARY:Hanna névnapja\r\n"), std::string::npos);
    EXPECT_NE(ics.find("SUMMARY:Hanna születésnapja (2000)\r\n"), std::string::npos);
    EXPECT_NE(ics.find("SUMMARY:Zoé születésnapja (2001)\r\n"), std::string::npos);
    EXPECT_NE(ics.find("SUMMARY:Timi névnapja (Tímea)\r\n"), std::string::npos);
    EXPECT_NE(ics.find("TRIGGER:-P6DT15H\r\n"), std::string::npos);
}

}  // namespace
}  // namespace e2e
