#pragma once
// Waiting for the program, not for time. The test build answers registered messages: the ticks its
// main window's timer (every 1.5 s) has handled, a timer message of its own asked for, the links
// its dialogs have started, a menu command run without the menu, its clock set to a moment. A test
// that shows that nothing happens after what it did waits until the program has handled it (the
// timer message asked for), one that shows that nothing happens over time counts the program's
// own ticks, and one that opens a dialog whose subject is not the tray opens it by its command.
// The shipped program answers none of these.

#include <windows.h>

#include <chrono>
#include <functional>
#include <set>
#include <string_view>

#include "Harness.h"
#include "base/Date.h"

namespace e2e {

// Whether the main window is the test build's, which answers a test's questions (the shipped
// program answers none; a copy that hangs answers nothing).
bool IsTestBuild(HWND main);

// The ticks of its timer the test build's main window has handled so far; -1 when it does not
// answer (the shipped program, or a copy that hangs).
int Ticks(HWND main);

// Waits until the test build has handled `count` more ticks than it had when called; false after
// the time-out. For a test whose subject is time passing: midnight, a time-out, a failing timer.
bool WaitForTicks(HWND main, int count, std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Waits until the test build has handled everything queued for it when called: it is asked for a
// timer message of its own, and a timer's message is the last a window gets, once no key, click,
// posted message or repaint waits before it. Whatever those made (a changed value, a closed
// dialog, a box) is there by then; a box made by them may still be hidden (a box shows when its
// own loop first finds the queue empty), so a test looking for one counts hidden ones too
// (BoxWindows). False when the program does not answer within the time-out.
bool WaitForProgram(HWND main, std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Waits until the test build has handled its `tick`th tick; false after the time-out.
bool WaitForTick(HWND main, int tick, std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Sets the test build's clock to the moment; it runs on from there. The ticks handled until then,
// so that the next tick is known to read the new time; -1 when the program did not take it.
int SetProgramClock(HWND main, const kurdop::DateTime& moment);

// How many times the test build's dialogs have started a link (the mail program or the browser
// asked for), whether or not the shell found a program for it.
int LinksStarted(HWND main);

// Runs the tray menu's command of this caption as the test build takes it, without the menu, once
// the program has handled what it was given before.
void RunCommand(HWND main, std::string_view caption);

// Opens a dialog by its command: the dialog (titled as the menu row) once it shows and, within a
// short while, is in front; nullptr when it does not come.
HWND OpenByCommand(DWORD pid, HWND main, std::string_view caption);

// Wine's shell never says that the day balloon has gone: the test says it, and waits until the
// test build has taken it (a click on the icon given at once would otherwise overtake it: the
// shell's word of a click is sent, this is posted). The program takes it after its start, which
// shows the balloon, so that the hold is gone for good. False where the program does not say that
// it has taken it (the shipped program).
bool SayDayBalloonGone(HWND main);

// The main window of the running copy that a window of it belongs to; nullptr when the window
// belongs to no copy of the program.
HWND MainWindowOf(HWND window);

// Waits until the program that `receiver` (the window that had the keyboard, or that was under the
// pointer, as input was given) belongs to has handled what it was given: the input is handled, and
// whatever it made is there (a box made by it may still be hidden: see WaitForProgram). The
// driver's own windows: its queue emptied (SettleDriver). Where the input went to no copy's window
// (between a box that closed and its dialog; the task bar), every running copy of the test build.
// False where the program does not answer (the shipped program answers none, a hung copy nothing):
// the caller waits for what the input should bring.
bool InputHandled(HWND receiver);

// Waits until the window shows on the screen as its program has drawn it: the test build has
// handled what was queued (its repaints among it), and two pictures of the window in a row are
// alike. For a screenshot or a look at the pixels of a whole window; false after the time-out.
bool WaitForSteadyPicture(HWND main, HWND window, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A top-level window of the process that matches, looked for as often as the driver's own loop
// turns (WaitForWindow looks every 50 ms); nullptr after the time-out.
HWND WaitForMatch(DWORD pid, const std::function<bool(const WindowInfo&)>& match,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10));
// The process's visible box or dialog with this title; its open popup menu.
HWND WaitForTitled(DWORD pid, const std::wstring& title, std::chrono::milliseconds timeout = std::chrono::seconds(10));
HWND WaitForPopupMenu(DWORD pid, std::chrono::milliseconds timeout = std::chrono::seconds(5));

// The message boxes and dialogs (class "#32770") of the process, hidden ones too: a box just made
// shows only when its own loop first waits, and one just closed stays hidden for a moment.
std::set<HWND> BoxWindows(DWORD pid);

// Waits until a copy started after "Verzio" was deleted from the settings has gone through its
// start: the program writes the value once its start is done, not while a box of the start (the
// first-run question, the announcement) is open. False after the time-out.
bool WaitForStartDone(std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Pumps the driver's own messages until its queue is empty: its own windows have handled what was
// asked of them (and what other programs posted to them), painted, and handed their picture to
// the screen while the driver waited. False when the queue does not empty within the time-out.
bool SettleDriver(std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Waits until the program's icon shows in the tray (or, with `shown` false, shows no more).
bool WaitForIcon(bool shown, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Whether the icon shows once the task bar has drawn what it was given: two pictures of it in a
// row alike. For a test that shows that the icon is not there.
bool IconShowsNow();

}  // namespace e2e
