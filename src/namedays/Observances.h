#pragma once
// The fixed observance days (world days and other commemorative days).

#include <span>
#include <string>
#include <string_view>

#include "base/Date.h"

namespace kurdop::namedays {

struct Observance {
    int month;
    int day;
    std::string_view text;
};

// The 25 observances in calendar order.
std::span<const Observance> Observances();

// The observance text of the date's month and day, or the empty text.
std::string ObservanceOn(const DateTime& date);

// Today's observance text, or the empty text.
std::string TodaysObservance();

}  // namespace kurdop::namedays
