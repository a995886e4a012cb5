/*
 * Checks the balloon title built from a date and caller-supplied month and weekday names, each
 * recased with a capital first letter and the rest lower, with the time of day ignored.
 */
#include "namedays/BalloonTitle.h"

#include <gtest/gtest.h>

using namespace kurdop::namedays;

namespace kurdop {
namespace {

TEST(BalloonTitle, MonthAndWeekdayNamesProperCased) {
    EXPECT_EQ(BalloonTitle({2026, 12, 12}, "december", "szombat"), "Kurdop 3.6 - December 12. (Szombat)");
    EXPECT_EQ(BalloonTitle({2026, 1, 1}, "január", "csütörtök"), "Kurdop 3.6 - Január 1. (Csütörtök)");
    EXPECT_EQ(BalloonTitle({2026, 10, 5, 23, 59, 0}, "október", "hétfő"), "Kurdop 3.6 - Október 5. (Hétfő)");
    // Upper-case input comes back as "December" and "Saturday", so the names are recased, not only
    // capitalised.
    EXPECT_EQ(BalloonTitle({2026, 12, 12}, "DECEMBER", "SATURDAY"), "Kurdop 3.6 - December 12. (Saturday)");
}

}  // namespace
}  // namespace kurdop
