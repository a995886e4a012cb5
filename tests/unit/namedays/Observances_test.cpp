/*
 * Checks the observance lookup: 25 days in 2024 carry one, none falls in July to September, and
 * each sample day gives its exact text or an empty one.
 */
#include "namedays/Observances.h"

#include <gtest/gtest.h>

using namespace kurdop::namedays;

namespace kurdop {
namespace {

TEST(Observances, TwentyFiveDaysAndNoneInSummer) {
    int count = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            if (ObservanceOn({2024, month, day}).empty()) continue;
            ++count;
            EXPECT_TRUE(month < 7 || month > 9) << month << '/' << day;
        }
    }
    EXPECT_EQ(count, 25);
}

TEST(Observances, TellingDays) {
    struct Case { int month, day; const char* text; };
    const Case cases[] = {
        {1, 31, "Béke világnapja"},
        {1, 1, ""},
        {2, 14, "Szerelmesek világnapja (Valentin nap)"},
        {3, 22, "Víz Világnapja"},
        {4, 22, "Föld Napja"},
        {4, 12, "Űrhajózás Napja"},
        {10, 1, "Zenei Világnap, Öregek Napja"},
        {12, 6, "Mikulás"},
        {12, 10, "Emberei jogok Napja"},
        {8, 20, ""},
    };
    // Each sample is tried in three years at 13:30, so the result must depend only on month and
    // day.
    for (const Case& c : cases) {
        for (const int year : {2000, 2023, 2024}) {
            EXPECT_EQ(ObservanceOn({year, c.month, c.day, 13, 30, 0}), c.text) << c.month << '/' << c.day;
        }
    }
}

}  // namespace
}  // namespace kurdop
