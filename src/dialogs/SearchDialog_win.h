#pragma once
// The search dialog: the names of any date of this year, the meaning of any name.

#include <windows.h>

namespace kurdop::dialogs {

// Loads and shows the dialog, or brings the open one forward.
void ShowSearchDialog();

}  // namespace kurdop::dialogs
