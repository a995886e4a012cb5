#pragma once
// The whole texts of the tray: the tip and the day balloon, each the day's text followed by the
// lines of the user's people whose day is due (Due.h), in what room the shell leaves.
// The tray only sends them.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Date.h"
#include "people/People.h"

namespace kurdop::people {

inline constexpr std::size_t kBalloonTextMax = 255;  // what a balloon's text holds, UTF-16 units
inline constexpr std::size_t kTipTextMax = 127;      // what the tip holds

// The three days and the people due, named or counted as far as the room goes
// (PeopleLines.h). Today is given once, so that a midnight passing cannot mix two days in one text.
std::string TrayTipText(const std::vector<Person>& people, const DateTime& today);

// The day announcement, "Boldog névnapot!" and the people due.
std::string DayBalloonWithPeople(const std::vector<Person>& people, const DateTime& today);

// The balloon that reminds of the people due when a new day comes: their lines first, then, after an
// empty line, the day's first two announcement lines (today's and tomorrow's names) as far as
// they fit whole.
std::string ReminderBalloonText(const std::vector<Person>& people, const DateTime& today);

}  // namespace kurdop::people
