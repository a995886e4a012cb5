// A case a user met on 24 November, shared by the tests of the people's lines: five people today
// (two name days, a name day with a 7th birthday, a 35th and a 50th birthday), four name days
// tomorrow. The tip named none of tomorrow's four with 31 of its 127 units free, and the day
// balloon left out both birthdays and tomorrow's four without a word.
#pragma once

#include <vector>

#include "base/Date.h"
#include "people/People.h"

namespace kurdop::people {

inline const std::vector<Person> kRealCase{
    {"Emma", "Emi", {{11, 24}}},
    {"Hanna", "Hanna", {{11, 24}}},
    {"Emma", "Pötyike", {{11, 24}}, "", Birthday{11, 24, 2018}},
    {"Zoltán", "Zoli", {{3, 8}, {6, 23}}, "", Birthday{11, 24, 1990}},
    {"Gábor", "Gábor bácsi", {{3, 24}}, "", Birthday{11, 24, 1975}},
    {"Katalin", "Kati néni", {{4, 30}, {11, 25}}},
    {"Katalin", "Katica", {{4, 30}, {11, 25}}},
    {"Katinka", "Kata", {{11, 25}}},
    {"Katalin", "Kató mama", {{4, 30}, {11, 25}}},
};
inline constexpr DateTime kNov24{2025, 11, 24};

}  // namespace kurdop::people
