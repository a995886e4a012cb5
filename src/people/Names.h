#pragma once
// Given names as the program knows and compares them: the name-day table's names and their days,
// and any other name as the user types it.

#include <string>
#include <string_view>
#include <vector>

namespace kurdop::people {

struct MonthDay {
    int month;
    int day;
    friend bool operator==(const MonthDay&, const MonthDay&) = default;
    friend auto operator<=>(const MonthDay&, const MonthDay&) = default;
};

// The days of the year whose names text holds the name, in calendar order (none for a name the
// table does not have).
std::vector<MonthDay> DaysOfName(std::string_view name);

// Names as Hungarian readers compare them: letter case does not count, accents do ("hanna" is
// "Hanna", "Agnes" is not "Ágnes").
bool SameName(std::string_view a, std::string_view b);
// Whether the name is one of the register's, in any letter case.
bool InRegister(std::string_view name);
// The name as it is kept: without blanks around it, in the register's spelling where it is one
// ("ágnes" → "Ágnes"), else with its first letter upper case ("hanna" → "Hanna").
std::string KeptName(std::string_view typed);
// The register's name that the typed one matches but for its accents ("Agnes" → "Ágnes",
// "eva" → "Éva"), offered to the user; empty when the typed name is the register's itself or
// matches none.
std::string AccentedRegisterName(std::string_view typed);

}  // namespace kurdop::people
