#pragma once
// The title line of the name-day balloons.

#include <string>
#include <string_view>

#include "base/Date.h"

namespace kurdop::namedays {

// "Kurdop 3.6 - " + "<Month> <day>. (" + "<Weekday>" + ")", the names given in the user's
// language and put into proper case. The version is fixed text of the title.
std::string BalloonTitle(const DateTime& date, std::string_view monthName, std::string_view weekdayName);

}  // namespace kurdop::namedays
