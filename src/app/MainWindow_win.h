#pragma once
// The hidden main window: the start-up object. It owns the tray icon, the tray menu and the
// 1.5-second timer; copies of the program find each other by its class and title, and closing
// it is how the program ends.

#include <windows.h>

#include <cstdint>
#include <string>

namespace kurdop::app {

// kept: the class and title by which copies of every release find each other ("-un", the setup).
inline constexpr const wchar_t* kMainWindowClass = L"Kurdop.frmMain";

// How long the load sequence took, in whole milliseconds (the about box shows it).
inline std::int64_t LoadTimeMs = 0;

// Creates the hidden window, runs the load sequence and records the program's folder and
// version. False when the window could not be made.
bool CreateMainWindow(HINSTANCE instance);

// Every way out of the program comes here: the icon leaves the tray, the menu is released and
// the program ends at once. It does not return.
[[noreturn]] void EndProgram();

}  // namespace kurdop::app
