#pragma once
// The command-line switches at work: the announcement box, the help box and the "-un" sweep.

#include <windows.h>

#include <string>
#include <string_view>

namespace kurdop::app {

// "-ics FILE": writes the calendar file (a box says why it could not) and answers true; any
// other command line is left alone (false). The program ends after it, before the tray icon and
// the menu are made.
bool WriteCalendarFileIfAsked(const std::string& text);

enum class AfterSwitches { GoOn, End };

// Acts on the argument text of the command line ("-ics" is WriteCalendarFileIfAsked's): whether
// start-up goes on, or the program is to end ("-nev", "-?" and "-un", once their work is done).
// The main window's class names the other copies that "-un" closes; the announcement box's
// timer runs on the main window.
AfterSwitches ActOnSwitches(HWND mainWindow, std::wstring_view mainWindowClass, const std::string& text);

}  // namespace kurdop::app
