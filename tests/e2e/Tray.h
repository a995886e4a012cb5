#pragma once
// The tray as a user meets it in Wine's virtual desktop: the icon at the right end of the task
// bar, real mouse clicks on it, the popup menu and its items.

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace e2e {

// The hidden main window's title, by which the tests find a running copy.
inline const std::wstring kMainTitle = L"Kurdop 3.6 R7K SE";

// The copy's main window once it is made, or nullptr after the time-out.
HWND WaitForMainWindow(DWORD pid, std::chrono::milliseconds timeout = std::chrono::seconds(20));

// How many red tray icons stand at the right end of the task bar (Kurdop's is the only red one).
int TrayIconCount();

// A real click (through the input queue) at the tray icon; the test runs one copy at a time,
// so the icon is the last one of the task bar.
void ClickTrayIcon(bool right);

// The program's open popup menu, or nullptr after the time-out.
HWND WaitForMenu(DWORD pid, std::chrono::milliseconds timeout);

// Chooses an item of the open menu from the keyboard, as a user would: Down pressed that many
// times (Up for a negative count) from no selection, then Enter. Separators are skipped.
void ChooseMenuItem(int downs);

// From the program's own menu table: the Down presses that reach a command from no selection
// (the heading counts, separators do not), and the command's number.
int MenuDowns(std::string_view caption);
int MenuNumber(std::string_view caption);

// Chooses a menu row as a user does: a right click on the icon, then the row of that caption
// chosen from the keyboard; false when the menu does not come.
bool ChooseFromTrayMenu(DWORD pid, std::string_view caption);

// Opens a dialog the same way. The dialog's title is the row's caption; nullptr when it does not
// come.
HWND OpenFromTrayMenu(DWORD pid, std::string_view caption);

// The icon's tip as the shell shows it to a user who points at the icon (the test runs one copy at
// a time), read from the tip's window once it shows; "" when it does not show in time.
std::wstring ReadTrayTip(std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Sends a tray notification code as the shell would (Wine sends no balloon notifications).
void PostTrayNotification(HWND mainWindow, UINT code);

// Points Wine's mail-program list at the recorder script, or removes it again.
void RecordMail(bool on);
// The link that reached the mail program, or "" after the time-out.
std::string WaitForMailLink(std::chrono::milliseconds timeout);

// Points Wine's browser list at the recorder script, or removes it again.
void RecordBrowser(bool on);
// The address that reached the browser, or "" after the time-out.
std::string WaitForBrowserLink(std::chrono::milliseconds timeout);

// HKCU\Software\Wine\AppDefaults\kurdop.exe\Version ("winxp", "vista"); empty removes it.
void WindowsVersionForKurdop(const std::wstring& version);

}  // namespace e2e
