// The reminder that comes by itself: midnight passes while the program runs, and a person of the
// user's has a name day on the new day: one balloon tells of it; with nobody, none comes. A
// computer that slept for two days gets it when it wakes, once, however often the clock is set.

#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"

namespace e2e {
namespace {

class Reminder : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        ClearPeople();
        log_ = Env(L"KURDOP_MAIL_RECORD") + L".reminder";
        DeleteFileW(log_.c_str());
    }
    void TearDown() override { ClearPeople(); }

    // The balloons the program showed, each text in its order.
    std::vector<std::string> Balloons() const { return LoggedBalloons(log_); }

    // Started 12 seconds before midnight; the start's own balloon is taken as gone.
    void StartBeforeMidnight() {
        Launch({{L"KURDOP_TODAY", L"2025-11-24T23:59:48"}, {L"KURDOP_BALLOON_LOG", log_}});
        ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s)) << "the start's day balloon";
        DayBalloonGone(main_);
    }

    std::wstring log_;
};

TEST_F(Reminder, MidnightWithAPersonsNameDayBringsOneBalloon) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"3|h1|Hanna|Hanna|515|20191126");
    StartBeforeMidnight();
    EXPECT_NE(Balloons()[0].find("\r\nHolnap Kati néni névnapja lesz (Katalin)!"), std::string::npos) << Balloons()[0];
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 40s)) << "no reminder after midnight";
    const std::string reminder = Balloons()[1];
    EXPECT_EQ(reminder.rfind("Ma Kati néni névnapja van (Katalin)!\r\nHolnap Hanna 6. születésnapja lesz!\r\n\r\nMa ", 0), 0u)
        << reminder;
    // Once: the ticks of the new day bring no second one.
    Sleep(6000);
    EXPECT_EQ(Balloons().size(), 2u);
}

TEST_F(Reminder, MidnightWithNobodyBringsNone) {
    StartBeforeMidnight();
    // Past midnight and several ticks of the new day.
    Sleep(20000);
    EXPECT_EQ(Balloons().size(), 1u) << ReadFileText(log_);
}

TEST_F(Reminder, AWakeDaysLaterBringsItAtOnceAndOnlyOnce) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    Launch({{L"KURDOP_TODAY", L"2025-11-22T10:00:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    DayBalloonGone(main_);
    Sleep(1000);  // the balloon's time-out is posted: handled before the sent messages below
    // Asleep for three days: the clock jumps, and the wake is told.
    SendMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestJumpDays"), 3, 0);
    SendMessageW(main_, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    ASSERT_EQ(Balloons().size(), 2u) << "the wake brings it (or the tick just before it did)";
    EXPECT_EQ(Balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons()[1];
    // The clock set by hand and the wake told again, on the same day: nothing more.
    SendMessageW(main_, WM_TIMECHANGE, 0, 0);
    SendMessageW(main_, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    Sleep(4000);
    EXPECT_EQ(Balloons().size(), 2u) << ReadFileText(log_);
}

}  // namespace
}  // namespace e2e
