#pragma once
// Texts in Hungarian alphabetical order, as a reader looks names up in a list: a/á, e/é, i/í,
// o/ó, u/ú, ö/ő and ü/ű are one letter each at first, ö after o and ü after u; cs, dz, dzs, gy,
// ly, ny, sz, ty and zs are letters of their own, after c, d, g, l, n, s, t and z, and a doubled
// one is two of them ("ssz" is sz sz, "ggy" gy gy). Only where two texts are alike so far does
// the accent count (the short vowel first: "Lorant" before "Loránt"), then the letter case (the
// small letter first). A blank comes before any letter, so a text is sorted word by word ("Kati
// néni" before "Katica"); punctuation and digits come before the letters, other scripts after.

#include <string>
#include <string_view>

namespace kurdop {

// The key of a UTF-8 text: texts are in Hungarian order when their keys are in order (<). The
// blanks around the text do not count.
std::u32string HungarianSortKey(std::string_view utf8);

// Whether a comes before b in Hungarian order.
bool HungarianBefore(std::string_view a, std::string_view b);

}  // namespace kurdop
