#pragma once
// Today's names with their meanings in a message box.

#include "base/Date.h"

namespace kurdop::app {

// Shows the box for today (none on 29 February), waits until the user closes it, and clears
// both balloon flags in every case.
void ShowMeaningsBox();
void ShowMeaningsBox(const kurdop::DateTime& today);

}  // namespace kurdop::app
