// The tray program as a user meets it: the first start with its feedback prompt, what it
// records in its settings, the icon, clicks on it and on its balloon, the menu and its commands.
// Where nothing may happen the test build is run, which says when it has handled what it was
// given and counts its own ticks.

#include <gtest/gtest.h>

#include <cstdio>

#include "../unit/diagnostics/PercentDecode.h"
#include "Harness.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"

using namespace kurdop::win;


namespace e2e {
namespace {

const std::wstring kPromptTitle = L"Kurdop 3.6 R7K - Felhasználó véleménye";
const std::wstring kPromptText =
    L"Kedves Felhasználó!\r\n\r\nAmennyiben lehetősége van internet\r\nhozzáféréshez, és ha Ön is úgy gondolja,\r\n"
    L"kérem küldje el véleményét a\r\nKurdoppal kapcsolatban.\r\nEz az üzenet többször nem fog megjelenni.          \r\n"
    L"\r\nHa el szeretné küldeni véleményét\r\nakkor kattintson az [Igen] gombra.\r\n\r\n"
    L"Köszönöm, hogy a Kurdopot használja! :)";


// The folder of kurdop.exe, as the program records it.
std::wstring ExeFolder() {
    const std::wstring exe = Env(L"KURDOP_EXE");
    return exe.substr(0, exe.find_last_of(L'\\'));
}

void Press(HWND box, int button) { PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0); }

bool AnyBox(DWORD pid) {
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.pid == pid && w.className == L"#32770" && w.visible) return true;
    }
    return false;
}

// The boxes of the process, shown or about to show, that were not among `before`.
std::set<HWND> NewBoxes(DWORD pid, const std::set<HWND>& before) {
    std::set<HWND> made;
    for (HWND box : BoxWindows(pid)) {
        if (!before.count(box)) made.insert(box);
    }
    return made;
}

// The test build, which answers a test's questions and takes its clock from it.
std::wstring TestExe() { return Env(L"KURDOP_TEST_EXE"); }

class TrayProgram : public testing::Test {
protected:
    void SetUp() override {
        for (const wchar_t* key : {L"Elso", L"Helye", L"Verzio"}) DeleteSetting(key);
        WindowsVersionForKurdop(L"winxp");
    }
    void TearDown() override {
        WindowsVersionForKurdop(L"");
        RecordMail(false);
    }
    const std::map<std::wstring, std::wstring> kJanuary3{{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}};
};

TEST_F(TrayProgram, FirstStartAsksOnceAndRecordsFolderAndVersion) {
    {
        Program p(L"", kJanuary3);
        HWND main = WaitForMainWindow(p.Pid());
        ASSERT_NE(main, nullptr) << p.State();
        HWND prompt = WaitForBox(p.Pid(), kPromptTitle, 30s);
        ASSERT_NE(prompt, nullptr) << p.State();
        EXPECT_EQ(BoxText(prompt), kPromptText);
        EXPECT_TRUE(WaitForIcon(true));
        Screenshot("first-start");
        EXPECT_EQ(Setting(L"Helye"), L"<none>") << "written only after the prompt";
        Press(prompt, IDNO);
        EXPECT_TRUE(WaitUntil([] { return Setting(L"Verzio") != L"<none>"; }, 10s));
        EXPECT_EQ(Setting(L"Elso"), L"1");
        EXPECT_EQ(Setting(L"Helye"), ExeFolder());
        EXPECT_EQ(Setting(L"Verzio"), L"3.6.0.502 [Windows XP / 1038]");
        EXPECT_EQ(GetWindowTextLengthW(main), static_cast<int>(kMainTitle.size()));
        PostMessageW(main, WM_CLOSE, 0, 0);
        ASSERT_TRUE(p.WaitExit(10s));
        EXPECT_EQ(p.ExitCode(), 0u);
        EXPECT_TRUE(WaitForIcon(false));
    }
    DeleteSetting(L"Verzio");
    Program again(L"", kJanuary3);
    HWND main = WaitForMainWindow(again.Pid());
    ASSERT_NE(main, nullptr);
    // The prompt would hold the start up while it is open.
    EXPECT_TRUE(WaitForStartDone()) << "the start did not end";
    EXPECT_FALSE(AnyBox(again.Pid())) << "the prompt shows only once";
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(again.WaitExit(10s));
}

