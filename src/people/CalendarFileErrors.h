#pragma once
// What the user is told when the calendar file cannot be written: why, where that is known, and
// that an earlier file of that name is still whole (the file is replaced whole or not at all).

#include <string>
#include <string_view>

#include "base/WholeFile.h"

namespace kurdop::people {

// The box of "Naptárba…" (no file name) or of the switch "-ics FILE" (the file's name on a line
// of its own).
std::string CalendarFileErrorText(FileError error, bool hadOldFile, std::string_view fileName = {});

}  // namespace kurdop::people
