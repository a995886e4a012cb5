// A key or mouse button does one thing, once: a release acts only where its press went down.
// Enter that closes a box does not bring it back through the button that opened it; a press on
// the dialog slid onto "Törlés" deletes nobody; a held key opens a link once; a right click, or a
// press elsewhere released over it, leaves the settings' check box as it is. And a dialog closed
// while one of its links is still starting a program goes only after the link is done with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/AboutDialogIds.h"
#include "dialogs/PeopleDialogIds.h"
#include "dialogs/SettingsDialogIds.h"

using namespace kurdop::win;


namespace e2e {
namespace {

using namespace kurdop::dialogs;

const std::wstring kPeopleDialogTitle = L"Ismerőseim";

// The visible windows of the dialog class that the process shows besides the dialog itself: its
// message boxes and the file dialog.
std::vector<HWND> OtherBoxes(DWORD pid, HWND dialog) {
    std::vector<HWND> boxes;
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.pid == pid && w.className == L"#32770" && w.visible && w.handle != dialog) boxes.push_back(w.handle);
    }
    return boxes;
}

HWND WaitForOtherBox(DWORD pid, HWND dialog, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            const std::vector<HWND> boxes = OtherBoxes(pid, dialog);
            found = boxes.empty() ? nullptr : boxes.front();
            return found != nullptr;
        },
        timeout);
    return found;
}


// A point of the dialog given in twips of its client area, on the screen.
POINT DialogPoint(HWND dialog, int xTwips, int yTwips) {
    POINT p{::MulDiv(xTwips, ScreenDpi(), 1440), ::MulDiv(yTwips, ScreenDpi(), 1440)};
    ClientToScreen(dialog, &p);
    return p;
}

// The file dialog's field that holds the offered file name.
BOOL CALLBACK FindFileName(HWND child, LPARAM found) {
    wchar_t cls[32] = {}, text[64] = {};
    GetClassNameW(child, cls, 32);
    SendMessageW(child, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    if (std::wstring(cls) != L"Edit" || std::wstring(text) != L"Nevnapok.ics") return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

HWND FileNameField(HWND fileDialog) {
    HWND field = nullptr;
    EnumChildWindows(fileDialog, FindFileName, reinterpret_cast<LPARAM>(&field));
    return field;
}

// The control that has the keyboard focus in the dialog's thread.
// A key held down for a while, as a keyboard repeats it, then released.
void HoldKey(WORD vk, int repeats) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    for (int i = 0; i <= repeats; ++i) {
        SendInput(1, &input, sizeof input);
        Pump(70ms);  // a keyboard's repeat rate: the keys are given, not waited for
    }
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}


class Keys : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearPeople();
    }
    void TearDown() override {
        program_.reset();
        ClearPeople();
        RecordMail(false);
        RecordBrowser(false);
    }
    void Start(const std::map<std::wstring, std::wstring>& more = {}) {
        std::map<std::wstring, std::wstring> env{{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}};
        env.insert(more.begin(), more.end());
        Launch(env);
        SayDayBalloonGone(main_);
    }
    HWND Open(std::string_view caption) { return OpenByCommand(program_->Pid(), main_, caption); }
    // No box comes (back): once the program has handled what was queued, the keys are handled,
    // and no box was made but those it had before the keys (`before`, which it may still keep
    // hidden for a moment after closing them).
    void ExpectNoBox(HWND dialog, const std::set<HWND>& before, const char* what) {
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
        for (HWND made : BoxWindows(program_->Pid())) {
            if (!before.count(made)) ADD_FAILURE() << what << ": \"" << kurdop::win::Narrow(BoxText(made)) << "\"";
        }
        HWND box = WaitForOtherBox(program_->Pid(), dialog, 0ms);
        EXPECT_EQ(box, nullptr) << what << ": \"" << kurdop::win::Narrow(BoxText(box)) << "\"";
        if (box) PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    }
    // The link has been started `times` since `before` (the test build's count), and the program
    // it starts has been started as often (the recorder's log, which has had `logged` lines).
    void ExpectStarts(int before, const std::wstring& suffix, int logged, int times, const std::string& what) {
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
        EXPECT_EQ(LinksStarted(main_) - before, times) << what;
        EXPECT_TRUE(WaitUntil([&] { return Starts(suffix) >= logged + times; }, 30s)) << what;
        EXPECT_EQ(Starts(suffix) - logged, times) << what;
    }
};

