#pragma once
// What the dialogs are given: the user's people from the settings store, and the start lists
// and "Auto" from the registry. The dialogs read and write no store themselves.

#include "dialogs/PeopleDialog_win.h"
#include "dialogs/SettingsDialog_win.h"

namespace kurdop::app {

dialogs::PeopleStoreLink PeopleStore();
dialogs::SettingsDialogLink StartListsAndAuto();

}  // namespace kurdop::app
