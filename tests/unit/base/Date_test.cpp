/*
 * Checks the Gregorian date helpers: leap years and month lengths, day numbers counted from
 * 1970-01-01 and back, conversion to and from seconds, day arithmetic and the seconds left until
 * midnight.
 */
#include "base/Date.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(Date, GregorianLeapYears) {
    struct Case { int year; bool leap; };
    // Century years are leap only when divisible by 400: 1600 and 2000 are, 1700, 1900 and 2100
    // are not.
    for (const Case c : {Case{1900, false}, {2000, true}, {2004, true}, {2100, false}, {2023, false},
                         {2024, true}, {1600, true}, {1700, false}}) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
    }
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    // An out-of-range month gives 0 days.
    EXPECT_EQ(DaysInMonth(2025, 0), 0);
}

// Walks day by day through four centuries with nothing but the month lengths, and checks that
// the day numbers agree with that plain count both ways.
TEST(Date, DayNumbersAgreeWithAPlainDayByDayWalk) {
    std::int64_t expected = DaysFromCivil(1899, 12, 31);
    for (int year = 1900; year <= 2300; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                ++expected;
                ASSERT_EQ(DaysFromCivil(year, month, day), expected) << year << '-' << month << '-' << day;
                const DateTime back = CivilFromDays(expected);
                ASSERT_EQ(back.year, year);
                ASSERT_EQ(back.month, month);
                ASSERT_EQ(back.day, day);
            }
        }
    }
    // The epoch is day 0, which anchors every number checked by the walk.
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
}

TEST(Date, AddDaysRollsOverMonthsAndYearsAndKeepsTheTime) {
    struct Case { DateTime from; int n; DateTime to; };
    const Case cases[] = {
        {{2025, 12, 31, 23, 59, 58}, 1, {2026, 1, 1, 23, 59, 58}},
        {{2025, 12, 30}, 2, {2026, 1, 1}},
        {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},
        {{2100, 2, 28}, 1, {2100, 3, 1}},
        {{2024, 3, 1}, -1, {2024, 2, 29}},
        {{2024, 1, 31}, 30, {2024, 3, 1}},
    };
    // The cases cross month and year ends, leap and non-leap Februaries, and a negative step.
    // 2024-01-31 plus 30 days is 2024-03-01 because February 2024 has 29 days.
    for (const Case& c : cases) EXPECT_EQ(AddDays(c.from, c.n), c.to) << c.from.year << '-' << c.from.month;
}

TEST(Date, SecondsRoundTripAndValidity) {
    const DateTime dt{2024, 2, 29, 23, 59, 59};
    EXPECT_EQ(FromSeconds(ToSeconds(dt)), dt);
    EXPECT_EQ(FromSeconds(ToSeconds(dt) + 1), (DateTime{2024, 3, 1, 0, 0, 0}));
    // Negative seconds fall back into the previous day rather than truncating toward zero: -1 is
    // 1969-12-31 23:59:59.
    EXPECT_EQ(FromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
    EXPECT_TRUE(IsValid(dt));
    EXPECT_FALSE(IsValid({2023, 2, 29}));
    EXPECT_FALSE(IsValid({2024, 13, 1}));
    EXPECT_FALSE(IsValid({2024, 4, 31}));
    // Hour 24 is out of range even though 2024-04-30 is a valid date.
    EXPECT_FALSE(IsValid({2024, 4, 30, 24, 0, 0}));
}

// The next midnight is that many seconds away: reached then, not a second sooner.
TEST(Date, SecondsToTheNextMidnight) {
    struct Case { DateTime at; int seconds; };
    // Example: 12:34:56 is 45296 s past midnight, and 86400 - 45296 = 41104. At exactly midnight
    // the answer is a full 86400, not 0.
    const Case cases[] = {
        {{2025, 11, 25, 0, 0, 0}, 86400},
        {{2025, 11, 25, 0, 0, 1}, 86399},
        {{2025, 11, 25, 12, 34, 56}, 41104},
        {{2025, 11, 25, 23, 59, 50}, 10},
        {{2024, 2, 28, 23, 59, 59}, 1},
        {{2025, 12, 31, 23, 0, 0}, 3600},
    };
    for (const Case& c : cases) {
        const int n = SecondsToMidnight(c.at);
        EXPECT_EQ(n, c.seconds) << c.at.hour << ':' << c.at.minute << ':' << c.at.second;
        // Adding n must land exactly on the next day at 00:00:00, and n - 1 must still be on the
        // same day.
        const DateTime then = FromSeconds(ToSeconds(c.at) + n);
        EXPECT_EQ(then, AddDays(DateTime{c.at.year, c.at.month, c.at.day}, 1));
        const DateTime before = FromSeconds(ToSeconds(c.at) + n - 1);
        EXPECT_EQ(before.day, c.at.day);
    }
}

}  // namespace
}  // namespace kurdop
