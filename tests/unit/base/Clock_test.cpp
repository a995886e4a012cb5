/*
 * Checks that ParseClockOverride accepts only a strict date or date-and-time override, and that
 * ShiftedNow lets the overridden clock run on by the real time elapsed since start.
 */
#include "base/Clock.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(Clock, ParsesTheTwoOverrideForms) {
    // The date-only form sets the time to midnight.
    EXPECT_EQ(ParseClockOverride("2024-02-28"), (DateTime{2024, 2, 28, 0, 0, 0}));
    EXPECT_EQ(ParseClockOverride("2025-12-31T23:59:50"), (DateTime{2025, 12, 31, 23, 59, 50}));
}

TEST(Clock, RejectsMalformedOverrides) {
    for (const char* bad : {"", "garbage", "2024-2-28", "2024/02/28", "2023-02-29", "2024-13-01", "2024-00-10",
                            "2024-02-28 12:00:00", "2024-02-28T24:00:00", "2024-02-28T12:00", "2024-02-28x",
                            " 2024-02-28", "0000-01-01", "2024-02-28T12:60:00", "+024-02-28"}) {
        // Rejected: unpadded fields, other separators, impossible dates, hour 24, minute 60,
        // missing seconds, text around the value, year 0000 and a signed year.
        EXPECT_FALSE(ParseClockOverride(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(Clock, ShiftedClockRunsOnFromTheOverride) {
    const DateTime realStart{2026, 6, 10, 9, 0, 0};
    const DateTime realNow{2026, 6, 10, 9, 0, 15};  // 15 s later
    // 15 s have passed, and 23:59:50 plus 15 s gives 00:00:05 on the next day, across the year
    // boundary.
    EXPECT_EQ(ShiftedNow(realNow, realStart, DateTime{2025, 12, 31, 23, 59, 50}), (DateTime{2026, 1, 1, 0, 0, 5}));
    // Without an override the real time comes back unchanged.
    EXPECT_EQ(ShiftedNow(realNow, realStart, std::nullopt), realNow);
}

}  // namespace
}  // namespace kurdop
