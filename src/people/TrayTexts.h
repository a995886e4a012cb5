#pragma once
// The whole texts of the tray: the tip and the day balloon, each the day's text followed by the
// lines of the user's people whose name day is today or tomorrow, in what room the shell leaves.
// The tray only sends them.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Date.h"
#include "people/People.h"

namespace kurdop::people {

inline constexpr std::size_t kBalloonTextMax = 255;  // what a balloon's text holds, UTF-16 units
inline constexpr std::size_t kTipTextMax = 127;      // what the tip holds

// The three days and, where they fit whole, the people of today and tomorrow. Today is given
// once, so that a midnight passing cannot mix two days in one text.
std::string TrayTipText(const std::vector<Person>& people, const DateTime& today);

// The day announcement, "Boldog névnapot!" and the people of today and tomorrow.
std::string DayBalloonWithPeople(const std::vector<Person>& people, const DateTime& today);

}  // namespace kurdop::people
