#pragma once
// The lines the day balloon and the tip get for the user's people whose day is due: within their
// lead (Due.h), nearest day first.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Date.h"
#include "people/People.h"

namespace kurdop::people {

// The day balloon's lines for the people whose name day is today ("Ma Feri névnapja van
// (Ferenc)!", "Ma Hanna névnapja van!": no brackets that would repeat the form of address) and
// tomorrow ("Holnap Kati néni névnapja lesz (Katalin)!"), whose birthday is ("Ma Feri 40.
// születésnapja van!", the age where the year is known) and who have both ("Ma Feri névnapja és
// 40. születésnapja van (Ferenc)!": one line for the person); several of one kind in one line,
// the last two joined with "és" ("Ma Kati néni, Zoli (35.) és Panni (36.) születésnapja van!");
// further off the date and how far it is ("Május 3-án, egy hét múlva Feri névnapja lesz!");
// each line after a CR LF, all within the limit of UTF-16 units that the text before them
// (usedUnits, never cut) leaves.
// Everyone due is named or counted. Where the whole lines do not fit,
// the forms of address are shortened first ("Kati néni, a szo… (Katalin)": a whole letter before
// the "…", no comma or blank; the register's name always stays), then people are counted instead
// of named ("… és még 2 ismerőse"), each line keeping its first person; then a day with more than
// one kind of day gets one line naming its first person ("Ma Feri (Ferenc) … és még 3 ismerőse
// ünnepel!"); at the least a day is counted ("Holnap 4 ismerőse ünnepel!"). Each day gets room for
// its count first, then, the nearest first, for naming one of its people; the rest is shared
// between the days.
std::string BalloonLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                         std::size_t limitUnits);

// The same lines for the tip, within its own limit.
std::string TipLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                      std::size_t limitUnits);

}  // namespace kurdop::people
