#pragma once
// The hidden main window. Copies of the program find each other by its class and title;
// closing it is how the program ends.

#include <windows.h>

namespace frmMain {

inline constexpr const wchar_t* kWindowClass = L"Kurdop.frmMain";

// Creates the hidden window and runs the load sequence. Returns false when the window could
// not be made.
bool Form_Initialize(HINSTANCE instance);

HWND Handle();

// Every way out of the program comes here; it does not return.
[[noreturn]] void Unload();

}  // namespace frmMain
