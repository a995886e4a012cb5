// The reminder's hour as the settings store keeps it, and as the settings dialog lists it.

#include "people/ReminderHour.h"

#include <gtest/gtest.h>

namespace kurdop::people {
namespace {

TEST(ReminderHour, StoredTextReadBack) {
    struct Row {
        const char* stored;
        int hour;
    } rows[] = {
        {"8", 8},   {"0", 0},     {"23", 23},  {"07", 7},   {" 9 ", 9},  // as written, and by hand
        {"", 8},    {"24", 8},    {"-1", 8},   {"100", 8},  {"8:00", 8}, {"x", 8},
        {"1 2", 8}, {"\xc2\xa0", 8},  // damaged values read as the default
    };
    for (const Row& r : rows) EXPECT_EQ(ReminderHourFromSetting(r.stored), r.hour) << "\"" << r.stored << "\"";
    for (int hour = 0; hour <= 23; ++hour) {
        EXPECT_EQ(ReminderHourFromSetting(ReminderHourSetting(hour)), hour);
    }
    EXPECT_EQ(ReminderHourSetting(24), "8");
    EXPECT_EQ(ReminderHourCaption(8), "8:00");
    EXPECT_EQ(ReminderHourCaption(0), "0:00");
    EXPECT_EQ(ReminderHourCaption(23), "23:00");
}

}  // namespace
}  // namespace kurdop::people
