#pragma once
// The title line of the name-day balloons.

#include <string>
#include <string_view>

#include "common/Date.h"

namespace kurdop {

// Proper case: the first letter of every word upper case, every other letter lower case; words
// are separated by blank, tab, CR, LF and NUL. Knows the Latin (accented letters of Hungarian
// and the other European languages), Greek and Cyrillic letters; others are left as they are.
std::string ProperCase(std::string_view utf8);

// Every letter in lower case, by the same letter table.
std::u16string LowerCase(std::u16string_view text);

// "Kurdop 3.6 - " + "<Month> <day>. (" + "<Weekday>" + ")", the names given in the user's
// language and put into proper case. The version is fixed text of the title.
std::string CimSor(const DateTime& date, std::string_view monthName, std::string_view weekdayName);

}  // namespace kurdop
