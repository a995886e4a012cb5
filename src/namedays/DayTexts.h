#pragma once
// The day texts: the three-day announcement and the tray tip, with their special wording
// around 29 February of a leap year. Each text has a pure form that takes today's date and a
// form that reads the clock.

#include <string>
#include <string_view>

#include "base/Date.h"

namespace kurdop::namedays {

bool IsLeap(int year);
bool IsLeap();

std::string NamesOfTomorrow(const DateTime& today);
std::string NamesOfTomorrow();

std::string NamesOfDayAfterTomorrow(const DateTime& today);
std::string NamesOfDayAfterTomorrow();

// "Ma … névnapja van. " CR LF "Holnap … névnapja lesz. " CR LF "Holnapután … névnapja lesz.",
// with the observance line last; LF CR breaks and no observance on 27–29 February of a leap year.
std::string DayAnnouncement(const DateTime& today);
std::string DayAnnouncement();

// "Ma:…" CR LF "Holnap:…" CR LF "Holnapután:…" for the tray icon; never the observance.
std::string TipText(const DateTime& today);
std::string TipText();

// The day balloon's closing line, after an empty line.
inline constexpr std::string_view kHappyNameDay = "Boldog névnapot!";

// The day balloon: the announcement, an empty line and "Boldog névnapot!".
std::string DayBalloonText(std::string_view announcement);

}  // namespace kurdop::namedays
