#pragma once
// "Köszöntés": the wish for a person's next day, edited, then mailed or copied.

#include <windows.h>

#include "people/People.h"

namespace kurdop::dialogs {

// Shows the greeting window for the person over `owner` and returns once it is closed.
void ShowGreetingDialog(HWND owner, const people::Person& person);

}  // namespace kurdop::dialogs
