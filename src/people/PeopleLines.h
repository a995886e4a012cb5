#pragma once
// The lines the day balloon and the tip get for the user's people whose day is today or tomorrow.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Date.h"
#include "people/People.h"

namespace kurdop::people {

// The day balloon's lines for the people whose name day is today ("Ma Feri névnapja van
// (Ferenc)!") and tomorrow ("Holnap Kati néni névnapja lesz (Katalin)!"), whose birthday is
// ("Ma Feri 40. születésnapja van!", the age where the year is known) and who have both ("Ma Feri
// névnapja és 40. születésnapja van (Ferenc)!": one line for the person); several of one kind
// joined with commas in one line, each line after a CR LF, all within the limit of UTF-16 units
// that the text before them (usedUnits, never cut) leaves. Where the whole lines do not fit, the forms of address are
// shortened first ("Kati néni, a szo… (Katalin)"; the register name always stays), then people
// are left out from the end ("… és még 2"), but a day keeps at least its first person, and each
// day gets its share of the room; a line is left out only where not even that fits.
std::string BalloonLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                         std::size_t limitUnits);

// The same lines for the tip, within its own limit.
std::string TipLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                      std::size_t limitUnits);

}  // namespace kurdop::people
