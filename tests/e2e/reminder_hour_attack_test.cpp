// The reminder's hour changed while the program runs, and the people read by something other than
// the timer's tick before that tick comes (a click on the icon shows the day balloon, which reads
// the people first): the program still follows the new hour.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"

namespace e2e {
namespace {

class HourAttack : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearPeople();
        log_ = Env(L"KURDOP_MAIL_RECORD") + L".hour-attack";
        DeleteFileW(log_.c_str());
    }
    void TearDown() override {
        program_.reset();
        ClearPeople();
        DeleteSetting(L"Emlekeztetve");
        DeleteSetting(L"EmlekeztetesIdeje");
    }
    std::vector<std::string> Balloons() const { return LoggedBalloons(log_); }
    std::wstring log_;
};

// The system clock as the registry stamps a key's writing, in 100-ns units.
std::uint64_t HourAttackSystemNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

TEST_F(HourAttack, AClickBetweenTheHoursChangeAndTheNextTickKeepsTheNewHour) {
    SetSetting(L"EmlekeztetesIdeje", L"8");
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    Launch({{L"KURDOP_TODAY", L"2025-11-25T06:45:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    // Another copy (or this one's settings) sets 10:00, and the user clicks the icon before this
    // copy's next tick, once the key's time of writing is more than two of the clock's steps old
    // (sooner, the program reads the people once more at its tick anyway). Where a tick came in
    // between after all, the hour was read at it: the step is tried again.
    bool between = false;
    for (int attempt = 0; attempt < 5 && !between; ++attempt) {
        ASSERT_TRUE(WaitForTicks(main_, 1)) << program_->State();
        const auto ticks = Ticks(main_);
        SetSetting(L"EmlekeztetesIdeje", L"10");
        const std::uint64_t written = HourAttackSystemNow();
        ASSERT_TRUE(WaitUntil([&] { return HourAttackSystemNow() - written > 3 * 156250; }, 5s));
        SendMessageW(main_, WM_MOUSEMOVE, 0, WM_LBUTTONUP);  // handled before the next tick
        between = Ticks(main_) == ticks;
        ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    }
    ASSERT_TRUE(between) << "every attempt had a tick between the writing and the click";
    const std::size_t shown = Balloons().size();
    // Past eight: no reminder, the hour is ten.
    const int set = SetProgramClock(main_, {2025, 11, 25, 7, 59, 59});
    ASSERT_GE(set, 0);
    ASSERT_TRUE(WaitForTick(main_, set + 4, 30s)) << program_->State();
    EXPECT_EQ(Balloons().size(), shown) << "a reminder at eight, the old hour: " << ReadFileText(log_);
    // At ten it comes.
    ASSERT_GE(SetProgramClock(main_, {2025, 11, 25, 9, 59, 59}), 0);
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() > shown; }, 30s)) << "no reminder at ten";
    EXPECT_EQ(Balloons().back().rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\nMa ", 0), 0u) << Balloons().back();
}

}  // namespace
}  // namespace e2e
