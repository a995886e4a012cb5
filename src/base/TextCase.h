#pragma once
// Upper and lower case of letters beyond ASCII, without the C library's locale machinery.

#include <string>
#include <string_view>

namespace kurdop {

// Proper case: the first letter of every word upper case, every other letter lower case; words
// are separated by blank, tab, CR, LF and NUL. Knows the Latin (accented letters of Hungarian
// and the other European languages), Greek and Cyrillic letters; others are left as they are.
std::string ProperCase(std::string_view utf8);

// Every letter in lower case, by the same letter table.
std::u16string LowerCase(std::u16string_view text);

}  // namespace kurdop
