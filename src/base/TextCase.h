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

// Whether the unit is a combining mark (an accent written after its letter): the combining
// diacritical marks U+0300-U+036F and their supplements and extensions. A text is never cut
// before one, which would take the accent off its letter.
bool IsCombiningMark(char16_t unit);

// The text with each Latin letter and its combining accents written as the one letter that holds
// them, where there is one ("O" and U+0308 is "Ö", "o" and U+030B "ő", "u", U+0308 and U+0301
// "ǘ"), as Unicode composes them; other marks and letters stay as they are. Phones, Macs and web
// forms write accents either way, and a reader sees no difference.
std::u16string ComposedAccents(std::u16string_view text);

}  // namespace kurdop
