// The people dialog's own-day rows, made only when a name outside the register first needs them,
// and our controls' pictures, drawn once before a dialog shows, as a hostile user meets them: the
// scale changed before and after the rows are made, a listed person of an own name chosen first,
// each dialog's buttons at first sight and at the second opening, and a button changed while it
// is hidden.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "Harness.h"
#include "ImportFiles.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialogIds.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {
namespace {

using namespace kurdop::dialogs;

constexpr UINT kDpiChangedMessage = 0x02E0;

RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// The height of the font the control draws with (0: none set).
LONG FontHeight(HWND control) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return 0;
    return lf.lfHeight;
}

// Tells the dialog that its screen's scale is now `dpi`, as Windows does when the dialog is moved
// to another screen; the suggested window rectangle lives in the program's own memory, as the
// message's pointer must.
bool ChangeScale(HWND dialog, int from, int to) {
    DWORD pid = 0;
    GetWindowThreadProcessId(dialog, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ, FALSE, pid);
    if (!process) return false;
    const RECT now = ScreenRect(dialog);
    const RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, to, from),
                         now.top + MulDiv(now.bottom - now.top, to, from)};
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    bool sent = false;
    if (remote && WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        SendMessageW(dialog, kDpiChangedMessage, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(remote));
        sent = true;
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return sent;
}

class AttackOwnRows : public PeopleDialogTest {
protected:
    void TypeName(const std::wstring& name) {
        PressKey('N', true);
        TypeText(name);
    }
};

// The rows made after the scale changed, or moved by a change after they were made, stand and
// read as the rows made with the dialog: each list as wide and tall as the birthday's list of the
// same width in the table, in the same font, the frame where the register's list of days stands,
// and each access key still leads to its month, Tab on to its day.
TEST_F(AttackOwnRows, RowsMatchTheDialogAfterAScaleChangeBeforeOrAfterTheyAreMade) {
    const struct Case {
        const char* name;
        bool scaleFirst;
    } cases[] = {{"scale-then-rows", true}, {"rows-then-scale", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt();
        HWND dialog = OpenPeopleByCommand();
        ASSERT_NE(dialog, nullptr) << program_->State();
        const int from = ScreenDpi();
        const int to = from == 96 ? 144 : 96;
        // The person's frame's bottom line at the first scale, in the dialog's client area.
        RECT oldFrame = ScreenRect(GetDlgItem(dialog, kPeoplePersonFrame));
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&oldFrame), 2);
        if (c.scaleFirst) {
            ASSERT_TRUE(ChangeScale(dialog, from, to));
        }
        TypeName(L"Hanna");
        ASSERT_TRUE(IsWindowVisible(GetDlgItem(dialog, kPeopleOwnMonth1)));
        if (!c.scaleFirst) {
            ASSERT_TRUE(ChangeScale(dialog, from, to));
        }
        EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
        Screenshot(std::string("attack-own-rows-") + c.name + "-" + std::to_string(from));

        const RECT birthMonth = ScreenRect(GetDlgItem(dialog, kPeopleBirthMonth));
        const RECT birthDay = ScreenRect(GetDlgItem(dialog, kPeopleBirthDay));
        EXPECT_EQ(birthMonth.right - birthMonth.left, MulDiv(1800, to, 1440)) << "the dialog itself is at the new scale";
        const struct Pair {
            int own;
            int made;  // a control made with the dialog, of the same size and font
        } pairs[] = {{kPeopleOwnMonth1, kPeopleBirthMonth}, {kPeopleOwnDay1, kPeopleBirthDay},
                     {kPeopleOwnMonth3, kPeopleBirthMonth}, {kPeopleOwnDay3, kPeopleBirthDay}};
        for (const Pair& p : pairs) {
            const RECT own = ScreenRect(GetDlgItem(dialog, p.own));
            const RECT made = ScreenRect(GetDlgItem(dialog, p.made));
            EXPECT_EQ(own.right - own.left, made.right - made.left) << p.own;
            EXPECT_EQ(own.bottom - own.top, made.bottom - made.top) << p.own;
            EXPECT_EQ(FontHeight(GetDlgItem(dialog, p.own)), FontHeight(GetDlgItem(dialog, p.made))) << p.own;
        }
        for (const int label : {int{kPeopleOwnLabel1}, kPeopleOwnLabel1 + 2, int{kPeopleOwnHint}}) {
            EXPECT_EQ(FontHeight(GetDlgItem(dialog, label)), FontHeight(GetDlgItem(dialog, kPeopleBirthdayLabel)))
                << label;
        }
        const RECT frame = ScreenRect(GetDlgItem(dialog, kPeopleOwnDaysFrame));
        const RECT days = ScreenRect(GetDlgItem(dialog, kPeopleDays));
        EXPECT_EQ(frame.left, days.left);
        EXPECT_EQ(frame.right, days.right);
        // Grown, the dialog shows nothing of its picture at the old scale: where the person's frame
        // had its bottom line, the column of labels is now empty.
        if (to > from) {
            RECT person = ScreenRect(GetDlgItem(dialog, kPeoplePersonFrame));
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&person), 2);
            RECT list = days;
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&list), 2);
            int stale = 0;
            for (int x = person.left + 4; x < list.left - 4; ++x) {
                const COLORREF back = ScreenPixel(dialog, x, oldFrame.bottom + 8);
                for (int y = oldFrame.bottom - 3; y <= oldFrame.bottom + 1; ++y) stale += ScreenPixel(dialog, x, y) != back;
            }
            EXPECT_EQ(stale, 0) << "the old frame's line still shows at y " << oldFrame.bottom;
        }
        // The third row ends inside its frame, and the frame above the birthday's row.
        EXPECT_LT(ScreenRect(GetDlgItem(dialog, kPeopleOwnLabel1 + 2 * kPeopleOwnRowStride)).bottom, frame.bottom);
        EXPECT_LE(frame.bottom, birthMonth.top);
        EXPECT_LT(birthDay.left, frame.right);

        for (const auto& [key, month, day] : {std::tuple{'1', kPeopleOwnMonth1, kPeopleOwnDay1},
                                              std::tuple{'3', kPeopleOwnMonth3, kPeopleOwnDay3}}) {
            PressKey(key, true);
            EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, month)) << "Alt+" << key;
            PressKey(VK_TAB);
            EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, day)) << "Tab after Alt+" << key;
        }
        // The rows stand between the form of address and the birthday in the tab order.
        PressKey(VK_TAB);
        EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, kPeopleBirthMonth)) << "Tab after the third day";
        PressKey('1', true);
        SendKey(VK_SHIFT, true);
        PressKey(VK_TAB);
        SendKey(VK_SHIFT, false);
        EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, kPeopleFormOfAddress)) << "Shift+Tab before the first month";
        program_.reset();
    }
}