TEST_F(TrayProgram, VersionTextOnASystemWithoutAName) {
    WindowsVersionForKurdop(L"vista");
    Program p(L"", kJanuary3);
    HWND prompt = WaitForBox(p.Pid(), kPromptTitle, 30s);
    ASSERT_NE(prompt, nullptr) << p.State();
    Press(prompt, IDNO);
    EXPECT_TRUE(WaitUntil([] { return Setting(L"Verzio") != L"<none>"; }, 10s));
    EXPECT_EQ(Setting(L"Verzio"), L"3.6.0.502 [ / 1038]");
    PostMessageW(WaitForMainWindow(p.Pid()), WM_CLOSE, 0, 0);
    EXPECT_TRUE(p.WaitExit(10s));
}

TEST_F(TrayProgram, YesOpensAFeedbackMail) {
    RecordMail(true);
    Program p(L"", kJanuary3);
    HWND prompt = WaitForBox(p.Pid(), kPromptTitle, 30s);
    ASSERT_NE(prompt, nullptr) << p.State();
    Press(prompt, IDYES);
    const std::string link = WaitForMailLink(30s);
    const std::string prefix = "mailto:tolmavik@kurdop.hu?Subject=";
    ASSERT_EQ(link.substr(0, prefix.size()), prefix) << link;
    EXPECT_EQ(kurdop::testing::PercentDecode(link.substr(prefix.size())), "A Kurdopról 3.6.0.502 verzió [Windows XP / 1038]");
    EXPECT_TRUE(WaitUntil([] { return Setting(L"Elso") == L"1"; }, 10s));
    PostMessageW(WaitForMainWindow(p.Pid()), WM_CLOSE, 0, 0);
    EXPECT_TRUE(p.WaitExit(10s));
}

TEST_F(TrayProgram, NevWritesNoSettings) {
    Program p(L"-nev", kJanuary3);
    HWND box = WaitForBox(p.Pid(), L"Kurdop 3.6 R7K", 30s);
    ASSERT_NE(box, nullptr) << p.State();
    PressOk(box);
    ASSERT_TRUE(p.WaitExit(10s));
    EXPECT_EQ(Setting(L"Helye"), L"<none>");
    EXPECT_EQ(Setting(L"Verzio"), L"<none>");
}

// The shell's balloon, shown by Wine's explorer as a visible tool-tip window of its own.
HWND Balloon() {
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.className == L"tooltips_class32" && w.visible) {
            RECT r{};
            GetWindowRect(w.handle, &r);
            if (r.bottom - r.top > 70) return w.handle;  // a balloon, not the icon's three-line tip
        }
    }
    return nullptr;
}

bool BalloonUp() { return Balloon() != nullptr; }

// A file in the temporary folder for the test build's balloon log, removed beforehand.
std::wstring BalloonLog(const wchar_t* name) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + name;
    DeleteFileW(path.c_str());
    return path;
}

