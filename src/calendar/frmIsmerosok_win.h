#pragma once
// "Ismerőseim": the user's people, whose name days the program reminds of, and the calendar
// file of all name days.

#include <windows.h>

#include <string>

#include "common/WholeFile.h"

namespace frmIsmerosok {

// Loads and shows the dialog, or brings the open one forward.
void Show();

// Writes the calendar file (all name days, the observances, the user's people) whole in the
// file's place, or leaves an old file of that name as it was: the error, and whether there was
// an old file.
struct NaptarIras {
    kurdop::FileError error;
    bool hadOldFile;
};
NaptarIras NaptarIr(const std::wstring& path);

}  // namespace frmIsmerosok
