#pragma once
// The title line of the name-day balloons with the month and weekday names of the user's
// regional settings.

#include <string>

#include "common/Date.h"

namespace modFuncs {

// "Kurdop 3.6 - December 12. (Szombat)" on a Hungarian system.
std::string CimSor(const kurdop::DateTime& date);
std::string CimSor();

}  // namespace modFuncs
