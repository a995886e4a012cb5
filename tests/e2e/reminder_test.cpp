// The reminder that comes by itself: midnight passes while the program runs, and a person of the
// user's has a name day on the new day: one balloon tells of it; with nobody, none comes. A
// computer that slept for two days gets it when it wakes, once, however often the clock is set.
// Two copies running over midnight remind once between them, and a clock set far forward by
// mistake, then back, does not silence the reminders that follow. Midnight comes within a second
// of the copy's clock set to 23:59:59 while it runs; that nothing more comes is shown by the
// copy's own ticks after it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "ReadOnlyKey.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"

namespace e2e {
namespace {

// The settings value where the days reminded of are recorded for every running copy.
const std::wstring kRecord = L"Emlekeztetve";

class Reminder : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearPeople();
        log_ = Env(L"KURDOP_MAIL_RECORD") + L".reminder";
        DeleteFileW(log_.c_str());
    }
    void TearDown() override {
        program_.reset();
        ClearPeople();
        DeleteSetting(kRecord);
    }

    // The balloons the program showed, each text in its order.
    std::vector<std::string> Balloons() const { return LoggedBalloons(log_); }

    // Started on 24 November, the start's own balloon logged and taken as gone, and the clock then
    // set to a second before midnight: the ticks handled until then (see WaitPastMidnight).
    int StartBeforeMidnight() {
        Launch({{L"KURDOP_TODAY", L"2025-11-24T10:00:00"}, {L"KURDOP_BALLOON_LOG", log_}});
        if (HasFatalFailure()) return -1;
        if (!WaitUntil([&] { return Balloons().size() == 1; }, 10s)) {
            ADD_FAILURE() << "the start's day balloon:\n" << ReadFileText(log_);
            return -1;
        }
        EXPECT_TRUE(SayDayBalloonGone(main_)) << program_->State();
        const int set = SetClockBeforeMidnight(main_, 2025, 11, 24);
        EXPECT_GE(set, 0) << "the test build did not take the clock: " << program_->State();
        return set;
    }

    // Wine's shell never says that the reminder's balloon has gone: the test says it, as a shell
    // would once its time is up, and waits until the program has taken it. Until then the program
    // holds back every balloon of its own, so a reminder that came twice could not show yet.
    void ReminderBalloonGone() {
        ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    }

    void Jump(int days) { SendMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestJumpDays"), static_cast<WPARAM>(days), 0); }

    std::wstring log_;
};

TEST_F(Reminder, MidnightWithAPersonsNameDayBringsOneBalloon) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"3|h1|Hanna|Hanna|515|20191126");
    ASSERT_GE(StartBeforeMidnight(), 0);
    EXPECT_NE(Balloons()[0].find("\r\nHolnap Kati néni névnapja lesz (Katalin)!"), std::string::npos) << Balloons()[0];
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 30s)) << "no reminder after midnight";
    const std::string reminder = Balloons()[1];
    EXPECT_EQ(reminder.rfind("Ma Kati néni névnapja van (Katalin)!\r\nHolnap Hanna 6. születésnapja lesz!\r\n\r\nMa ", 0), 0u)
        << reminder;
    EXPECT_EQ(Setting(kRecord), L"20251125");
    // Once: the ticks of the new day bring no second one, also once the reminder's own balloon has
    // gone (while it is up, nothing of ours could come over it).
    ReminderBalloonGone();
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 2u) << ReadFileText(log_);
}

TEST_F(Reminder, MidnightWithNobodyBringsNone) {
    const int set = StartBeforeMidnight();
    ASSERT_GE(set, 0);
    // Two ticks past midnight: the first would have brought it.
    ASSERT_TRUE(WaitPastMidnight(main_, set, 1)) << program_->State();
    EXPECT_EQ(Balloons().size(), 1u) << ReadFileText(log_);
    EXPECT_EQ(Setting(kRecord), L"<none>") << "nothing to remind of, nothing recorded";
}

