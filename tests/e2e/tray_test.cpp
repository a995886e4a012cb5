// The tray program as a user meets it: the first start with its feedback prompt, what it
// records in its settings, the icon, clicks on it and on its balloon, the menu and its commands.

#include <gtest/gtest.h>

#include "../unit/diagnostics/PercentDecode.h"
#include "Harness.h"
#include "Tray.h"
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
        EXPECT_TRUE(IconInTray());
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
        EXPECT_FALSE(IconInTray());
    }
    Program again(L"", kJanuary3);
    HWND main = WaitForMainWindow(again.Pid());
    ASSERT_NE(main, nullptr);
    Pump(5s);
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

TEST_F(TrayProgram, ClicksOnTheIconTheBalloonAndTheMenu) {
    SetSetting(L"Elso", L"1");
    Program p(L"", kJanuary3);
    HWND main = WaitForMainWindow(p.Pid());
    ASSERT_NE(main, nullptr) << p.State();
    Pump(1500ms);
    ASSERT_TRUE(IconInTray());

    // The day balloon of the start is up: the right button opens no menu.
    ClickTrayIcon(true);
    EXPECT_EQ(WaitForMenu(p.Pid(), 2s), nullptr);

    // A click on the balloon shows today's meanings and clears both flags.
    PostTrayNotification(main, 1029);
    HWND meanings = WaitForBox(p.Pid(), L"Genovéva, Benjámin", 10s);
    ASSERT_NE(meanings, nullptr);
    PressOk(meanings);
    Pump(1s);
    PostTrayNotification(main, 1029);  // nothing now: the flags are clear
    Pump(2s);
    EXPECT_FALSE(AnyBox(p.Pid()));

    // A real left click brings the day balloon back, and with it the meanings on its click.
    ClickTrayIcon(false);
    Pump(2s);
    Screenshot("day-balloon");
    PostTrayNotification(main, 1029);
    meanings = WaitForBox(p.Pid(), L"Genovéva, Benjámin", 10s);
    ASSERT_NE(meanings, nullptr) << "the left click showed no day balloon";
    PressOk(meanings);

    // Another left click: the balloon holds the menu back until its time-out has passed.
    ClickTrayIcon(false);
    ClickTrayIcon(true);
    EXPECT_EQ(WaitForMenu(p.Pid(), 2s), nullptr);
    Pump(16500ms);  // 15 s of balloon and a tick of the program's timer
    ClickTrayIcon(true);
    HWND menu = WaitForMenu(p.Pid(), 10s);
    ASSERT_NE(menu, nullptr) << "no menu after the balloon's time-out";
    Pump(500ms);
    Screenshot("menu");

    ChooseMenuItem(MenuDowns("Statisztika"));
    HWND stat = WaitForBox(p.Pid(), kMainTitle, 10s);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(BoxText(stat), L"Egy kis információ: \r\n\r\n"
                             L"Most tél van és a 1. hónapot írjuk.\r\n"
                             L"Ma van az év 3. napja és az év 1. hete.\r\n"
                             L"A hét 5. napja van ma és a hónap 3. napja.");
    Screenshot("statistics");
    PressOk(stat);
    Pump(1s);

    ClickTrayIcon(true);
    menu = WaitForMenu(p.Pid(), 10s);
    ASSERT_NE(menu, nullptr);
    ChooseMenuItem(-1);  // the last item: Kilépés
    ASSERT_TRUE(p.WaitExit(10s));
    EXPECT_EQ(p.ExitCode(), 0u);
    EXPECT_FALSE(IconInTray());
}


// The shell's balloon, shown by Wine's explorer as a visible tool-tip window of its own.
bool BalloonUp() {
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.className == L"tooltips_class32" && w.visible) {
            RECT r{};
            GetWindowRect(w.handle, &r);
            if (r.bottom - r.top > 70) return true;  // a balloon, not the icon's three-line tip
        }
    }
    return false;
}

// On the Windows 95 family the program talks to the shell through the narrow calls and
// records; Windows Me has balloons, Windows 98 has none.
TEST_F(TrayProgram, NarrowShellCallsOnWindowsMeAnd98) {
    SetSetting(L"Elso", L"1");
    for (const wchar_t* version : {L"winme", L"win98"}) {
        const bool balloons = std::wstring(version) == L"winme";
        WindowsVersionForKurdop(version);
        SetCursorPos(512, 300);  // away from the icon, so that no tip is up
        Program p(L"", kJanuary3);
        HWND main = WaitForMainWindow(p.Pid());
        ASSERT_NE(main, nullptr) << p.State();
        Pump(2s);
        EXPECT_TRUE(IconInTray()) << kurdop::win::Narrow(version);
        EXPECT_EQ(BalloonUp(), balloons) << kurdop::win::Narrow(version);
        Screenshot(std::string("narrow-") + (balloons ? "winme" : "win98"));
        // Without balloons nothing holds the menu back.
        ClickTrayIcon(true);
        HWND menu = WaitForMenu(p.Pid(), 3s);
        EXPECT_EQ(menu != nullptr, !balloons) << kurdop::win::Narrow(version);
        if (menu) ChooseMenuItem(-1);  // Kilépés
        else PostMessageW(main, WM_CLOSE, 0, 0);
        ASSERT_TRUE(p.WaitExit(10s)) << kurdop::win::Narrow(version);
        EXPECT_FALSE(IconInTray()) << kurdop::win::Narrow(version);
    }
}


// Midnight passes while the program runs: what is asked afterwards speaks of the new day, and
// no balloon comes by itself (the tip follows the date; the day balloon waits for the user).
TEST_F(TrayProgram, AfterMidnightTheStatisticsAndTheDayBalloonFollowTheNewDay) {
    SetSetting(L"Elso", L"1");
    Program p(L"", {{L"KURDOP_TODAY", L"2025-01-02T23:59:55"}});
    HWND main = WaitForMainWindow(p.Pid());
    ASSERT_NE(main, nullptr) << p.State();
    Pump(1500ms);
    PostTrayNotification(main, 1029);  // the start-up balloon (2 January) clicked away
    HWND before = WaitForBox(p.Pid(), L"Ábel", 10s);
    ASSERT_NE(before, nullptr);
    PressOk(before);
    Pump(8s);  // past midnight
    PostTrayNotification(main, 1029);
    Pump(2s);
    EXPECT_FALSE(AnyBox(p.Pid())) << "no balloon came by itself";
    ASSERT_TRUE(ChooseFromTrayMenu(p.Pid(), "Statisztika"));
    HWND stat = WaitForBox(p.Pid(), kMainTitle, 10s);
    ASSERT_NE(stat, nullptr);
    EXPECT_NE(BoxText(stat).find(L"Ma van az év 3. napja"), std::wstring::npos) << kurdop::win::Narrow(BoxText(stat));
    PressOk(stat);
    Pump(500ms);
    ClickTrayIcon(false);  // the day balloon, asked for: 3 January
    PostTrayNotification(main, 1029);
    HWND after = WaitForBox(p.Pid(), L"Genovéva, Benjámin", 10s);
    ASSERT_NE(after, nullptr);
    PressOk(after);
}

}  // namespace
}  // namespace e2e
