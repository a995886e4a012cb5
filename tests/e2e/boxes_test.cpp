// The program's message boxes as a user meets them: a box asked for again while it is open is
// brought forward, never stacked; a box shown while one of the dialogs is in front belongs to
// it; the first-run question is asked once, by one copy, even when that copy does not live to
// hear the answer; and "today" is the day Windows says it is, whatever TZ holds.

#include <gtest/gtest.h>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/Date.h"
#include "namedays/DayTexts.h"
#include "namedays/DateStatistics.h"
#include "base/win/Wide.h"

using namespace kurdop::win;

namespace e2e {
namespace {

const std::wstring kPromptTitle = L"Kurdop 3.6 R7K - Felhasználó véleménye";
const std::wstring kMeaningsTitle = L"Genovéva, Benjámin";  // 3 January
const std::wstring kErrorTitle = L"Kurdop - Hiba";
const std::map<std::wstring, std::wstring> kJanuary3{{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}};

// The visible boxes with this title of these processes.
int Boxes(const std::vector<DWORD>& pids, const std::wstring& title) {
    int n = 0;
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.className != L"#32770" || w.title != title || !w.visible) continue;
        for (DWORD pid : pids) n += w.pid == pid ? 1 : 0;
    }
    return n;
}

kurdop::DateTime FromSystemTime(const SYSTEMTIME& st) {
    return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

bool SameDay(const kurdop::DateTime& a, const kurdop::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// One copy of the test build running with the first-run question answered, the start's balloon
// gone; its commands are run without the menu, and it says when it has handled what it was given.
class OneCopy : public TestBuildTest {
protected:
    void Start(const std::map<std::wstring, std::wstring>& env = kJanuary3) {
        Launch(env);
        SayDayBalloonGone(main_);
        // A box is asked for once the icon shows: in a Wine session's first test, a box shown
        // while the explorer was still bringing up its task bar (hidden until the first icon comes)
        // left the task bar hidden and the icon gone for good, so the menu over the box never
        // came, "TaskbarCreated" or not (as Faults.MenuCommand once saw).
        ASSERT_TRUE(WaitForIcon(true, 30s)) << program_->State();
    }
    std::vector<DWORD> Pid() const { return {program_->Pid()}; }
    // The process's boxes with this title, hidden ones too (a box just made shows only when its
    // loop first waits).
    int BoxesMade(const std::wstring& title) const {
        int n = 0;
        for (HWND box : BoxWindows(program_->Pid())) n += WindowText(box) == title && IsWindow(box);
        return n;
    }
};

using BoxesOnce = OneCopy;

// Statisztika chosen again while its box is open: still one box, and closing it leaves none.
// The second time from the menu itself, which works inside the box's loop.
TEST_F(BoxesOnce, StatisticsChosenTwice) {
    Start();
    RunCommand(main_, "Statisztika");
    HWND box = WaitForBox(program_->Pid(), kMainTitle, 10s);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(ChooseFromTrayMenu(program_->Pid(), "Statisztika")) << "the menu while the box is open";
    // The menu's command has been taken: the menu is gone, and the program has handled it.
    ASSERT_TRUE(WaitUntil([&] { return !WaitForMenu(program_->Pid(), 0ms); }, 5s));
    ASSERT_TRUE(WaitForProgram(main_));
    EXPECT_EQ(BoxesMade(kMainTitle), 1);
    EXPECT_EQ(Boxes(Pid(), kMainTitle), 1);
    EXPECT_EQ(GetForegroundWindow(), box) << "the open box comes forward";
    WaitForSteadyPicture(main_, box);
    Screenshot("statistics-chosen-twice");
    PressOk(box);
    EXPECT_TRUE(WaitUntil([&] { return Boxes(Pid(), kMainTitle) == 0; }, 5s)) << "closing the box left another one";
    EXPECT_TRUE(program_->Running());
}

// The day balloon clicked again while its meanings box is open (a new balloon shown by a left
// click, then clicked): still one box.
// Posted, the click on the icon shows the balloon before the balloon's click is taken.
TEST_F(BoxesOnce, BalloonClickedTwice) {
    Start();
    PostTrayNotification(main_, 514);
    PostTrayNotification(main_, 1029);
    HWND box = WaitForBox(program_->Pid(), kMeaningsTitle, 10s);
    ASSERT_NE(box, nullptr);
    PostTrayNotification(main_, 514);
    PostTrayNotification(main_, 1029);
    ASSERT_TRUE(WaitForProgram(main_));
    EXPECT_EQ(BoxesMade(kMeaningsTitle), 1);
    EXPECT_EQ(Boxes(Pid(), kMeaningsTitle), 1);
    EXPECT_EQ(GetForegroundWindow(), box) << "the open box comes forward";
    PressOk(box);
    EXPECT_TRUE(WaitUntil([&] { return Boxes(Pid(), kMeaningsTitle) == 0; }, 5s)) << "closing the box left another one";
    // The balloon's click is answered again once the box has gone.
    PostTrayNotification(main_, 514);
    PostTrayNotification(main_, 1029);
    box = WaitForBox(program_->Pid(), kMeaningsTitle, 10s);
    ASSERT_NE(box, nullptr) << "no meanings after the box was closed";
    PressOk(box);
}

// A box shown while a dialog is in front belongs to that dialog: the statistics box, the
// meanings box.
TEST_F(BoxesOnce, OwnedByTheDialogInFront) {
    Start();
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Keresés");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(GetForegroundWindow(), dialog);

    RunCommand(main_, "Statisztika");
    HWND box = WaitForBox(program_->Pid(), kMainTitle, 10s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog) << "the statistics box";
    PressOk(box);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box) && IsWindowEnabled(dialog); }, 5s));

    PostTrayNotification(main_, 514);
    PostTrayNotification(main_, 1029);
    box = WaitForBox(program_->Pid(), kMeaningsTitle, 10s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog) << "the meanings box";
    PressOk(box);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(box) && IsWindowEnabled(dialog); }, 5s))
        << "the dialog is back once the box is closed";
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