TEST_F(Reminder, AWakeDaysLaterBringsItAtOnceAndOnlyOnce) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    Launch({{L"KURDOP_TODAY", L"2025-11-22T10:00:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    // Its start done: the balloon is logged in the middle of it, and the day the start takes as
    // its own comes after; the clock is moved only then.
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    SayDayBalloonGone(main_);
    // Asleep for three days: the clock jumps, and the wake is told.
    Jump(3);
    SendMessageW(main_, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    // The wake brings it (or the tick just before it did, or the first tick after the balloon
    // of the start is taken as gone).
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 10s));
    EXPECT_EQ(Balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[1];
    // The clock set by hand and the wake told again, on the same day, the reminder's balloon gone:
    // nothing more.
    ReminderBalloonGone();
    SendMessageW(main_, WM_TIMECHANGE, 0, 0);
    SendMessageW(main_, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 2u) << ReadFileText(log_);
}

// The reminder at the hour the user chose (8:00 unless chosen otherwise): nothing at midnight,
// nothing a minute before the hour, the reminder at it, and once.
TEST_F(Reminder, AtTheChosenHourNotAtMidnight) {
    DeleteSetting(L"EmlekeztetesIdeje");  // never chosen: 8:00
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    const int set = StartBeforeMidnight();
    ASSERT_GE(set, 0);
    ASSERT_TRUE(WaitPastMidnight(main_, set, 2)) << program_->State();
    EXPECT_EQ(Balloons().size(), 1u) << "nothing at midnight: " << ReadFileText(log_);
    EXPECT_EQ(Setting(kRecord), L"<none>");
    const int early = SetProgramClock(main_, {2025, 11, 25, 7, 59, 0});
    ASSERT_GE(early, 0);
    ASSERT_TRUE(WaitForTick(main_, early + 2, 30s)) << program_->State();
    EXPECT_EQ(Balloons().size(), 1u) << "nothing before eight: " << ReadFileText(log_);
    ASSERT_GE(SetProgramClock(main_, {2025, 11, 25, 8, 0, 0}), 0);
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 30s)) << "no reminder at eight";
    EXPECT_EQ(Balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[1];
    EXPECT_EQ(Setting(kRecord), L"20251125");
    ReminderBalloonGone();
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 2u) << ReadFileText(log_);
}

