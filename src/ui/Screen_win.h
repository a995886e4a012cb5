#pragma once
// What the controls and dialogs ask of the screen: the common controls library (loaded the
// first time a dialog needs it, so that a start that opens none does not pay for it), the
// system colours and high contrast.

#include <windows.h>

#include "ui/Colour.h"

namespace kurdop::ui {

// Loads version 6 of the common controls (the manifest asks for it) and registers its classes.
// Later calls do nothing.
void CommonControls();
// The colour as a COLORREF: a system colour is looked up.
COLORREF Resolve(Colour c);
// The system's high-contrast mode is on.
bool HighContrast();

}  // namespace kurdop::ui