// The error box of a failing command, while a dialog is in front, belongs to it.
class ErrorBoxOwner : public TestBuildTest {};

TEST_F(ErrorBoxOwner, OwnedByTheDialogInFront) {
    Launch({{L"KURDOP_FAULT", L"Statisztika"}, {L"KURDOP_TODAY", L"2025-01-03"}});
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Keresés");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(GetForegroundWindow(), dialog);
    RunCommand(main_, "Statisztika");
    HWND box = WaitForBox(program_->Pid(), kErrorTitle, 10s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
    PressOk(box);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(box) && IsWindowEnabled(dialog); }, 5s));
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

// The first-run question: recorded as asked when it shows, and asked by one copy only.
class FirstRun : public testing::Test {
protected:
    void SetUp() override { DeleteSetting(L"Elso"); }
    // No copy asks at this start: its start ends (the question's box would hold it up).
    void ExpectNoQuestion() {
        DeleteSetting(L"Verzio");
        Program again(L"", kJanuary3);
        ASSERT_NE(WaitForMainWindow(again.Pid()), nullptr) << again.State();
        EXPECT_TRUE(WaitForStartDone()) << "the start did not end";
        EXPECT_EQ(Boxes({again.Pid()}, kPromptTitle), 0) << "the question came again";
    }
};

// Started with "-par", the settings dialog is in front when the question shows: the question
// belongs to it, and the dialog is the user's again once it is answered.
TEST_F(FirstRun, QuestionBelongsToTheDialogInFront) {
    Program p(L"-par", kJanuary3);
    HWND prompt = WaitForBox(p.Pid(), kPromptTitle, 30s);
    ASSERT_NE(prompt, nullptr) << p.State();
    HWND dialog = WaitForBox(p.Pid(), L"Beállítások", 5s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindow(prompt, GW_OWNER), dialog);
    PostMessageW(GetDlgItem(prompt, IDNO), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(prompt) && IsWindowEnabled(dialog); }, 5s));
}

