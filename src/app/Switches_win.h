#pragma once
// The command-line switches at work: the announcement box, the help box and the "-un" sweep.

#include <windows.h>

#include <string>

namespace kurdop::app {

// "-ics FILE": writes the calendar file (a box says why it could not) and answers true; any
// other command line is left alone (false). The program ends after it, before the tray icon and
// the menu are made.
bool WriteCalendarFileIfAsked(const std::string& text);

// Acts on the argument text of the command line ("-ics" is WriteCalendarFileIfAsked's). Returns when start-up is to go on;
// "-nev", "-?" and "-un" end the program instead.
void ActOnSwitches(HWND mainWindow, const std::string& text);

}  // namespace kurdop::app
