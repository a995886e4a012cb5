#pragma once
// The title line of the name-day balloons with the month and weekday names of the user's
// regional settings.

#include <string>

#include "base/Date.h"

namespace kurdop::namedays {

// "Kurdop 3.6 - December 12. (Szombat)" on a Hungarian system.
std::string BalloonTitle(const kurdop::DateTime& date);
std::string BalloonTitle();

// The month's name in the user's language, as the language writes it (1 to 12).
std::string MonthName(int month);

}  // namespace kurdop::namedays
