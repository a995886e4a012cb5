#pragma once
// "Ismerőseim": the user's people, whose name days the program reminds of, and the calendar
// file of all name days.

#include <windows.h>

#include <string>

namespace frmIsmerosok {

// Loads and shows the dialog, or brings the open one forward.
void Show();

// Writes the calendar file (all name days, the observances, the user's people); false when the
// file cannot be written.
bool NaptarIr(const std::wstring& path);

}  // namespace frmIsmerosok