// A person of an own name, chosen from the list of a dialog that has not made its rows yet: the
// rows are made and show her day; a day of hers half chosen then is asked about when the dialog
// closes; removed, the rows start empty for the next name of one's own and hide for a register
// name.
TEST_F(AttackOwnRows, AListedOwnNameChosenFirstShowsHerDaysAndTheRowsResetAfter) {
    StartAt();
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    TypeName(L"Hanna");
    PressKey('M', true);
    TypeText(L"Hanna");
    PressKey('1', true);
    PressKey(VK_HOME);
    for (int i = 0; i < 5; ++i) PressKey(VK_DOWN);
    PressKey(VK_TAB);
    PressKey(VK_HOME);
    for (int i = 0; i < 15; ++i) PressKey(VK_DOWN);
    PressKey('H', true);
    HWND list = GetDlgItem(dialog, kPeopleList);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }, 3s));
    PressKey('O', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));

    // A new dialog: its rows are not made until she is chosen.
    dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    list = GetDlgItem(dialog, kPeopleList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    PressKey('I', true);
    PressKey(VK_HOME);  // the list's first line chosen from the keyboard
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Hanna");
    HWND month1 = GetDlgItem(dialog, kPeopleOwnMonth1);
    ASSERT_NE(month1, nullptr);
    EXPECT_TRUE(IsWindowVisible(month1));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kPeopleDays)));
    EXPECT_EQ(SendMessageW(month1, CB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnDay1), CB_GETCURSEL, 0, 0), 15);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnDay1), CB_GETCOUNT, 0, 0), 32) << "— and May's 31 days";
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnMonth2), CB_GETCURSEL, 0, 0), 0);
    Screenshot("attack-own-rows-chosen-first-" + std::to_string(ScreenDpi()));

    // Half a day of hers: a month without its day. Closing asks, and the dialog stays when told to.
    PressKey('2', true);
    PressKey(VK_HOME);
    PressKey(VK_DOWN);
    PressKey('O', true);
    HWND question = WaitForWindow(
        program_->Pid(), [&](const WindowInfo& w) { return w.className == L"#32770" && w.visible && w.handle != dialog; },
        5s, false);
    ASSERT_NE(question, nullptr) << "a half chosen own day closed without a word";
    PostMessageW(GetDlgItem(question, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(question); }, 5s));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    ASSERT_TRUE(IsOpen(dialog));
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnMonth2), CB_GETCURSEL, 0, 0), 1);

    // Removed (Törlés asks first): the fields are cleared, and the next name of one's own starts
    // with no day chosen.
    PressKey('T', true);
    HWND removing = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(removing, nullptr) << "Törlés asked nothing";
    PostMessageW(GetDlgItem(removing, IDYES), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 0; }, 3s));
    TypeName(L"Zordon");
    ASSERT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Zordon");
    EXPECT_TRUE(IsWindowVisible(month1));
    for (const int id : {kPeopleOwnMonth1, kPeopleOwnDay1, kPeopleOwnMonth2, kPeopleOwnDay2}) {
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0), 0) << id;
    }
    // A register name over it: its days again, the own rows hidden.
    PressKey('N', true);
    PressKey(VK_END);
    for (int i = 0; i < 6; ++i) PressKey(VK_BACK);
    TypeText(L"Katalin");
    EXPECT_FALSE(IsWindowVisible(month1));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, kPeopleDays)));
}

