#pragma once
// What the end-to-end tests of "Ismerőseim" share: keys given as a user gives them and waited for
// until the copy that has the keyboard has handled them (not for a while), the dialog's list and
// fields read and worked as a user works them in any running copy, the boxes it shows over them,
// and the fixture of one copy of the test build with the dialog opened by its command.

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Harness.h"
#include "TestBuild.h"
#include "Waits.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {

bool StartsWith(const std::wstring& text, const std::wstring& start);
// Values for a failure message, each followed by "; ".
std::string Joined(const std::vector<std::wstring>& values);

// A key pressed and released (with Alt held around it for an access key), and waited for until
// the copy that has the keyboard has handled it.
void Press(WORD vk, bool alt = false);
// The same key pressed that many times, one after the other, then waited for.
void Presses(WORD vk, int times);
// Text typed character by character as a keyboard of any layout gives it, then waited for.
void Type(const std::wstring& text);
// A key held down: its first press and the keyboard's repeats (key-downs without a release), each
// handled before the next as on a machine that keeps up, `between` called after each; then
// released, and that handled too.
void Hold(WORD vk, int keyDowns, const std::function<void()>& between = {});

// The copy's clock set to the moment as a user sets the system's clock: the test build takes the
// moment, and every window of the copy is told that the time changed (a window that shows today
// sets its timer for the new midnight then). False when the copy did not take it.
bool ClockSetTo(HWND main, const kurdop::DateTime& moment);

// The pointer rested on the window's title bar, where no drop-down list of it opens: a list that
// opens under the pointer takes the line under it as its choice, and Enter would take that line.
void PointerOffTheLists(HWND window);

// Once the copy of that main window has handled what it was given: a box or dialog it has made
// since `before` (its BoxWindows then), shown or about to show; nullptr when none.
HWND BoxMadeSince(HWND main, const std::set<HWND>& before);

// The people dialog's list and fields in a running copy, read and worked as a user works them.
class PeopleHands {
public:
    explicit PeopleHands(HWND dialog);

    HWND Dialog() const { return dialog_; }
    HWND Main() const { return main_; }
    DWORD Pid() const { return pid_; }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    int Lines() const;
    int ChosenLine() const;
    // The list's line that starts so, or -1.
    int LineOf(const std::wstring& start) const;
    std::wstring Name() const { return WindowText(Item(kurdop::dialogs::kPeopleName)); }
    std::wstring Address() const { return WindowText(Item(kurdop::dialogs::kPeopleFormOfAddress)); }
    // The register's days as the list shows them: its lines, each with "+" when ticked; none when
    // the list is hidden (a name outside the register).
    std::vector<std::wstring> Days() const;
    // Whether the field has the keyboard focus (the name's box types in an edit window of its own).
    bool Focused(int id) const;

    // A left click on the list's line that starts so, the press and the release carrying their
    // point, each click a little beside the last (two on one spot in a moment are a double click,
    // which chooses nothing new); false when there is no such line. What the click brings is left
    // to the caller.
    bool ClickLine(const std::wstring& start);
    // The same, waited for until the line is chosen and the person's buttons are enabled.
    bool ChooseLine(const std::wstring& start);

    // The copy has handled what it was given.
    bool Handled() const { return WaitForProgram(main_); }
    // A message box of the copy showing (over the dialog), waited for; nullptr after the time-out.
    HWND BoxOver(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // The copy's boxes and dialogs now, shown or not: what a later look compares with.
    std::set<HWND> Boxes() const { return BoxWindows(pid_); }
    // Once the copy has handled what it was given: a box or dialog it has made since `before`
    // (shown, or about to show), or nullptr.
    HWND BoxSince(const std::set<HWND>& before) const;
    // The box answered with a button (posted, as a click gives it), waited for until it has gone:
    // its text, "" when there was no box.
    std::wstring Answer(HWND box, UINT button) const;

private:
    HWND dialog_;
    DWORD pid_ = 0;
    HWND main_ = nullptr;
    int shift_ = 0;
};

// One copy of the test build with "Ismerőseim" open (StartAt, then Open), and the files a test
// writes removed after it.
class PeopleTest : public PeopleDialogTest {
protected:
    void TearDown() override;

    // "Ismerőseim" opened by the test build's command: dialog_ and Hands() work it. False (with a
    // failure) when it does not come.
    bool Open();
    PeopleHands& Hands() { return *hands_; }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    // The copy's boxes and dialogs now, and a box it has made since then (see BoxMadeSince).
    std::set<HWND> Boxes() const { return BoxWindows(program_->Pid()); }
    HWND BoxSince(const std::set<HWND>& before) const { return BoxMadeSince(main_, before); }

    // The list's line that starts so chosen by a click as a hand gives it (PeopleHands::ChooseLine),
    // the copy's boxes noted first: what the test does next is to bring none (NoBoxSinceChosen).
    bool Choose(const std::wstring& start);
    // Once the program has handled what it was given: no box has come since the last Choose (one
    // that came is a failure, and is answered Mégse).
    void NoBoxSinceChosen(const std::string& what);

    // Name and form of address typed as a user types them, each field reached by its access key;
    // the name completes from the register.
    static void TypePerson(const std::wstring& name, const std::wstring& address);

    // A file of these bytes in the temporary folder, removed after the test.
    std::wstring File(const wchar_t* name, const std::string& bytes);
    // "Importálás…" by its access key, its file chosen in the system's open dialog: the import
    // list once it is in front and has handled its start, or nullptr.
    HWND ImportList(const std::wstring& file);

    HWND dialog_ = nullptr;
    std::vector<std::wstring> files_;

private:
    std::set<HWND> chosenAt_;
    std::unique_ptr<PeopleHands> hands_;
};

}  // namespace e2e
