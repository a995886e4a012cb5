// Failures forced on purpose in the test build (its KURDOP_FAULT places): a timer tick, a menu
// command and a dialog handler each show exactly one error box with its place, and the program
// goes on working once it is closed.

#include <gtest/gtest.h>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/SearchDialogIds.h"

namespace e2e {
namespace {

using namespace kurdop::dialogs;

const std::wstring kErrorTitle = L"Kurdop - Hiba";

int ErrorBoxes(DWORD pid) {
    int n = 0;
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.pid == pid && w.className == L"#32770" && w.title == kErrorTitle && w.visible) ++n;
    }
    return n;
}

class Faults : public TestBuildTest {
protected:
    // Starts the test build with the place to fail, and waits for its window; the day balloon's
    // hold on the menu goes.
    void Start(const std::wstring& place) {
        Launch({{L"KURDOP_FAULT", place}, {L"KURDOP_TODAY", L"2025-01-03"}});
        SayDayBalloonGone(main_);
    }
    // The one error box: its text names the place; no second box follows while it is open (two
    // more ticks of the timer, which run in the box's loop), nor once it is closed.
    void ExpectOneBox(const std::wstring& location) {
        HWND box = WaitForBox(program_->Pid(), kErrorTitle, 15s);
        ASSERT_NE(box, nullptr) << "no error box";
        const std::wstring text = BoxText(box);
        EXPECT_NE(text.find(L"Hiba helye: " + location), std::wstring::npos) << kurdop::win::Narrow(text);
        ASSERT_TRUE(WaitForTicks(main_, 2)) << "the timer stopped with the box open";
        EXPECT_EQ(ErrorBoxes(program_->Pid()), 1);
        PressOk(box);
        EXPECT_TRUE(WaitUntil([&] { return ErrorBoxes(program_->Pid()) == 0; }, 5s));
        ASSERT_TRUE(WaitForTicks(main_, 2)) << "the timer stopped";
        EXPECT_EQ(ErrorBoxes(program_->Pid()), 0) << "the failure came back";
        EXPECT_TRUE(program_->Running());
    }
    // The program still answers: the balloon's click shows today's meanings.
    void ExpectWorking() {
        // Posted: the click on the icon shows the balloon before its click is taken.
        PostTrayNotification(main_, 514);
        PostTrayNotification(main_, 1029);
        HWND meanings = WaitForBox(program_->Pid(), L"Genovéva, Benjámin", 10s);
        ASSERT_NE(meanings, nullptr) << "the program stopped working";
        PressOk(meanings);
        // The box gone and its going handled before the caller's next click on the icon: under
        // load a right click given while the box was still closing brought no menu.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(meanings); }, 5s)) << "the meanings stayed open";
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    }

};

TEST_F(Faults, TimerTick) {
    Start(L"tmrKurdop");
    ExpectOneBox(L"frmMain.tmrKurdop_Timer()");
    ExpectWorking();
}

TEST_F(Faults, MenuCommand) {
    Start(L"menu");
    // The click goes to the icon: once it shows and the start (the hold said gone) is handled.
    ASSERT_TRUE(WaitForIcon(true)) << program_->State();
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_TRUE(ChooseFromTrayMenu(program_->Pid(), "Statisztika"));
    ExpectOneBox(L"frmmain.ShowMenu()");
    ExpectWorking();
    ASSERT_TRUE(ChooseFromTrayMenu(program_->Pid(), "Statisztika")) << "the menu after the failure";
    HWND stat = WaitForBox(program_->Pid(), kMainTitle, 10s);
    ASSERT_NE(stat, nullptr) << "the command after the failure";
    PressOk(stat);
}

TEST_F(Faults, DialogHandler) {
    Start(L"cmbDatum");
    // Its loading chooses today's date, and that handler fails.
    RunCommand(main_, "Keresés");
    ExpectOneBox(L"frmKeres.cmbDatum_Click()");
    HWND dialog = WaitForBox(program_->Pid(), L"Keresés", 5s);
    ASSERT_NE(dialog, nullptr) << "the dialog stays open";
    ChooseLine(dialog, kSearchDateList, 19);
    wchar_t names[128] = {};
    GetWindowTextW(GetDlgItem(dialog, kSearchDateNames), names, 128);
    EXPECT_STREQ(names, L"Fábián, Sebestyén") << "20 January, chosen after the failure";
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

// The clock jumps two days (a computer asleep, a date set by hand): after the system's notice
// (a changed clock, a wake-up) the statistics and a search opened afterwards speak of the new day,
// and the program goes on.
TEST_F(Faults, TwoDaysLaterAfterAClockChangeOrAWakeUp) {
    for (const bool wakeUp : {false, true}) {
        Start(L"");
        SendMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestJumpDays"), 2, 0);
        if (wakeUp) {
            EXPECT_EQ(SendMessageW(main_, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0), TRUE);
        } else {
            SendMessageW(main_, WM_TIMECHANGE, 0, 0);
        }
        RunCommand(main_, "Statisztika");
        HWND stat = WaitForBox(program_->Pid(), kMainTitle, 10s);
        ASSERT_NE(stat, nullptr);
        EXPECT_NE(BoxText(stat).find(L"Ma van az év 5. napja"), std::wstring::npos) << kurdop::win::Narrow(BoxText(stat));
        PressOk(stat);
        ASSERT_TRUE(WaitUntil([&] { return !IsOpen(stat); }, 5s));
        HWND dialog = OpenByCommand(program_->Pid(), main_, "Keresés");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kSearchDateList), CB_GETCURSEL, 0, 0), 4) << "5 January";
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_TRUE(program_->WaitExit(10s));
    }
}

}  // namespace
}  // namespace e2e
