#pragma once
// The command-line switches at work: the announcement box, the help box and the "-un" sweep.

#include <windows.h>

#include <string>

namespace kurdop::app {

// Acts on the argument text of the command line. Returns when start-up is to go on;
// "-nev", "-?" and "-un" end the program instead.
void ActOnSwitches(HWND mainWindow, const std::string& text);

}  // namespace kurdop::app
