/*
 * Builds the announcement and tray-tip texts from the names of today, tomorrow and the day after,
 * found by adding days to today. LeapWindowDay chooses the wording around a leap day. Because 29
 * February has no names, whichever of the three days it is says "szökőnap" in place of names. Only
 * the ordinary announcement gets the day's observance as a further line.
 */
#include "namedays/DayTexts.h"

#include "namedays/NameDays.h"
#include "namedays/Observances.h"
#include "base/Clock.h"

namespace kurdop::namedays {
namespace {

constexpr const char* kCrLf = "\r\n";
// kept: the leap-day announcements break their lines with LF CR, as every release has shown
// them; the shell and the boxes show both breaks alike.
constexpr const char* kLfCr = "\n\r";

// 0 outside the leap-day window, else the day of February (27, 28 or 29).
int LeapWindowDay(const DateTime& today) {
    // Outside February of a leap year, and on its 1st to 26th, the ordinary texts apply. For
    // example, 28 February 2023 gives 0, while 28 February 2024 gives 28.
    if (today.month != 2 || !IsLeap(today.year)) return 0;
    return today.day >= 27 ? today.day : 0;
}

}  // namespace

bool IsLeap(int year) { return IsLeapYear(year); }
bool IsLeap() { return IsLeap(Now().year); }

std::string NamesOfTomorrow(const DateTime& today) { return NamesOfDay(AddDays(today, 1)); }
std::string NamesOfTomorrow() { return NamesOfTomorrow(Now()); }

std::string NamesOfDayAfterTomorrow(const DateTime& today) { return NamesOfDay(AddDays(today, 2)); }
std::string NamesOfDayAfterTomorrow() { return NamesOfDayAfterTomorrow(Now()); }

std::string DayAnnouncement(const DateTime& today) {
    switch (LeapWindowDay(today)) {
        case 27:
            // On the 27th, tomorrow is the 28th, which has names, and the day after is the leap
            // day.
            return "Ma " + NamesOfDay(today) + " névnapja van. " + kLfCr + "Holnap " + NamesOfTomorrow(today) +
                   " névnapja lesz. " + kLfCr + "Holnapután szökőnap lesz.";
        case 28:
            // On the 28th, the day after tomorrow is 1 March.
            return "Ma " + NamesOfDay(today) + " névnapja van. " + kLfCr + "Holnap szökőnap lesz. " + kLfCr +
                   "Holnapután " + NamesOfDayAfterTomorrow(today) + " névnapja lesz.";
        case 29:
            return std::string("Ma szökőnap van. ") + kLfCr + "Holnap " + NamesOfTomorrow(today) + " névnapja lesz. " +
                   kLfCr + "Holnapután " + NamesOfDayAfterTomorrow(today) + " névnapja lesz.";
        default:
            break;
    }
    std::string text = "Ma " + NamesOfDay(today) + " névnapja van. " + kCrLf + "Holnap " + NamesOfTomorrow(today) +
                       " névnapja lesz. " + kCrLf + "Holnapután " + NamesOfDayAfterTomorrow(today) + " névnapja lesz.";
    // Only the ordinary path adds the observance, since the leap-window cases return before this
    // point; an empty observance adds no line.
    const std::string observance = ObservanceOn(today);
    if (!observance.empty()) text += kCrLf + observance;
    return text;
}

std::string DayAnnouncement() { return DayAnnouncement(Now()); }

std::string TipText(const DateTime& today) {
    // The today and tomorrow lines end in a space before their break; the last line does not.
    const std::string todayLine = "Ma:" + NamesOfDay(today) + " ";
    const std::string tomorrowLine = "Holnap:" + NamesOfTomorrow(today) + " ";
    const std::string dayAfterLine = "Holnapután:" + NamesOfDayAfterTomorrow(today);
    switch (LeapWindowDay(today)) {
        case 27: return todayLine + kCrLf + tomorrowLine + kCrLf + "Holnapután szökőnap.";
        case 28: return todayLine + kCrLf + "Holnap szökőnap. " + kCrLf + dayAfterLine;
        case 29: return std::string("Ma szökőnap. ") + kCrLf + tomorrowLine + kCrLf + dayAfterLine;
        default: return todayLine + kCrLf + tomorrowLine + kCrLf + dayAfterLine;
    }
}

std::string TipText() { return TipText(Now()); }

std::string DayBalloonText(std::string_view announcement) {
    return std::string(announcement) + "\r\n\r\n" + std::string(kHappyNameDay);
}

}  // namespace kurdop::namedays
