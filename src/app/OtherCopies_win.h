#pragma once
// Closing the other running copies ("-un") and the announcement box's auto-close.

#include <windows.h>

#include <string_view>

namespace kurdop::app {

// Sends the close message to the main window (of that class) of every other running copy of the
// program whose title contains the text, and waits for each to handle it (a copy that does not
// answer within five seconds, or hangs, is passed over).
void CloseOtherCopies(std::wstring_view mainWindowClass, std::string_view text);

// The auto-close timer's procedure: closes this process's announcement box, if still open.
void CALLBACK CloseAnnouncementBoxProc(HWND window, UINT message, UINT_PTR id, DWORD time);

}  // namespace kurdop::app
