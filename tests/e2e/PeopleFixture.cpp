/*
 * Gives the people tests their keyboard and mouse helpers. PeopleHands wraps an open people dialog
 * together with its process and main window: it reads the people and days lists, clicks lines, and
 * answers the boxes shown over the dialog. PeopleTest opens the dialog by command and records
 * which boxes were open when a line was chosen, so that new boxes can be found later. It also
 * writes temporary files and deletes them in TearDown.
 */
#include "PeopleFixture.h"

#include <gtest/gtest.h>

#include "ImportFiles.h"
#include "base/win/Wide.h"

using namespace kurdop::dialogs;

namespace e2e {
namespace {

// Only the virtual key is given, with no scan code or character.
INPUT KeyInput(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Sends the inputs in one go: they reach the copy's queue in their order, and each goes to the
// window that has the focus when the copy takes it, as a fast typist's keys do.
void Send(std::vector<INPUT>& inputs) {
    if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

// Checks only the prefix, since rfind at position 0 can match nowhere else. An empty start matches
// every text.
bool StartsWith(const std::wstring& text, const std::wstring& start) { return text.rfind(start, 0) == 0; }

std::string Joined(const std::vector<std::wstring>& values) {
    std::string out;
    // Every value is followed by "; ", the last one too. An empty list gives "".
    for (const std::wstring& v : values) out += kurdop::win::Narrow(v) + "; ";
    return out;
}

void Press(WORD vk, bool alt) { PressKey(vk, alt); }

void Presses(WORD vk, int times) {
    // The receiver is taken before sending, so InputHandled waits on the window that was in front
    // when the keys went out.
    HWND receiver = GetForegroundWindow();
    std::vector<INPUT> keys;
    for (int i = 0; i < times; ++i) {
        // Each time adds a down and an up: 3 times gives six inputs. Zero or fewer sends nothing.
        keys.push_back(KeyInput(vk, false));
        keys.push_back(KeyInput(vk, true));
    }
    Send(keys);
    InputHandled(receiver);
}

void Type(const std::wstring& text) { TypeText(text); }

void Hold(WORD vk, int keyDowns, const std::function<void()>& between) {
    HWND receiver = GetForegroundWindow();
    // Each down is handled before between runs, and no up comes until the end, the way a held key
    // repeats. A single up closes the hold.
    for (int i = 0; i < keyDowns; ++i) {
        SendKey(vk, true);
        InputHandled(receiver);
        if (between) between();
    }
    SendKey(vk, false);
    InputHandled(receiver);
}

bool ClockSetTo(HWND main, const kurdop::DateTime& moment) {
    // A negative answer from SetProgramClock means the clock was not set. Otherwise each top-level
    // window of the process gets WM_TIMECHANGE, with up to 5 s for each, the way the system tells
    // windows about a time change.
    if (SetProgramClock(main, moment) < 0) return false;
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    for (const WindowInfo& w : TopLevelWindows()) {
        DWORD_PTR answer = 0;
        if (w.pid == pid) SendMessageTimeoutW(w.handle, WM_TIMECHANGE, 0, 0, SMTO_NORMAL, 5000, &answer);
    }
    return true;
}

void PointerOffTheLists(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // The point is a third of the way across the window, halfway down its caption bar: the frame
    // height plus half the caption height below the top.
    PointerTo({r.left + (r.right - r.left) / 3, r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2});
    if (HWND main = MainWindowOf(window)) WaitForProgram(main);
}

HWND BoxMadeSince(HWND main, const std::set<HWND>& before) {
    EXPECT_TRUE(WaitForProgram(main)) << "the program does not answer";
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    // Returns the first box not in before, or nullptr when there is none.
    for (HWND box : BoxWindows(pid)) {
        if (!before.count(box)) return box;
    }
    return nullptr;
}

PeopleHands::PeopleHands(HWND dialog) : dialog_(dialog) {
    GetWindowThreadProcessId(dialog, &pid_);
    main_ = MainWindowOf(dialog);
}

int PeopleHands::Lines() const { return static_cast<int>(SendMessageW(Item(kPeopleList), LB_GETCOUNT, 0, 0)); }

int PeopleHands::ChosenLine() const { return static_cast<int>(SendMessageW(Item(kPeopleList), LB_GETCURSEL, 0, 0)); }

int PeopleHands::LineOf(const std::wstring& start) const {
    for (int i = 0; i < Lines(); ++i) {
        if (StartsWith(ListBoxLine(Item(kPeopleList), i), start)) return i;
    }
    return -1;
}

std::vector<std::wstring> PeopleHands::Days() const {
    std::vector<std::wstring> days;
    HWND list = Item(kPeopleDays);
    if (!IsWindowVisible(list)) return days;
    for (int i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
        days.push_back(ListBoxLine(list, i) + (SendMessageW(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0 ? L"+" : L""));
    }
    return days;
}

bool PeopleHands::Focused(int id) const {
    HWND focus = FocusIn(dialog_);
    // The focus can be a child of the control, such as the edit field of a combo box.
    return focus == Item(id) || (focus && IsChild(Item(id), focus));
}

bool PeopleHands::ClickLine(const std::wstring& start) {
    const int line = LineOf(start);
    if (line < 0) return false;
    RECT r{};
    SendMessageW(Item(kPeopleList), LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&r));
    // The offset cycles 40, 80, 0, so clicks one after another land at different places on the
    // line.
    shift_ = (shift_ + 40) % 120;
    POINT p{r.left + 20 + shift_, (r.top + r.bottom) / 2};
    ClientToScreen(Item(kPeopleList), &p);
    MouseButtonAt(p, true, false);
    MouseButtonAt(p, false, false);
    return true;
}

bool PeopleHands::ChooseLine(const std::wstring& start) {
    const int line = LineOf(start);
    // The line number is taken before the click. Success needs both the selection and an enabled
    // Change button, each within 5 s.
    return ClickLine(start) && WaitUntil([&] { return ChosenLine() == line; }, 5s) &&
           WaitUntil([&] { return IsWindowEnabled(Item(kPeopleChange)) != FALSE; }, 5s);
}

HWND PeopleHands::BoxOver(std::chrono::milliseconds timeout) const {
    return WaitForBoxOver(pid_, dialog_, timeout);
}

HWND PeopleHands::BoxSince(const std::set<HWND>& before) const { return BoxMadeSince(main_, before); }

std::wstring PeopleHands::Answer(HWND box, UINT button) const {
    if (!box) return L"";
    const std::wstring text = BoxText(box);
    // The text is read before answering because the box may be gone afterwards. The button's ID
    // goes in wParam.
    PostMessageW(box, WM_COMMAND, button, 0);
    // A box just made and still hidden is no less answered: the answer is handled first.
    EXPECT_TRUE(Handled()) << "the program does not answer";
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s)) << "the box stays: " << kurdop::win::Narrow(text);
    return text;
}

void PeopleTest::TearDown() {
    PeopleDialogTest::TearDown();
    for (const std::wstring& f : files_) DeleteFileW(f.c_str());
}

bool PeopleTest::Open() {
    dialog_ = OpenPeopleByCommand();
    EXPECT_NE(dialog_, nullptr) << "Ismerőseim did not open: " << program_->State();
    if (!dialog_) return false;
    hands_ = std::make_unique<PeopleHands>(dialog_);
    return true;
}

bool PeopleTest::Choose(const std::wstring& start) {
    chosenAt_ = Boxes();
    // The boxes already open now are recorded, so that NoBoxSinceChosen counts only the ones that
    // come later.
    return Hands().ChooseLine(start);
}

void PeopleTest::NoBoxSinceChosen(const std::string& what) {
    HWND box = BoxSince(chosenAt_);
    EXPECT_EQ(box, nullptr) << what << ": " << kurdop::win::Narrow(BoxText(box));
    // Answer does nothing for nullptr, so this line is harmless when no box came.
    Hands().Answer(box, IDCANCEL);
}

void PeopleTest::TypePerson(const std::wstring& name, const std::wstring& address) {
    // Each text is typed right after its Alt key, into whatever control that key gives the focus.
    Press('N', true);
    Type(name);
    Press('M', true);
    Type(address);
}

std::wstring PeopleTest::File(const wchar_t* name, const std::string& bytes) {
    const std::wstring path = TempFile(name);
    // The path is recorded before writing, so TearDown deletes it even if the write fails.
    files_.push_back(path);
    EXPECT_TRUE(WriteWhole(path, bytes)) << kurdop::win::Narrow(path);
    return path;
}

HWND PeopleTest::ImportList(const std::wstring& file) {
    // Alt+P must bring up the import's open dialog, which ImportListFrom then answers with the
    // file.
    Press('P', true);
    return ImportListFrom(program_->Pid(), file);
}

}  // namespace e2e