TEST_F(TrayProgram, ClicksOnTheIconTheBalloonAndTheMenu) {
    SetSetting(L"Elso", L"1");
    const std::wstring log = BalloonLog(L"kurdop-tray-clicks.log");
    Program p(L"", {{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}, {L"KURDOP_BALLOON_LOG", log}}, TestExe());
    HWND main = WaitForMainWindow(p.Pid());
    ASSERT_NE(main, nullptr) << p.State();
    ASSERT_TRUE(WaitForStartDone()) << p.State();
    ASSERT_TRUE(WaitForIcon(true));

    // The day balloon of the start is up: the right button opens no menu.
    ClickTrayIcon(true);
    ASSERT_TRUE(WaitForTicks(main, 2));
    EXPECT_EQ(WaitForMenu(p.Pid(), 0ms), nullptr);

    // A click on the balloon shows today's meanings and clears both flags.
    PostTrayNotification(main, 1029);
    HWND meanings = WaitForBox(p.Pid(), L"Genovéva, Benjámin", 10s);
    ASSERT_NE(meanings, nullptr);
    PressOk(meanings);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(meanings); }, 5s));
    const std::set<HWND> boxes = BoxWindows(p.Pid());
    PostTrayNotification(main, 1029);  // nothing now: the flags are clear
    ASSERT_TRUE(WaitForProgram(main));
    EXPECT_TRUE(NewBoxes(p.Pid(), boxes).empty());
    EXPECT_FALSE(AnyBox(p.Pid()));

    // A real left click brings the day balloon back, and with it the meanings on its click.
    std::size_t logged = LoggedBalloons(log).size();
    ClickTrayIcon(false);
    EXPECT_TRUE(WaitUntil([&] { return LoggedBalloons(log).size() > logged; }, 10s)) << "no balloon";
    // The click hides the shell's balloon; Wine's shell shows the new one a moment later.
    EXPECT_TRUE(WaitUntil(BalloonUp, 10s)) << "the shell shows no balloon";
    if (HWND balloon = Balloon()) WaitForSteadyPicture(main, balloon);
    Screenshot("day-balloon");
    PostTrayNotification(main, 1029);
    meanings = WaitForBox(p.Pid(), L"Genovéva, Benjámin", 10s);
    ASSERT_NE(meanings, nullptr) << "the left click showed no day balloon";
    PressOk(meanings);

    // Another left click: the balloon holds the menu back until its time-out has passed.
    logged = LoggedBalloons(log).size();
    const auto asked = Clock::now();  // the balloon shows after this
    ClickTrayIcon(false);
    ASSERT_TRUE(WaitUntil([&] { return LoggedBalloons(log).size() > logged; }, 10s)) << "no balloon";
    const int shown = Ticks(main);
    ClickTrayIcon(true);
    ASSERT_TRUE(WaitForTicks(main, 2));
    EXPECT_EQ(WaitForMenu(p.Pid(), 0ms), nullptr);
    // Late in its time and still before its 15 s have passed: still no menu. The seventh tick
    // after the balloon showed comes 9 s after it at the soonest (the ticks keep to their grid of
    // 1.5 s); the click is looked at only where the program has taken it within 14 s of the left
    // click, which a machine too busy for that has not.
    ASSERT_TRUE(WaitForTick(main, shown + 7, 30s));
    ClickTrayIcon(true);
    ASSERT_TRUE(WaitForProgram(main));
    const auto clickTaken = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    if (clickTaken < 14s) {
        EXPECT_EQ(WaitForMenu(p.Pid(), 0ms), nullptr)
            << "the menu came " << clickTaken.count() << " ms after the balloon was asked for";
    } else {
        std::printf("the late right click was taken %d ms after the balloon: not looked at\n",
                    static_cast<int>(clickTaken.count()));
    }
    if (HWND early = WaitForMenu(p.Pid(), 0ms)) {  // closed, so that the menu below is a new one
        SendKey(VK_ESCAPE, true);
        SendKey(VK_ESCAPE, false);
        ASSERT_TRUE(WaitUntil([&] { return !IsOpen(early); }, 5s));
    }
    // 15 s of balloon: the thirteenth tick after it was shown is due more than 16.5 s later, and
    // the program's timer finds the time-out passed by then.
    ASSERT_TRUE(WaitForTick(main, shown + 13, 40s));
    ClickTrayIcon(true);
    HWND menu = WaitForMenu(p.Pid(), 10s);
    ASSERT_NE(menu, nullptr) << "no menu after the balloon's time-out";
    WaitForSteadyPicture(main, menu);
    Screenshot("menu");

    ChooseMenuItem(MenuDowns("Statisztika"));
    HWND stat = WaitForBox(p.Pid(), kMainTitle, 10s);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(BoxText(stat), L"Egy kis információ: \r\n\r\n"
                             L"Most tél van és a 1. hónapot írjuk.\r\n"
                             L"Ma van az év 3. napja és az év 1. hete.\r\n"
                             L"A hét 5. napja van ma és a hónap 3. napja.");
    WaitForSteadyPicture(main, stat);
    Screenshot("statistics");
    PressOk(stat);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(stat); }, 5s));

    ClickTrayIcon(true);
    menu = WaitForMenu(p.Pid(), 10s);
    ASSERT_NE(menu, nullptr);
    ChooseMenuItem(-1);  // the last item: Kilépés
    ASSERT_TRUE(p.WaitExit(10s));
    EXPECT_EQ(p.ExitCode(), 0u);
    EXPECT_TRUE(WaitForIcon(false)) << "the icon stays in the tray";
}

