#pragma once
// The main window's tray menu: the menu object with its image list. Each function reports its
// own failures through ReportError with its location text.

#include <windows.h>

namespace kurdop::app {

// Shows the menu at the mouse cursor; the chosen command runs through the Click handler.
void ShowTrayMenu();

// Builds the tray menu: the object, its pictures, headings on, and the ten items.
void BuildTrayMenu(HWND owner, HINSTANCE instance);

// Releases the menu object (at shutdown).
void ReleaseTrayMenu();

// The main window passes WM_MEASUREITEM and WM_DRAWITEM here for the menu's pictures.
bool HandleTrayMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace kurdop::app