// The copy that does not ask ends its start (writing "Verzio") while the other's question is open.
TEST_F(FirstRun, TwoCopiesStartedTogetherAskOnce) {
    DeleteSetting(L"Verzio");
    Program first(L"", kJanuary3);
    Program second(L"", kJanuary3);
    const std::vector<DWORD> pids{first.Pid(), second.Pid()};
    ASSERT_TRUE(WaitUntil([&] { return Boxes(pids, kPromptTitle) > 0; }, 30s)) << first.State() << second.State();
    ASSERT_NE(WaitForMainWindow(first.Pid()), nullptr);
    ASSERT_NE(WaitForMainWindow(second.Pid()), nullptr);
    EXPECT_TRUE(WaitForStartDone()) << "neither start ended";
    EXPECT_EQ(Boxes(pids, kPromptTitle), 1);
    EXPECT_EQ(Setting(L"Elso"), L"1") << "recorded while the question is open";
}

TEST_F(FirstRun, ACopyEndedWhileAskingDoesNotAskAgain) {
    {
        Program p(L"", kJanuary3);
        ASSERT_NE(WaitForBox(p.Pid(), kPromptTitle, 30s), nullptr) << p.State();
        // Ended as the setup or a logoff ends it: nothing of its own runs any more.
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, p.Pid());
        ASSERT_NE(process, nullptr);
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
    EXPECT_EQ(Setting(L"Elso"), L"1");
    ExpectNoQuestion();
}

// Today is the date Windows gives (GetLocalTime), not the C runtime's reading of TZ. The copy
// gets a TZ that the C runtime reads as a zone whose date differs from the local one.
class TodayWithTz : public OneCopy {
protected:
    std::map<std::wstring, std::wstring> env_;
    kurdop::DateTime local_;

    void SetUp() override {
        OneCopy::SetUp();
        SYSTEMTIME utc{}, local{};
        GetSystemTime(&utc);
        GetLocalTime(&local);
        local_ = FromSystemTime(local);
        // "KIR-14": 14 hours east of UTC (Kiritimati); "BIT+12": 12 hours west (Baker Island).
        const std::pair<const wchar_t*, int> zones[] = {{L"KIR-14", 14}, {L"BIT+12", -12}};
        for (const auto& [tz, hours] : zones) {
            const kurdop::DateTime there = kurdop::FromSeconds(kurdop::ToSeconds(FromSystemTime(utc)) + hours * 3600);
            if (!SameDay(there, local_)) {
                env_[L"TZ"] = tz;
                break;
            }
        }
        ASSERT_FALSE(env_.empty()) << "no zone with another date";
        env_[L"KURDOP_TODAY"] = L"";
    }
    // True when a midnight passed while the test ran: then it proves nothing either way.
    bool DayChanged() const {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return !SameDay(FromSystemTime(now), local_);
    }
};

TEST_F(TodayWithTz, AnnouncementNamesTheLocalDay) {
    Program p(L"-nev", env_);
    HWND box = WaitForBox(p.Pid(), L"Kurdop 3.6 R7K", 30s);
    ASSERT_NE(box, nullptr) << p.State();
    const std::wstring text = BoxText(box);
    if (DayChanged()) GTEST_SKIP() << "midnight passed";
    EXPECT_EQ(kurdop::win::Narrow(text), kurdop::namedays::DayAnnouncement(local_)) << "TZ=" << kurdop::win::Narrow(env_[L"TZ"]);
    PressOk(box);
    EXPECT_TRUE(p.WaitExit(10s));
}

TEST_F(TodayWithTz, StatisticsNameTheLocalDay) {
    Start(env_);
    RunCommand(main_, "Statisztika");
    HWND box = WaitForBox(program_->Pid(), kMainTitle, 10s);
    ASSERT_NE(box, nullptr);
    const std::wstring text = BoxText(box);
    if (DayChanged()) GTEST_SKIP() << "midnight passed";
    EXPECT_EQ(kurdop::win::Narrow(text), kurdop::namedays::StatisticsBoxText(kurdop::namedays::DateStatistics(local_)))
        << "TZ=" << kurdop::win::Narrow(env_[L"TZ"]);
    PressOk(box);
}

}  // namespace
}  // namespace e2e