// Our buttons (flat, check, option) and links of a dialog, each found by its class.
std::vector<HWND> OurControls(HWND dialog) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[64] = {};
        GetClassNameW(child, cls, 64);
        const std::wstring name = cls;
        const LONG type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
        const bool button = _wcsicmp(cls, L"Button") == 0 && type != BS_GROUPBOX && type != BS_OWNERDRAW;
        if ((button || name == L"Kurdop.LinkLabel") && IsWindowVisible(child)) found.push_back(child);
    }
    return found;
}

// Pixels of the control on the screen, from `left` and a few pixels in from its edges, that stand
// out from the end of their row (the face or the background there): its caption's ink, whatever
// its colour.
int InkInside(HWND control, int left = 3) {
    constexpr int inset = 3;
    RECT r{};
    GetClientRect(control, &r);
    int ink = 0;
    HDC screen = GetDC(nullptr);
    for (int y = inset; y < r.bottom - inset; ++y) {
        POINT end{r.right - inset - 1, y};
        ClientToScreen(control, &end);
        const COLORREF face = GetPixel(screen, end.x, end.y);
        for (int x = std::max(left, inset); x < r.right - inset; ++x) {
            POINT p{x, y};
            ClientToScreen(control, &p);
            const COLORREF c = GetPixel(screen, p.x, p.y);
            const int apart = std::abs(GetRValue(c) - GetRValue(face)) + std::abs(GetGValue(c) - GetGValue(face)) +
                              std::abs(GetBValue(c) - GetBValue(face));
            if (apart > 90) ++ink;
        }
    }
    ReleaseDC(nullptr, screen);
    return ink;
}

// The share of the control's pixels that are black, in hundredths.
int BlackShare(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    const int all = r.right * r.bottom;
    return all ? 100 * CountPixels(control, RGB(0, 0, 0)) / all : 0;
}

// The test build, whose dialogs are opened by their commands.
class AttackFirstPaint : public TestBuildTest {
protected:
    void TearDown() override { program_.reset(); }
    // Each of our controls of the dialog shows its caption, and is not a black or empty block.
    void CheckDrawn(HWND dialog, const std::string& what) {
        const std::vector<HWND> controls = OurControls(dialog);
        EXPECT_FALSE(controls.empty()) << what;
        for (HWND control : controls) {
            const std::string name = what + " " + std::to_string(GetDlgCtrlID(control)) + " \"" +
                                     kurdop::win::Narrow(WindowText(control)) + "\"";
            // A check or option button's caption stands right of its picture.
            const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
            const bool choice = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                                type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
            if (!WindowText(control).empty()) {
                EXPECT_GT(InkInside(control, choice ? MulDiv(300, ScreenDpi(), 1440) : 3), 0)
                    << name << ": no caption drawn";
            }
            EXPECT_LT(BlackShare(control), 40) << name << ": black";
        }
    }
};

// Each dialog, its first sight and its second opening: every button, check and option button and
// link shows its caption at once.
TEST_F(AttackFirstPaint, EveryDialogsControlsAreDrawnAtFirstSightAndAtTheSecondOpening) {
    Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}});
    int shown = 0;
    for (const char* caption : {"Keresés", "Beállítások", "Névjegy", "Ismerőseim"}) {
        ++shown;
        for (int opening = 1; opening <= 2; ++opening) {
            const std::string what = std::string(caption) + " #" + std::to_string(opening);
            HWND dialog = OpenByCommand(program_->Pid(), main_, caption);
            ASSERT_NE(dialog, nullptr) << what << program_->State();
            // The first sight: the dialog in front, its first round of painting on the screen.
            EXPECT_TRUE(WaitForSteadyPicture(main_, dialog)) << what;
            CheckDrawn(dialog, what);
            if (opening == 1) Screenshot("attack-first-paint-" + std::to_string(shown) + "-" + std::to_string(ScreenDpi()));
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << what;
        }
    }
}

