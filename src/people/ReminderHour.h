#pragma once
// The hour of the day at which the people's reminder comes ("Emlékeztetés ideje" in Beállítások),
// as the settings store keeps it.

#include <string>
#include <string_view>

namespace kurdop::people {

// The settings value: the hour as digits, "0" to "23".
inline constexpr std::string_view kReminderHourValue = "EmlekeztetesIdeje";
inline constexpr int kDefaultReminderHour = 8;

// The stored text read as an hour; anything else (absent, damaged, out of range) is the default.
int ReminderHourFromSetting(std::string_view text);
// The text stored for an hour (0 to 23).
std::string ReminderHourSetting(int hour);
// The hour as the settings dialog lists it: "8:00".
std::string ReminderHourCaption(int hour);

}  // namespace kurdop::people
