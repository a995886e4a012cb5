#pragma once
// What the controls and dialogs ask of the system: the common controls library (loaded the
// first time a dialog needs it, so that a start that opens none does not pay for it), the
// screen's dots per inch, the system colours and high contrast.

#include <windows.h>

#include "controls/Colour.h"

namespace kurdop {

// Loads version 6 of the common controls (the manifest asks for it) and registers its classes.
// Later calls do nothing.
void CommonControls();

// Some mail programs and browsers that the shell starts need COM on the calling thread. It is
// started the first time a link is opened, not at start-up: the library is large.
void EnsureCom();

// The dots per inch of the window's monitor (of the system before Windows 10).
int WindowDpi(HWND window);

// The colour as a COLORREF: a system colour is looked up.
COLORREF Resolve(Colour c);
// The system's high-contrast mode is on.
bool HighContrast();

// A function of a loaded library as its own type, or nullptr. Functions that older systems lack
// are looked up, not linked, so that the program still starts there.
template <class F>
F Function(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace kurdop