// A button changed while it is hidden (its caption, its being enabled) shows the change when it
// shows again, at every scale; a colour change of the system while hidden too.
TEST_F(AttackFirstPaint, AButtonChangedWhileHiddenShowsTheChange) {
    Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}});
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    ASSERT_TRUE(WaitForSteadyPicture(main_, dialog));
    HWND button = GetDlgItem(dialog, kPeopleCalendar);
    ASSERT_NE(button, nullptr);
    const int inkBefore = InkInside(button);
    ASSERT_GT(inkBefore, 0);

    ShowWindow(button, SW_HIDE);
    SendMessageW(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    ShowWindow(button, SW_SHOW);
    ASSERT_TRUE(WaitForSteadyPicture(main_, button));
    EXPECT_EQ(InkInside(button), 0) << "the old caption still shows";

    ShowWindow(button, SW_HIDE);
    SendMessageW(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Naptár&ba…"));
    ShowWindow(button, SW_SHOW);
    ASSERT_TRUE(WaitForSteadyPicture(main_, button));
    EXPECT_EQ(InkInside(button), inkBefore) << "the caption back";

    // Disabled while hidden: the pale face and grey caption, not the navy one.
    ShowWindow(button, SW_HIDE);
    EnableWindow(button, FALSE);
    ShowWindow(button, SW_SHOW);
    ASSERT_TRUE(WaitForSteadyPicture(main_, button));
    EXPECT_EQ(ScreenPixel(button, 5, 5), RGB(245, 244, 234)) << "disabled: the pale face";
    Screenshot("attack-hidden-change-" + std::to_string(ScreenDpi()));
    ShowWindow(button, SW_HIDE);
    EnableWindow(button, TRUE);
    ShowWindow(button, SW_SHOW);
    ASSERT_TRUE(WaitForSteadyPicture(main_, button));
    EXPECT_NE(ScreenPixel(button, 5, 5), RGB(245, 244, 234)) << "enabled again";
    EXPECT_EQ(InkInside(button), inkBefore);
}

// The import's list, reached from the people dialog with a file of two cards: its buttons and
// ticks are drawn at first sight.
TEST_F(AttackFirstPaint, TheImportListsControlsAreDrawnAtFirstSight) {
    Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}});
    const std::wstring file = TempFile(L"kurdop-first-paint-import.vcf");
    ASSERT_TRUE(WriteWhole(file, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nagy;Ferenc;;;\r\nFN:Nagy Ferenc\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Kiss;Hanna;;;\r\nFN:Kiss Hanna\r\nEND:VCARD\r\n"));
    HWND people = OpenByCommand(program_->Pid(), main_, "Ismerőseim");
    ASSERT_NE(people, nullptr) << program_->State();
    PostMessageW(people, WM_COMMAND, MAKEWPARAM(kPeopleImport, BN_CLICKED), 0);
    const std::wstring title = L"Névjegyek importálása";
    HWND open = WaitForWindow(
        program_->Pid(),
        [&](const WindowInfo& w) {
            return w.visible && w.className == L"#32770" && w.title == title && !GetDlgItem(w.handle, kImportList);
        },
        10s);
    ASSERT_NE(open, nullptr) << "no open dialog";
    ASSERT_TRUE(WaitUntil([&] { return GetDlgItem(open, 0x480) || GetDlgItem(open, 0x47C); }, 10s))
        << "no file name field";
    AnswerOpenDialog(open, file);
    HWND dialog = WaitForWindow(
        program_->Pid(),
        [&](const WindowInfo& w) {
            return w.visible && w.className == L"#32770" && w.title == title && GetDlgItem(w.handle, kImportList);
        },
        20s);
    ASSERT_NE(dialog, nullptr) << "no import list";
    WaitUntil([&] { return GetForegroundWindow() == dialog; }, 2s);
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    CheckDrawn(dialog, "import");
    Screenshot("attack-first-paint-import-" + std::to_string(ScreenDpi()));
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    DeleteFileW(file.c_str());
}

// The hovered and pushed faces of a button in a dialog just opened, each shown as soon as the
// pointer asks for it, its caption still on it; the release over Ok closes the dialog.
TEST_F(AttackFirstPaint, HoverAndPressFacesInADialogJustOpened) {
    Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}});
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND ok = GetDlgItem(dialog, IDOK);
    ASSERT_NE(ok, nullptr);
    POINT at = CentreOf(ok);
    MovePointer(at.x, at.y);
    MovePointer(at.x + 1, at.y);
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(ok, 1, 5) == RGB(251, 214, 133); }, 1s)) << "hovered: the orange border";
    MouseButton(true, false);
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(ok, 5, 3) == RGB(226, 225, 218); }, 1s)) << "pushed";
    Screenshot("attack-pushed-in-new-dialog-" + std::to_string(ScreenDpi()));
    EXPECT_GT(InkInside(ok), 0) << "pushed, its caption still shows";
    MouseButton(false, false);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << "the click on Ok closes it";
}

}  // namespace
}  // namespace e2e
