#pragma once
// The meanings of the names: by register position, and today's names in a box.

#include <cstdint>
#include <string>

#include "base/Date.h"

namespace kurdop::namedays {

// The meaning of the register entry at the position; the empty text outside 0–448 (the search
// dialog's list gives -1 when nothing is chosen).
std::string MeaningAt(std::int16_t index);

// The meaning of the first register entry with exactly this name, or the empty text.
std::string MeaningOf(std::string_view name);

// What the meanings box shows on a date: no box on a day without names (29 February);
// otherwise the names text as its title and, for one name, its meaning, for two names
// "név: jelentés" lines joined by CR LF in the order of the names text.
struct MeaningsBoxContent {
    bool shown = false;
    std::string title;
    std::string text;
};
MeaningsBoxContent MeaningsBoxOn(const DateTime& today);

}  // namespace kurdop::namedays
