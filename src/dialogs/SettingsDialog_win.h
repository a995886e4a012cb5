#pragma once
// The settings dialog: start with Windows for this user or for all users, and the shell's
// balloon tips switched on.

#include <windows.h>

namespace kurdop::dialogs {

// Loads and shows the dialog, or brings the open one forward.
void ShowSettingsDialog();

}  // namespace kurdop::dialogs
