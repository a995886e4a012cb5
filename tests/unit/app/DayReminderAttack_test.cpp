// The reminder's days where the calendar turns: the year's end and 29 February; and the record of
// days reminded of at those days, long, or holding today far down.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/DayReminder.h"

namespace kurdop::app {
namespace {

// Each row starts the reminder at hour 0 and first asks on a later calendar day across a turn of
// the calendar. That new day reminds once, and afterwards neither the start's day nor the new day
// reminds again.
TEST(DayReminderAttack, TheYearsEndAndTheLeapDayAreNewDays) {
    // Someone is due on every day, so only the day decides what Check returns.
    const auto always = [](const DateTime&) { return true; };
    struct Row {
        const char* what;
        DateTime start, next;
    } rows[] = {
        {"31 December to 1 January", {2025, 12, 31, 23, 59, 50}, {2026, 1, 1, 0, 0, 1}},
        {"28 February to 29 February of a leap year", {2024, 2, 28, 23, 59, 50}, {2024, 2, 29, 0, 0, 1}},
        {"29 February to 1 March", {2024, 2, 29, 23, 59, 50}, {2024, 3, 1, 0, 0, 1}},
        {"28 February to 1 March of a common year", {2025, 2, 28, 23, 59, 50}, {2025, 3, 1, 0, 0, 1}},
        {"a year to the day later, the clock set forward", {2025, 11, 24, 10, 0}, {2026, 11, 24, 10, 0}},
    };
    for (const Row& r : rows) {
        DayReminder reminder;
        reminder.Start(r.start, 0);
        EXPECT_TRUE(reminder.Check(r.next, 0, always, false)) << r.what;
        EXPECT_FALSE(reminder.Check(r.start, 0, always, false)) << r.what << ": the start's day again";
        EXPECT_FALSE(reminder.Check(r.next, 0, always, false)) << r.what << ": the new day again";
    }
}

// ClaimDay returns the record with the day put first, or std::nullopt when the day is already
// recorded, wherever in the record it stands.
TEST(DayReminderAttack, TheRecordAtTheCalendarsTurnAndWhenLong) {
    struct Row {
        const char* what;
        std::string record;
        DateTime day;
        std::optional<std::string> claimed;
    } rows[] = {
        {"the year's end", "20251231", {2026, 1, 1}, "20260101,20251231"},
        {"the leap day claimed", "20240228", {2024, 2, 29}, "20240229,20240228"},
        {"the leap day recorded already", "20240229,20240228", {2024, 2, 29}, std::nullopt},
        {"today far down a long record", "20251101,20251102,20251103,20251104,20251105,20251106,20251107,20251108,20251125",
         {2025, 11, 25}, std::nullopt},
        {"a year before 1000", "09991231", {1000, 1, 1}, "10000101,09991231"},
    };
    for (const Row& r : rows) EXPECT_EQ(ClaimDay(r.record, r.day), r.claimed) << r.what;
    std::string huge;
    // Two hundred thousand copies of one day, each eight digits and a comma, make a record of
    // 1,800,000 characters that lacks today.
    for (int i = 0; i < 200000; ++i) huge += "20251124,";
    const auto claimed = ClaimDay(huge, {2025, 11, 25});
    ASSERT_TRUE(claimed.has_value()) << "a huge record without today";
    EXPECT_TRUE(claimed->starts_with("20251125,20251124")) << *claimed;
    // Each kept day takes at most nine characters, eight digits and a comma, so the written record
    // holds no more than kRemindedDaysKept days, however long the input was.
    EXPECT_LE(claimed->size(), kRemindedDaysKept * 9) << "what is written back stays short";
}

}  // namespace
}  // namespace kurdop::app
