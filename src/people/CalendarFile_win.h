#pragma once
// The calendar file of all name days, the observances and the user's people, saved where the
// user says ("Naptárba…" in "Ismerőseim", and the -ics switch).

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/WholeFile.h"
#include "people/People.h"

namespace kurdop::people {

// Writes the calendar file (with these people) whole in the file's place, or leaves an old file of that name as it
// was: the error, and whether there was an old file.
struct CalendarFileWriteResult {
    kurdop::FileError error;
    bool hadOldFile;
};
CalendarFileWriteResult WriteCalendarFile(const std::wstring& path, const std::vector<Person>& people);

// Asks where to save it (the system's save dialog, owned by `owner`), writes it and says in a
// box titled `title` whether it was written.
void SaveCalendarFileAs(HWND owner, std::string_view title, const std::vector<Person>& people);

}  // namespace kurdop::people