// On the Windows 95 family the program talks to the shell through the narrow calls and
// records; Windows Me has balloons, Windows 98 has none.
TEST_F(TrayProgram, NarrowShellCallsOnWindowsMeAnd98) {
    SetSetting(L"Elso", L"1");
    for (const wchar_t* version : {L"winme", L"win98"}) {
        const bool balloons = std::wstring(version) == L"winme";
        WindowsVersionForKurdop(version);
        SetCursorPos(512, 300);  // away from the icon, so that no tip is up
        DeleteSetting(L"Verzio");
        Program p(L"", kJanuary3, TestExe());
        HWND main = WaitForMainWindow(p.Pid());
        ASSERT_NE(main, nullptr) << p.State();
        ASSERT_TRUE(WaitForStartDone()) << kurdop::win::Narrow(version);
        EXPECT_TRUE(WaitForIcon(true)) << kurdop::win::Narrow(version);
        // The start's balloon was asked for (or not) before the start ended.
        if (balloons) {
            EXPECT_TRUE(WaitUntil(BalloonUp, 10s)) << kurdop::win::Narrow(version);
        } else {
            ASSERT_TRUE(WaitForProgram(main));
        }
        EXPECT_EQ(BalloonUp(), balloons) << kurdop::win::Narrow(version);
        WaitForSteadyPicture(main, balloons && Balloon() ? Balloon() : FindWindowW(L"Shell_TrayWnd", nullptr));
        Screenshot(std::string("narrow-") + (balloons ? "winme" : "win98"));
        // Without balloons nothing holds the menu back.
        ClickTrayIcon(true);
        HWND menu = nullptr;
        if (balloons) {
            ASSERT_TRUE(WaitForTicks(main, 2));
            menu = WaitForMenu(p.Pid(), 0ms);
        } else {
            menu = WaitForMenu(p.Pid(), 3s);
        }
        EXPECT_EQ(menu != nullptr, !balloons) << kurdop::win::Narrow(version);
        if (menu) ChooseMenuItem(-1);  // Kilépés
        else PostMessageW(main, WM_CLOSE, 0, 0);
        ASSERT_TRUE(p.WaitExit(10s)) << kurdop::win::Narrow(version);
        EXPECT_TRUE(WaitForIcon(false)) << kurdop::win::Narrow(version);
    }
}

// Midnight passes while the program runs (its clock set to a second before it): what is asked
// afterwards speaks of the new day, and no balloon comes by itself (the tip follows the date; the
// day balloon waits for the user).
TEST_F(TrayProgram, AfterMidnightTheStatisticsAndTheDayBalloonFollowTheNewDay) {
    SetSetting(L"Elso", L"1");
    const std::wstring log = BalloonLog(L"kurdop-tray-midnight.log");
    Program p(L"", {{L"KURDOP_TODAY", L"2025-01-02T10:00:00"}, {L"KURDOP_BALLOON_LOG", log}}, TestExe());
    HWND main = WaitForMainWindow(p.Pid());
    ASSERT_NE(main, nullptr) << p.State();
    PostTrayNotification(main, 1029);  // the start-up balloon (2 January) clicked away
    HWND before = WaitForBox(p.Pid(), L"Ábel", 10s);
    ASSERT_NE(before, nullptr);
    PressOk(before);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(before); }, 5s));
    // A second before midnight on the program's clock, which runs on from there. The timer's
    // ticks keep to their grid of 1.5 seconds (a late one takes its slot, it does not add one), so
    // the third after the setting comes more than 1.5 seconds after it and reads the new day; the
    // fourth is the second past midnight.
    const int set = SetProgramClock(main, {2025, 1, 2, 23, 59, 59});
    ASSERT_GE(set, 0) << "the test build did not take the clock";
    ASSERT_TRUE(WaitForTick(main, set + 4)) << p.State();
    const std::set<HWND> boxes = BoxWindows(p.Pid());
    PostTrayNotification(main, 1029);
    ASSERT_TRUE(WaitForProgram(main));
    EXPECT_TRUE(NewBoxes(p.Pid(), boxes).empty()) << "no balloon came by itself";
    EXPECT_FALSE(AnyBox(p.Pid())) << "no balloon came by itself";
    EXPECT_EQ(LoggedBalloons(log).size(), 1u) << "a balloon came by itself";
    RunCommand(main, "Statisztika");
    HWND stat = WaitForBox(p.Pid(), kMainTitle, 10s);
    ASSERT_NE(stat, nullptr);
    EXPECT_NE(BoxText(stat).find(L"Ma van az év 3. napja"), std::wstring::npos) << kurdop::win::Narrow(BoxText(stat));
    PressOk(stat);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(stat); }, 5s));
    RunCommand(main, "Buborék");  // the day balloon, asked for: 3 January
    PostTrayNotification(main, 1029);
    HWND after = WaitForBox(p.Pid(), L"Genovéva, Benjámin", 10s);
    ASSERT_NE(after, nullptr);
    PressOk(after);
    DeleteFileW(log.c_str());
}

}  // namespace
}  // namespace e2e
