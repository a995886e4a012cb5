#pragma once
// What the end-to-end tests use to drive kurdop.exe: start it, find its windows and boxes,
// read them, press their buttons, and take screenshots.

#include <windows.h>

#include <oleacc.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A started copy of kurdop.exe. The destructor kills it if it is still running.
class Program {
public:
    // Starts kurdop.exe with the argument text and extra environment variables (added to, or
    // replacing, the driver's own). The program gets no standard handles of ours.
    explicit Program(const std::wstring& arguments, const std::map<std::wstring, std::wstring>& env = {},
                     const std::wstring& exe = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    DWORD Pid() const { return info_.dwProcessId; }
    bool Running() const;
    // Waits (pumping the driver's messages) until the program ends; false on time-out.
    bool WaitExit(std::chrono::milliseconds timeout) const;
    DWORD ExitCode() const;
    // "running" or "ended with exit code 0x…", for failure messages.
    std::string State() const;

private:
    PROCESS_INFORMATION info_{};
};

struct WindowInfo {
    HWND handle = nullptr;
    std::wstring className;
    std::wstring title;
    DWORD pid = 0;
    bool visible = false;
};

// All top-level windows, hidden ones included.
std::vector<WindowInfo> TopLevelWindows();

// Waits (pumping messages) until a top-level window of the process matches; nullptr on time-out,
// when the process's windows are listed on stderr unless reportMiss is false.
HWND WaitForWindow(DWORD pid, const std::function<bool(const WindowInfo&)>& match, std::chrono::milliseconds timeout,
                   bool reportMiss = true);

// A message box of the process with this title.
HWND WaitForBox(DWORD pid, const std::wstring& title, std::chrono::milliseconds timeout);

// The text of a message box (its static control 0xFFFF).
std::wstring BoxText(HWND box);
// A window's text, however long, as WM_GETTEXT gives it (another process's window too).
std::wstring WindowText(HWND window);
// A list box's line.
std::wstring ListBoxLine(HWND list, int index);

// A message box of the process (a box with a text of its own) other than `besides`: the boxes
// over a dialog carry the dialog's title.
HWND WaitForBoxOver(DWORD pid, HWND besides, std::chrono::milliseconds timeout);

// A box counts as closed when it is gone or hidden: without a window manager Wine keeps a
// closed window hidden for a moment before it destroys it.
bool IsOpen(HWND window);

// Presses the box's OK button the way a click does.
void PressOk(HWND box);

// Pumps the driver's own messages for a while.
void Pump(std::chrono::milliseconds duration);

// Saves the screen as build/artifacts/<name>.bmp (scripts/test turns it into PNG); the name is
// plain ASCII.
void Screenshot(const std::string& name);

// The program's settings key and the system's start list (of the user or of the machine).
inline constexpr const wchar_t* kSettingsKey = L"Software\\VB and VBA Program Settings\\Tolmavik & Co.\\Kurdop";
inline constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// A text value (an empty name: the key's default value); an empty value removes it.
void SetRegValue(HKEY root, const std::wstring& keyPath, const std::wstring& name, const std::wstring& value);
// Both start lists without an entry of the program.
void ClearStartLists();
// Presses "Ok" in the settings dialog of the copy and returns the text of the warning box that
// saving shows ("" when the dialog closes without one), after closing the box.
std::wstring SaveSettingsAndReadWarning(DWORD pid, HWND dialog);
// The same under HKEY_CURRENT_USER.
void SetUserValue(const std::wstring& keyPath, const std::wstring& name, const std::wstring& value);

// A registry value as text: a text as it is, a number as "dword:N", "<none>" when missing.
std::wstring RegValue(HKEY root, const wchar_t* path, const wchar_t* name);

// The program's settings store (same Wine prefix, so the same registry).
void SetSetting(const std::wstring& key, const std::wstring& value);
void DeleteSetting(const std::wstring& key);
// The value as RegValue reads it: "<none>" when it is missing.
std::wstring Setting(const std::wstring& key);
// The names of the settings values that hold the user's people ("Ismeros001"…, in any letter case,
// as the registry compares names).
std::vector<std::wstring> PeopleValueNames();
// The stored people's values, in the order of their value names.
std::vector<std::wstring> StoredPeopleValues();
// Deletes every stored person.
void ClearPeople();

// The start-list value the program and its setup program write for a program file: the path in
// lower case, in quotation marks.
std::wstring StartListValue(std::wstring path);

// A file's whole content, or "" when it cannot be read.
std::string ReadFileText(const std::wstring& path);
// The balloons a test build wrote to its KURDOP_BALLOON_LOG, each text in its order.
std::vector<std::string> LoggedBalloons(const std::wstring& log);
// Writes the file anew with exactly this text; false when it could not.
bool WriteWhole(const std::wstring& path, const std::string& text);
// The names of the files and folders in a folder.
std::set<std::wstring> FilesIn(const std::wstring& folder);

// The screen's dots per inch.
int ScreenDpi();

// Chooses a line of a dialog's combo box as the user's choice: the selection and the box's
// notification to the dialog.
void ChooseLine(HWND dialog, int id, int index);

// The driver's own environment variable, or the empty text.
std::wstring Env(const wchar_t* name);

// Pumps until the condition holds; false after the time-out.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// Real input through the system's input queue (SendInput), as a user gives it.
void MovePointer(int screenX, int screenY);
void MouseButton(bool down, bool right);
// The same at a point of the screen, the move and the button in one input. A press waiting for
// the pointer can go astray under Wine: each move makes the X server move its pointer too, and
// the program's window hears of those moves late when the machine is busy, the pointer going
// back for a moment to where it was before (as long as 200 ms and more after the system showed
// it at its new place). A press that carries its point goes down there whatever came before it.
void MouseButtonAt(POINT screen, bool down, bool right);
// A double click of the left button at a point of the screen, handled by the program under it.
void DoubleClickAt(POINT screen);
void ClickAt(HWND window, int clientX, int clientY);
void PressKey(WORD vk, bool alt = false);
// One key going down or up, nothing more (no pumping: a caller can send a keyboard's repeats).
void SendKey(WORD vk, bool down);
// The pointer moved to a point and left there until the system reports it there.
void PointerTo(POINT p);
// A left press at one point of the screen, moved to another and released there.
void PressAndSlide(POINT from, POINT to);
// The centre of a window, in screen coordinates.
POINT CentreOf(HWND window);
// The window that has the keyboard focus in the dialog's thread.
HWND FocusIn(HWND dialog);
// Gives a control of the dialog the focus, as Tab would, and waits until it has it.
void FocusOn(HWND dialog, int id);
// The check state of a button of the dialog, and a click on it (BM_CLICK, sent: the click has
// been handled when it returns).
LRESULT Checked(HWND dialog, int id);
void Click(HWND dialog, int id);
// How many times the mail program (or, with ".browser", the browser) was started: the recorder
// script adds a line to its log at each start.
std::wstring StartLog(const std::wstring& suffix);
int Starts(const std::wstring& suffix);
// Types the text character by character, as a keyboard of any layout would.
void TypeText(const std::wstring& text);

// What the screen shows at a point of a window's client area.
COLORREF ScreenPixel(HWND window, int x, int y);
// How many pixels of the window's client area show exactly that colour.
int CountPixels(HWND window, COLORREF colour);

// The name a screen reader reads for the window (its accessible object's name).
std::wstring AccessibleName(HWND window);

}  // namespace e2e
