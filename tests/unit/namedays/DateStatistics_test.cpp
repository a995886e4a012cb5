/*
 * Tests the date statistics texts against an independent reckoning. The helpers below derive New
 * Year's weekday and year length from DaysInMonth. A day-by-day walk through whole years then
 * predicts day of year, weekday, Monday-started week number, month, day and quarter season. Fixed
 * cases pin year ends, the three-line summary and the age text.
 */
#include "namedays/DateStatistics.h"

#include <gtest/gtest.h>

using namespace kurdop::namedays;

namespace kurdop {
namespace {

// Sums DaysInMonth, so the year length follows the library's own month lengths; the walk below
// checks those lengths against IsLeapYear at its end.
int DaysInYear(int year) {
    int days = 0;
    for (int m = 1; m <= 12; ++m) days += DaysInMonth(year, m);
    return days;
}

// Weekday of 1 January (Monday 1 .. Sunday 7), reckoned in whole years from 1 January 2001,
// a Monday.
int NewYearWeekday(int year) {
    // Counts forward for later years and backward for earlier ones; e.g. 2000 gives offset -366,
    // and -366 % 7 is -2 in C++, so the double modulo turns it into 5 and the result is 6, a
    // Saturday.
    int offset = 0;  // days from 2001-01-01, modulo 7
    for (int y = 2001; y < year; ++y) offset += DaysInYear(y);
    for (int y = year; y < 2001; ++y) offset -= DaysInYear(y);
    return ((offset % 7) + 7) % 7 + 1;
}

// Every part of every day of a year, reckoned by walking from 1 January day by day.
TEST(DateParts, WholeYearsAgainstAWalkThroughTheCalendar) {
    static const char* const kSeason[13] = {"", "tél", "tél", "tél", "tavasz", "tavasz", "tavasz",
                                            "nyár", "nyár", "nyár", "ősz", "ősz", "ősz"};
    // 2000 and 2100 test the century rules, leap and common; 2012 and 2023 start on a Sunday, the
    // case that yields a 53rd or 54th week.
    for (const int year : {2000, 2004, 2012, 2023, 2024, 2100}) {
        int dayOfYear = 0;
        int weekday = NewYearWeekday(year);
        int week = 1;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                // The first day keeps the New Year weekday, and every later day advances it from 7
                // back to 1. Each Monday opens a new week, so week 1 is the partial week before
                // the first Monday.
                if (dayOfYear > 0) {
                    weekday = weekday % 7 + 1;
                    if (weekday == 1) ++week;
                }
                ++dayOfYear;
                const DateTime date{year, month, day};
                const std::string at = std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
                ASSERT_EQ(DayOfYearText(date), std::to_string(dayOfYear)) << at;
                ASSERT_EQ(DayOfWeekText(date), std::to_string(weekday)) << at;
                ASSERT_EQ(WeekOfYearText(date), std::to_string(week)) << at;
                ASSERT_EQ(MonthNumberText(date), std::to_string(month)) << at;
                ASSERT_EQ(DayOfMonthText(date), std::to_string(day)) << at;
                // The lower-case season follows calendar quarters, so January to March is winter
                // whatever the solstice date.
                ASSERT_EQ(SeasonName(true, date), kSeason[month]) << at;
            }
        }
        // Confirms that the walk covered exactly one year, tying DaysInMonth to IsLeapYear.
        EXPECT_EQ(dayOfYear, IsLeapYear(year) ? 366 : 365) << year;
    }
}

TEST(DateParts, YearEndsAndWeekdays) {
    struct Case { DateTime date; const char *dayOfYear, *week, *weekday; };
    // A leap year starting on a Sunday ends in week 54: 1 January is week 1 on its own, and 31
    // December, a Monday, opens the 54th.
    const Case cases[] = {
        {{2012, 12, 31}, "366", "54", "1"},  // the year began on a Sunday
        {{2004, 12, 31}, "366", "53", "5"},  // began on a Thursday
        {{2023, 12, 31}, "365", "53", "7"},
        {{2012, 1, 1}, "1", "1", "7"},       // a Sunday is day 7 and still week 1
        {{2012, 1, 2}, "2", "2", "1"},       // the first Monday opens week 2
        {{2024, 1, 1}, "1", "1", "1"},
        {{2026, 12, 12}, "346", "50", "6"},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.date.year) + "-" + std::to_string(c.date.month);
        EXPECT_EQ(DayOfYearText(c.date), c.dayOfYear) << at;
        EXPECT_EQ(WeekOfYearText(c.date), c.week) << at;
        EXPECT_EQ(DayOfWeekText(c.date), c.weekday) << at;
    }
    // A time just before midnight still counts as the same day.
    EXPECT_EQ(DayOfYearText({2024, 12, 31, 23, 59, 59}), "366");
}

TEST(SeasonName, QuarterEdgesInBothCases) {
    struct Case { int month, day; const char *capital, *lower; };
    const Case cases[] = {
        {1, 1, "Tél", "tél"},        {3, 31, "Tél", "tél"},      {4, 1, "Tavasz", "tavasz"},
        {6, 30, "Tavasz", "tavasz"}, {7, 1, "Nyár", "nyár"},     {9, 30, "Nyár", "nyár"},
        {10, 1, "Ősz", "ősz"},       {12, 31, "Ősz", "ősz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeasonName(false, {2025, c.month, c.day}), c.capital) << c.month << '-' << c.day;
        EXPECT_EQ(SeasonName(true, {2025, c.month, c.day}), c.lower) << c.month << '-' << c.day;
    }
}

// Three lines joined by CR LF. The numbers follow the week and weekday rules above; e.g. 30 June
// 2026, a Tuesday, is day 181 and falls in week 27.
TEST(DateStatistics, ThreeLines) {
    EXPECT_EQ(DateStatistics({2024, 1, 1}),
              "Most tél van és a 1. hónapot írjuk.\r\n"
              "Ma van az év 1. napja és az év 1. hete.\r\n"
              "A hét 1. napja van ma és a hónap 1. napja.");
    EXPECT_EQ(DateStatistics({2012, 12, 31}),
              "Most ősz van és a 12. hónapot írjuk.\r\n"
              "Ma van az év 366. napja és az év 54. hete.\r\n"
              "A hét 1. napja van ma és a hónap 31. napja.");
    EXPECT_EQ(DateStatistics({2026, 6, 30}),
              "Most tavasz van és a 6. hónapot írjuk.\r\n"
              "Ma van az év 181. napja és az év 27. hete.\r\n"
              "A hét 2. napja van ma és a hónap 30. napja.");
}

// Ages count from 1986. That year says it is the birth year, earlier years give a negative age in
// brackets, and 999 and 3000, just outside 1000 to 2999, give an empty text.
TEST(AgeText, AgeText) {
    struct Case { int year; const char* text; };
    const Case cases[] = {
        {1986, "Ebben az évben születek meg!"},
        {1987, "Most vagyok kereken 1 éves!"},
        {2004, "Most vagyok kereken 18 éves!"},
        {2999, "Most vagyok kereken 1013 éves!"},
        {1985, "Csak gondolatban vagyok még! [-1 éves]"},
        {1000, "Csak gondolatban vagyok még! [-986 éves]"},
        {999, ""},
        {3000, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AgeText({c.year, 6, 15}), c.text) << c.year;
}

}  // namespace
}  // namespace kurdop
