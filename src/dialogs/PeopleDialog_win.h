#pragma once
// "Ismerőseim": the user's people, whose name days the program reminds of.

namespace kurdop::dialogs {

// Loads and shows the dialog, or brings the open one forward.
void ShowPeopleDialog();

}  // namespace kurdop::dialogs
