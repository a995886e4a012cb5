#pragma once
// The Hungarian name-day calendar: the given names whose name day falls on each day of the year.

#include <string>

#include "base/Date.h"

namespace kurdop::namedays {

// The names of the date's month and day: one name, or two joined by ", "; the empty text for
// 29 February and for a month and day that has no row. The year and the time are ignored.
std::string NamesOfDay(const DateTime& date);

}  // namespace kurdop::namedays
