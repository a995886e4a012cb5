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

// What a typed name is. Every place a name comes in (the people dialog's field, an imported
// contact, a stored value, the duplicate check) reads it this one way: without the blanks around
// it, letter case aside, accents counting ("Agnes" is not "Ágnes", but the register's name is
// found for it so that it can be offered).
enum class NameKind {
    None,            // nothing but blanks
    Register,        // a name of the register: `name` is the register's spelling, `days` its days
    WithoutAccents,  // the register's `registerName` but for its accents: `name` is the typed
                     // spelling as it would be kept as a name of the user's own, `days` the
                     // register name's days (what taking the register's spelling would give)
    Own,             // any other name: `name` as it is kept (its first letter upper case), no days
};
struct TypedName {
    NameKind kind = NameKind::None;
    std::string name;
    std::string registerName;    // WithoutAccents only
    std::vector<MonthDay> days;  // calendar order
    friend bool operator==(const TypedName&, const TypedName&) = default;
};
TypedName ReadTypedName(std::string_view typed);

// The text without the blanks around it: ASCII blanks and line ends, and the no-break spaces that
// a text copied from a web page or a document carries. Names and forms of address are compared
// so; what the user typed is kept as typed.
std::string_view WithoutBlanksAround(std::string_view text);

// The days of the year whose names text holds the name, in calendar order (none for a name the
// table does not have); the name as ReadTypedName reads it ("katalin " has Katalin's days).
std::vector<MonthDay> DaysOfName(std::string_view name);

// The name as names are compared with their accents aside: trimmed, lower case, without accents
// ("Kovács" and " kovacs" give "kovacs").
std::u16string PlainName(std::string_view name);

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