// Enter that clicked "Hozzáadás" brings its warning; Enter closes the warning on its way down,
// and its release comes up on "Hozzáadás" again.
TEST_F(Keys, EnterClosingTheWarningOfTheAddButtonDoesNotBringItBack) {
    Start();
    HWND dialog = Open("Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    FocusOn(dialog, kPeopleAdd);
    PressKey(VK_RETURN);
    HWND box = WaitForOtherBox(program_->Pid(), dialog, 5s);
    ASSERT_NE(box, nullptr) << "the warning for a person with no name";
    EXPECT_EQ(kurdop::win::Narrow(BoxText(box)).empty(), false);
    const std::set<HWND> before = BoxWindows(program_->Pid());
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    ExpectNoBox(dialog, before, "the warning came back");
    EXPECT_TRUE(IsOpen(dialog));
}

// Enter on "Naptárba…" opens the file dialog; after the file is written, Enter closes "A naptár
// elkészült" on its way down, and its release comes up on "Naptárba…".
TEST_F(Keys, EnterClosingTheCalendarBoxDoesNotOpenTheFileDialogAgain) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring file = std::wstring(temp) + L"kurdop-keys-naptar.ics";
    DeleteFileW(file.c_str());
    Start();
    HWND dialog = Open("Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    FocusOn(dialog, kPeopleCalendar);
    PressKey(VK_RETURN);
    HWND save = WaitForOtherBox(program_->Pid(), dialog, 10s);
    ASSERT_NE(save, nullptr) << "the file dialog";
    // The file name field holds the offered name: the test's own file instead.
    HWND name = nullptr;
    WaitUntil([&] { return (name = FileNameField(save)) != nullptr; }, 10s);
    ASSERT_NE(name, nullptr) << "the file name field";
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
    PressKey(VK_RETURN);
    HWND done = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<HWND> boxes = OtherBoxes(program_->Pid(), dialog);
            done = boxes.size() == 1 && boxes.front() != save ? boxes.front() : nullptr;
            return done != nullptr;
        },
        10s));
    EXPECT_EQ(kurdop::win::Narrow(BoxText(done)).rfind("A naptár elkészült", 0), 0u) << kurdop::win::Narrow(BoxText(done));
    const std::set<HWND> before = BoxWindows(program_->Pid());
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(done); }, 5s));
    ExpectNoBox(dialog, before, "the file dialog came again");
    DeleteFileW(file.c_str());
}

// After a click on "Törlés", a left press on the dialog's empty face slid onto "Törlés" and
// released there deletes nobody.
TEST_F(Keys, APressSlidOntoTorlesDeletesNobody) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri|1004,1203");
    SetSetting(L"Ismeros003", L"1|Ábel|Ábel bácsi|102");
    Start();
    HWND dialog = Open("Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kPeopleList);
    HWND removeButton = GetDlgItem(dialog, kPeopleRemove);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    auto choose = [&] {
        SendMessageW(list, LB_SETCURSEL, 0, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    };
    // Törlés asks first; Igen removes the person.
    const auto answerYes = [&] {
        HWND question = WaitForOtherBox(program_->Pid(), dialog, 5s);
        ASSERT_NE(question, nullptr) << "Törlés asked nothing";
        PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
        WaitUntil([&] { return !IsOpen(question); }, 5s);
    };
    choose();
    PressKey('T', true);  // Törlés, by its access key: the button has been clicked
    answerYes();
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 2; }, 3s)) << "Törlés deletes the chosen person";
    ASSERT_EQ(PeopleValueNames().size(), 2u);

    choose();
    // Between "Köszöntés…" and "Ok", the last two buttons of the bottom row: the dialog's own face.
    RECT greet{}, ok{};
    GetWindowRect(GetDlgItem(dialog, kPeopleGreet), &greet);
    GetWindowRect(GetDlgItem(dialog, kPeopleOk), &ok);
    const POINT empty{(greet.right + ok.left) / 2, (ok.top + ok.bottom) / 2};
    ASSERT_EQ(WindowFromPoint(empty), dialog);
    const POINT onRemoveButton = CentreOf(removeButton);
    const std::set<HWND> before = BoxWindows(program_->Pid());
    PressAndSlide(empty, onRemoveButton);
    ExpectNoBox(dialog, before, "a press that went down elsewhere");
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2) << "deleted by a press that went down elsewhere";
    EXPECT_EQ(PeopleValueNames().size(), 2u);
    // A click on it still deletes, once asked.
    MouseButton(true, false);
    MouseButton(false, false);
    answerYes();
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }, 3s)) << "a click after it";
    EXPECT_EQ(PeopleValueNames().size(), 1u);
}