// Started after the hour, the start's own balloon names the people and no reminder follows it;
// started before the hour, the reminder comes at the hour.
TEST_F(Reminder, AStartAfterTheHourTellsAtOnceAndOneBeforeItWaitsForIt) {
    SetSetting(L"EmlekeztetesIdeje", L"8");
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    Launch({{L"KURDOP_TODAY", L"2025-11-25T09:30:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    EXPECT_NE(Balloons()[0].find("\r\nMa Kati néni névnapja van (Katalin)!"), std::string::npos) << Balloons()[0];
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 1u) << "the start told of the day: " << ReadFileText(log_);

    program_.reset();
    DeleteFileW(log_.c_str());
    Launch({{L"KURDOP_TODAY", L"2025-11-25T06:45:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 1u) << "nothing before eight: " << ReadFileText(log_);
    ASSERT_GE(SetProgramClock(main_, {2025, 11, 25, 7, 59, 59}), 0);
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 30s)) << "no reminder at eight";
    EXPECT_EQ(Balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[1];
}

// The computer asleep over the night: woken before the hour, nothing yet; woken after it on the
// same day, the reminder at once.
TEST_F(Reminder, AWakeBeforeTheHourWaitsAndAWakeAfterItRemindsAtOnce) {
    SetSetting(L"EmlekeztetesIdeje", L"8");
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    Launch({{L"KURDOP_TODAY", L"2025-11-24T23:00:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    const int early = SetProgramClock(main_, {2025, 11, 25, 6, 10, 0});
    ASSERT_GE(early, 0);
    SendMessageW(main_, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    ASSERT_TRUE(WaitForTick(main_, early + 2, 30s)) << program_->State();
    EXPECT_EQ(Balloons().size(), 1u) << "woken before eight: " << ReadFileText(log_);
    ASSERT_GE(SetProgramClock(main_, {2025, 11, 25, 13, 20, 0}), 0);
    SendMessageW(main_, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 10s)) << "no reminder at the wake";
    EXPECT_EQ(Balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[1];
}

// An installed copy and a portable one, both running over midnight: the user is reminded once,
// by whichever copy comes first, and the day is recorded.
TEST_F(Reminder, TwoCopiesOverMidnightRemindOnce) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    const std::wstring otherLog = log_ + L".other";
    DeleteFileW(otherLog.c_str());
    const std::wstring start = L"2025-11-24T10:00:00";
    Launch({{L"KURDOP_TODAY", start}, {L"KURDOP_BALLOON_LOG", log_}});
    Program other(L"", {{L"KURDOP_TODAY", start}, {L"KURDOP_BALLOON_LOG", otherLog}}, exe_);
    HWND otherMain = WaitForMainWindow(other.Pid());
    ASSERT_NE(otherMain, nullptr) << other.State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1 && LoggedBalloons(otherLog).size() == 1; }, 10s))
        << "the day balloons of the starts";
    ASSERT_TRUE(SayDayBalloonGone(main_) && SayDayBalloonGone(otherMain));
    // Both a second before midnight, one just after the other, as two clocks of one machine.
    const int set = SetClockBeforeMidnight(main_, 2025, 11, 24);
    const int otherSet = SetClockBeforeMidnight(otherMain, 2025, 11, 24);
    // Each has looked at its clock past midnight, and twice more.
    ASSERT_TRUE(WaitPastMidnight(main_, set, 2)) << program_->State();
    ASSERT_TRUE(WaitPastMidnight(otherMain, otherSet, 2)) << other.State();
    std::vector<std::string> reminders;
    for (const std::wstring* log : {&std::as_const(log_), &std::as_const(otherLog)}) {
        const std::vector<std::string> balloons = LoggedBalloons(*log);
        reminders.insert(reminders.end(), balloons.begin() + 1, balloons.end());
    }
    ASSERT_EQ(reminders.size(), 1u) << "reminders of both copies:\n" << ReadFileText(log_) << "\n" << ReadFileText(otherLog);
    EXPECT_EQ(reminders[0].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << reminders[0];
    EXPECT_EQ(Setting(kRecord), L"20251125");
}

// Settings that cannot be written (the user kept out of the key): the day cannot be recorded, and
// the reminder comes all the same, once.
TEST_F(Reminder, SettingsThatCannotBeWrittenStillRemindOnce) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    ReadOnlyKey lock(HKEY_CURRENT_USER, kSettingsKey);
    if (!lock.Enforced()) GTEST_SKIP() << "this system does not keep the user out of a locked key";
    ASSERT_GE(StartBeforeMidnight(), 0);
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 30s)) << "no reminder after midnight";
    EXPECT_EQ(Balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[1];
    ReminderBalloonGone();
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 2u) << ReadFileText(log_);
    program_.reset();
    lock.Unlock();
    EXPECT_EQ(Setting(kRecord), L"<none>");
}

// The clock set a year forward by mistake and back again: the day of the mistake was reminded
// of, and is not again; the real next midnight is, although a later day has been seen.
TEST_F(Reminder, AClockSetFarForwardThenBackKeepsReminding) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    Launch({{L"KURDOP_TODAY", L"2025-11-24T10:00:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    Jump(365);  // 24 November 2026: Kati néni's name day tomorrow
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 2; }, 20s)) << "no reminder on the day set by mistake";
    EXPECT_EQ(Balloons()[1].rfind("Holnap Kati néni névnapja lesz (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[1];
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    Jump(-365);  // back: the day the program started on, told of by its start's balloon
    ASSERT_TRUE(WaitForTicks(main_, 1));
    EXPECT_EQ(Balloons().size(), 2u) << "the start's day again:\n" << ReadFileText(log_);
    // Its midnight, a second away.
    ASSERT_GE(SetClockBeforeMidnight(main_, 2025, 11, 24), 0) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 3; }, 30s)) << "the clock set back silenced the reminder";
    EXPECT_EQ(Balloons()[2].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[2];
    EXPECT_EQ(Setting(kRecord), L"20251125,20261124");
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    // The day of the mistake again, and back: both were reminded of.
    Jump(364);
    ASSERT_TRUE(WaitForTicks(main_, 3));
    Jump(-364);
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 3u) << ReadFileText(log_);
}

}  // namespace
}  // namespace e2e
