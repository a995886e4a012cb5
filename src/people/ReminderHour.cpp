#include "people/ReminderHour.h"

namespace kurdop::people {

int ReminderHourFromSetting(std::string_view text) {
    // One or two digits, as written by ReminderHourSetting; blanks around them aside, since the
    // value can be edited by hand.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > 2) return kDefaultReminderHour;
    int hour = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return kDefaultReminderHour;
        hour = hour * 10 + (c - '0');
    }
    return hour <= 23 ? hour : kDefaultReminderHour;
}

std::string ReminderHourSetting(int hour) {
    return std::to_string(hour >= 0 && hour <= 23 ? hour : kDefaultReminderHour);
}

std::string ReminderHourCaption(int hour) { return ReminderHourSetting(hour) + ":00"; }

}  // namespace kurdop::people