// Enter held for about 0.8 s on the mail link, Space held on the home-page link: one start each.
TEST_F(Keys, AHeldKeyOpensALinkOnce) {
    Start();
    HWND dialog = Open("Névjegy");
    ASSERT_NE(dialog, nullptr) << program_->State();
    struct Case {
        int id;
        WORD key;
        const wchar_t* suffix;
        void (*record)(bool);
    } cases[] = {
        {kAboutMailLink, VK_RETURN, L"", RecordMail},
        {kAboutHomeLink, VK_SPACE, L".browser", RecordBrowser},
    };
    for (const Case& c : cases) {
        c.record(true);
        DeleteFileW(StartLog(c.suffix).c_str());
        FocusOn(dialog, c.id);
        ASSERT_EQ(FocusIn(dialog), GetDlgItem(dialog, c.id));
        const int before = LinksStarted(main_);
        HoldKey(c.key, 11);
        ExpectStarts(before, c.suffix, 0, 1, kurdop::win::Narrow(c.suffix) + " started once per press");
        c.record(false);
    }
}

TEST_F(Keys, TheSettingsCheckBoxChangesOnlyOnALeftClick) {
    DeleteSetting(L"Auto");
    Start();
    HWND dialog = Open("Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND check = GetDlgItem(dialog, kSettingsStartCheck);
    auto checked = [&] { return SendMessageW(check, BM_GETCHECK, 0, 0); };
    ASSERT_EQ(checked(), BST_UNCHECKED);
    RECT r{};
    GetClientRect(check, &r);
    POINT box{6, r.bottom / 2};
    ClientToScreen(check, &box);

    // Left of the frame: the dialog's own face.
    const POINT outside = DialogPoint(dialog, 50, 300);
    ASSERT_EQ(WindowFromPoint(outside), dialog);
    PressAndSlide(outside, box);
    EXPECT_EQ(checked(), BST_UNCHECKED) << "a left press elsewhere released over it";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption)));

    MouseButton(true, true);
    MouseButton(false, true);
    EXPECT_EQ(checked(), BST_UNCHECKED) << "a right click";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption)));

    MouseButton(true, false);
    MouseButton(false, false);
    EXPECT_EQ(checked(), BST_CHECKED) << "a left click";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption)));
}

// The test build runs a message loop inside the mail link's handler, where the shell may run
// one, with Esc pressed meanwhile: the dialog closes, but its link goes only after its handler.
TEST_F(Keys, ADialogClosedWhileItsLinkStartsTheMailProgramWaitsForIt) {
    Start({{L"KURDOP_HOOK", L"link-pump"}});
    HWND dialog = Open("Névjegy");
    ASSERT_NE(dialog, nullptr) << program_->State();
    RecordMail(true);
    PostMessageW(GetDlgItem(dialog, kAboutMailLink), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 10s)) << "Esc closes the dialog";
    EXPECT_NE(WaitForMailLink(30s), "") << "the mail program is started all the same";
    // The link's handler has returned into the program's loop, which goes on.
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_TRUE(program_->Running()) << program_->State();
    // The dialog opens again as new.
    dialog = Open("Névjegy");
    ASSERT_NE(dialog, nullptr) << program_->State();
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_TRUE(program_->Running()) << program_->State();
}

}  // namespace
}  // namespace e2e
