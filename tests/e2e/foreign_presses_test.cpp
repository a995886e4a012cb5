// What a hostile hand does to the dialogs' controls and to "-ics": a right click, a press slid
// from one button onto another, a key pressed on one control and released on the next, a
// double click on a link, Esc from every kind of control; and the calendar file asked for on the
// command line, to a place that cannot be written and to a good one, with no tray icon shown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Harness.h"
#include "TestBuild.h"
#include "Version.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/AboutDialogIds.h"
#include "dialogs/PeopleDialogIds.h"
#include "dialogs/SearchDialogIds.h"
#include "dialogs/SettingsDialogIds.h"

using namespace kurdop::win;

namespace e2e {
namespace {

using namespace kurdop::dialogs;

const wchar_t* const kBalloonKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";

void RightClickOn(HWND control) {
    PointerTo(CentreOf(control));
    MouseButton(true, true);
    MouseButton(false, true);
}

// The middle button, which the harness's MouseButton does not give: down and up where the pointer
// was sent, each carrying its point (see MouseButtonAt).
void MiddleClickOn(HWND control) {
    const POINT at = CentreOf(control);
    PointerTo(at);
    INPUT input[2] = {};
    for (INPUT& i : input) {
        i.type = INPUT_MOUSE;
        i.mi.dx = ::MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        i.mi.dy = ::MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MIDDLEDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MIDDLEUP;
    SendInput(2, input, sizeof(INPUT));
}

// One key down or up; the keys go into the program's queue in their order.
void Key(WORD vk, bool down) { SendKey(vk, down); }


class ForeignPresses : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        DeleteSetting(L"Auto");
        SetUserValue(kBalloonKey, L"EnableBalloonTips", L"");
    }
    void TearDown() override {
        program_.reset();
        ClearPeople();
        DeleteSetting(L"Auto");
        SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", L"");
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
        RecordMail(false);
        RecordBrowser(false);
    }
    void Start() {
        Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}});
        SayDayBalloonGone(main_);
    }
    HWND Open(std::string_view caption) { return OpenByCommand(program_->Pid(), main_, caption); }
    // The settings dialog with "Automatikus indulás" checked by a click and "Az összes
    // felhasználónak is" chosen (the first opening's choice), nothing saved.
    HWND SettingsWithTheCheckOn() {
        HWND dialog = Open("Beállítások");
        if (!dialog) return nullptr;
        PointerTo(CentreOf(GetDlgItem(dialog, kSettingsStartCheck)));
        MouseButton(true, false);
        MouseButton(false, false);
        EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, kSettingsStartCheck) == BST_CHECKED; }, 5s))
            << "the click on the check box";
        return dialog;
    }
    // Once the program has handled the presses given before: the settings dialog is as
    // SettingsWithTheCheckOn left it, and nothing was written.
    void ExpectUntouched(HWND dialog, const std::string& what) {
        ASSERT_TRUE(WaitForProgram(main_)) << what << ": " << program_->State();
        EXPECT_TRUE(IsOpen(dialog)) << what << ": the dialog closed";
        EXPECT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED) << what;
        EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_CHECKED) << what;
        EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_UNCHECKED) << what;
        EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kBalloonKey, L"EnableBalloonTips"), L"<none>") << what << ": balloons";
        EXPECT_EQ(Setting(L"Auto"), L"<none>") << what << ": saved";
    }
};

// A right or middle click on each of the settings dialog's controls: no choice changes, no
// button acts.
TEST_F(ForeignPresses, RightAndMiddleClicksInTheSettingsDialogChangeNothing) {
    Start();
    HWND dialog = SettingsWithTheCheckOn();
    ASSERT_NE(dialog, nullptr) << program_->State();
    ASSERT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED);
    const struct {
        int id;
        const char* what;
    } controls[] = {
        {kSettingsStartCheck, "check box"},
        {kSettingsJustMeOption, "Csak nekem"},
        {kSettingsAllUsersOption, "Az összes felhasználónak"},
        {kSettingsBalloonsButton, "Buborék engedélyezése"},
        {kSettingsOk, "Ok"},
    };
    for (const auto& c : controls) {
        RightClickOn(GetDlgItem(dialog, c.id));
        ExpectUntouched(dialog, std::string("right click on ") + c.what);
        MiddleClickOn(GetDlgItem(dialog, c.id));
        ExpectUntouched(dialog, std::string("middle click on ") + c.what);
    }
}

// A left press on one control slid onto another and released there: neither acts.
TEST_F(ForeignPresses, APressSlidFromOneControlOntoAnotherActsOnNeither) {
    Start();
    HWND dialog = SettingsWithTheCheckOn();
    ASSERT_NE(dialog, nullptr) << program_->State();
    const struct {
        int from, to;
        const char* what;
    } slides[] = {
        {kSettingsBalloonsButton, kSettingsOk, "Buborék onto Ok"},
        {kSettingsOk, kSettingsBalloonsButton, "Ok onto Buborék"},
        {kSettingsOk, kSettingsStartCheck, "Ok onto the check box"},
        {kSettingsStartCheck, kSettingsOk, "the check box onto Ok"},
        {kSettingsJustMeOption, kSettingsOk, "Csak nekem onto Ok"},
        {kSettingsBalloonsButton, kSettingsJustMeOption, "Buborék onto Csak nekem"},
    };
    for (const auto& s : slides) {
        PressAndSlide(CentreOf(GetDlgItem(dialog, s.from)), CentreOf(GetDlgItem(dialog, s.to)));
        ExpectUntouched(dialog, s.what);
        if (!IsOpen(dialog)) return;
    }
}

// A key pressed on one control and released after Tab has taken the focus to the next: neither
// the control it went down on nor the one it comes up on acts.
TEST_F(ForeignPresses, AKeyReleasedOnAnotherControlThanItsPressActsOnNeither) {
    Start();
    HWND dialog = SettingsWithTheCheckOn();
    ASSERT_NE(dialog, nullptr) << program_->State();
    const struct {
        int from;
        WORD key;
        const char* what;
    } cases[] = {
        {kSettingsStartCheck, VK_SPACE, "Space from the check box"},
        {kSettingsAllUsersOption, VK_SPACE, "Space from the option"},
        {kSettingsBalloonsButton, VK_SPACE, "Space from Buborék"},
        {kSettingsBalloonsButton, VK_RETURN, "Enter from Buborék"},
        {kSettingsOk, VK_SPACE, "Space from Ok onto the check box"},
        {kSettingsOk, VK_RETURN, "Enter from Ok onto the check box"},
    };
    for (const auto& c : cases) {
        FocusOn(dialog, c.from);
        ASSERT_EQ(FocusIn(dialog), GetDlgItem(dialog, c.from)) << c.what;
        Key(c.key, true);
        Key(VK_TAB, true);
        Key(VK_TAB, false);
        EXPECT_TRUE(WaitUntil([&] { return FocusIn(dialog) != GetDlgItem(dialog, c.from); }, 5s))
            << c.what << ": Tab took the focus on";
        Key(c.key, false);
        ExpectUntouched(dialog, c.what);
        if (!IsOpen(dialog)) return;
    }
}

// Esc from every kind of control closes the settings dialog and saves nothing.
TEST_F(ForeignPresses, EscFromEveryKindOfControlClosesWithoutSaving) {
    Start();
    for (const int id : {kSettingsStartCheck, kSettingsAllUsersOption, kSettingsBalloonsButton, kSettingsOk}) {
        HWND dialog = SettingsWithTheCheckOn();
        ASSERT_NE(dialog, nullptr) << id << ": " << program_->State();
        FocusOn(dialog, id);
        ASSERT_EQ(FocusIn(dialog), GetDlgItem(dialog, id)) << id;
        Key(VK_ESCAPE, true);
        Key(VK_ESCAPE, false);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << id << ": Esc left the dialog open";
        // Hidden at once, the dialog goes on a message of its own: nothing saved once that is handled.
        ASSERT_TRUE(WaitForProgram(main_)) << id << ": " << program_->State();
        EXPECT_EQ(Setting(L"Auto"), L"<none>") << id;
        EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>") << id;
        EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kBalloonKey, L"EnableBalloonTips"), L"<none>") << id;
    }
}

// The settings opened by "-par", then chosen from the menu while open: one dialog, with the
// choice that the user has made and not yet saved.
TEST_F(ForeignPresses, SettingsChosenAgainWhileOpenKeepTheUnsavedChoice) {
    RunningCopyTest::Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}}, L"-par", exe_);
    HWND dialog = WaitForBox(program_->Pid(), L"Beállítások", 10s);
    ASSERT_NE(dialog, nullptr) << program_->State();
    SayDayBalloonGone(main_);
    PointerTo(CentreOf(GetDlgItem(dialog, kSettingsStartCheck)));
    MouseButton(true, false);
    MouseButton(false, false);
    ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, kSettingsStartCheck) == BST_CHECKED; }, 5s));
    PointerTo(CentreOf(GetDlgItem(dialog, kSettingsJustMeOption)));
    MouseButton(true, false);
    MouseButton(false, false);
    ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, kSettingsJustMeOption) == BST_CHECKED; }, 5s));
    SetSetting(L"Auto", L"0");  // another copy saves meanwhile
    RunCommand(main_, "Beállítások");
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    HWND again = WaitForBox(program_->Pid(), L"Beállítások", 0ms);
    EXPECT_EQ(again, dialog) << "a second dialog";
    int count = 0;
    for (const WindowInfo& w : TopLevelWindows()) count += w.pid == program_->Pid() && w.visible && w.title == L"Beállítások";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption)));
    PostMessageW(GetDlgItem(dialog, kSettingsOk), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Setting(L"Auto"), L"1");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartListValue(exe_));
}

// The about box's links: a right click opens nothing, a double click opens once, a key pressed on
// one link and released on the other opens neither; a right click on Ok leaves the box open.
TEST_F(ForeignPresses, AboutLinksOpenOnlyOnTheirOwnLeftClickOrKey) {
    Start();
    HWND dialog = Open("Névjegy");
    ASSERT_NE(dialog, nullptr) << program_->State();
    RecordMail(true);
    RecordBrowser(true);
    DeleteFileW(StartLog(L"").c_str());
    DeleteFileW(StartLog(L".browser").c_str());
    const int before = LinksStarted(main_);
    // Once the program has handled the presses: the links it started (its own count, which
    // knows at once), and the mail program and browser started by them.
    const auto started = [&] {
        EXPECT_TRUE(WaitForProgram(main_)) << program_->State();
        return LinksStarted(main_) - before;
    };

    RightClickOn(GetDlgItem(dialog, kAboutMailLink));
    RightClickOn(GetDlgItem(dialog, kAboutHomeLink));
    RightClickOn(GetDlgItem(dialog, kAboutOk));
    MiddleClickOn(GetDlgItem(dialog, kAboutMailLink));
    MiddleClickOn(GetDlgItem(dialog, kAboutOk));
    EXPECT_EQ(started(), 0) << "a right or middle click on a link";
    EXPECT_EQ(Starts(L""), 0) << "a right or middle click on the mail link";
    EXPECT_EQ(Starts(L".browser"), 0) << "a right click on the home-page link";
    EXPECT_TRUE(IsOpen(dialog)) << "a right or middle click on Ok";

    PressAndSlide(CentreOf(GetDlgItem(dialog, kAboutMailLink)), CentreOf(GetDlgItem(dialog, kAboutHomeLink)));
    PressAndSlide(CentreOf(GetDlgItem(dialog, kAboutOk)), CentreOf(GetDlgItem(dialog, kAboutMailLink)));
    EXPECT_EQ(started(), 0) << "a press slid onto or off a link";
    EXPECT_EQ(Starts(L""), 0) << "a press slid onto or off the mail link";
    EXPECT_EQ(Starts(L".browser"), 0) << "a press slid onto the home-page link";
    EXPECT_TRUE(IsOpen(dialog)) << "a press slid off Ok";

    FocusOn(dialog, kAboutMailLink);
    ASSERT_EQ(FocusIn(dialog), GetDlgItem(dialog, kAboutMailLink));
    Key(VK_SPACE, true);
    Key(VK_TAB, true);
    Key(VK_TAB, false);
    Key(VK_SPACE, false);
    EXPECT_EQ(started(), 0) << "Space went down on one link, came up elsewhere";
    EXPECT_EQ(Starts(L""), 0) << "Space went down on the mail link, came up elsewhere";
    EXPECT_EQ(Starts(L".browser"), 0) << "Space came up on the next control";

    DoubleClickAt(CentreOf(GetDlgItem(dialog, kAboutMailLink)));
    EXPECT_EQ(started(), 1) << "a double click on the mail link";
    EXPECT_TRUE(WaitUntil([] { return Starts(L"") >= 1; }, 30s)) << "the mail program was not started";
    EXPECT_EQ(Starts(L""), 1) << "a double click on the mail link";
    EXPECT_EQ(Starts(L".browser"), 0) << "a double click on the mail link";
}

// The people dialog's buttons with a person chosen (whose fields are filled, so that a click on
// "Hozzáadás" would say that the person is listed already): a right or middle click, a press slid
// from one button onto another, a key pressed on "Törlés" and released on the next control. None
// deletes, adds, changes or opens anything.
TEST_F(ForeignPresses, PeopleButtonsActOnlyOnTheirOwnLeftClickOrKey) {
    ClearPeople();
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri|1004,1203");
    Start();
    HWND dialog = Open("Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kPeopleList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    const std::set<HWND> known = BoxWindows(program_->Pid());
    auto otherBoxes = [&] {
        int n = 0;
        for (const WindowInfo& w : TopLevelWindows()) {
            n += w.pid == program_->Pid() && w.visible && w.className == L"#32770" && w.handle != dialog;
        }
        return n;
    };
    auto expectNothing = [&](const std::string& what) {
        ASSERT_TRUE(WaitForProgram(main_)) << what << ": " << program_->State();
        EXPECT_TRUE(IsOpen(dialog)) << what << ": the dialog closed";
        EXPECT_EQ(otherBoxes(), 0) << what << ": a box or the file dialog came";
        for (HWND made : BoxWindows(program_->Pid())) {
            if (!known.count(made)) ADD_FAILURE() << what << ": a box or the file dialog was made";
        }
        EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2) << what;
        EXPECT_EQ(PeopleValueNames().size(), 2u) << what;
        EXPECT_EQ(Setting(L"Ismeros001"), L"1|Katalin|Kati néni|430,1125") << what;
    };
    for (const int id : {kPeopleAdd, kPeopleChange, kPeopleRemove, kPeopleCalendar, kPeopleImport, kPeopleGreet, kPeopleOk}) {
        RightClickOn(GetDlgItem(dialog, id));
        expectNothing("right click on " + std::to_string(id));
        MiddleClickOn(GetDlgItem(dialog, id));
        expectNothing("middle click on " + std::to_string(id));
    }
    PressAndSlide(CentreOf(GetDlgItem(dialog, kPeopleRemove)), CentreOf(GetDlgItem(dialog, kPeopleAdd)));
    expectNothing("Törlés slid onto Hozzáadás");
    PressAndSlide(CentreOf(GetDlgItem(dialog, kPeopleCalendar)), CentreOf(GetDlgItem(dialog, kPeopleOk)));
    expectNothing("Naptárba slid onto Ok");
    for (const WORD key : {WORD{VK_SPACE}, WORD{VK_RETURN}}) {
        // Back to the first person: a press on a button may have taken the list's choice.
        SendMessageW(list, LB_SETCURSEL, 0, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        FocusOn(dialog, kPeopleRemove);
        ASSERT_EQ(FocusIn(dialog), GetDlgItem(dialog, kPeopleRemove));
        Key(key, true);
        Key(VK_TAB, true);
        Key(VK_TAB, false);
        Key(key, false);
        expectNothing(key == VK_SPACE ? "Space from Törlés" : "Enter from Törlés");
    }
}

// The search dialog's one button: a right or middle click, a press slid off it, and Space
// pressed on it and released on the next control leave the dialog open; Space on it closes it.
TEST_F(ForeignPresses, SearchOkActsOnlyOnItsOwnLeftClickOrKey) {
    Start();
    HWND dialog = Open("Keresés");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND ok = GetDlgItem(dialog, kSearchOk);
    RightClickOn(ok);
    MiddleClickOn(ok);
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(IsOpen(dialog)) << "a right or middle click on Ok";
    PressAndSlide(CentreOf(ok), CentreOf(GetDlgItem(dialog, kSearchCountLine)));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(IsOpen(dialog)) << "a press slid off Ok";
    FocusOn(dialog, kSearchOk);
    ASSERT_EQ(FocusIn(dialog), ok);
    Key(VK_SPACE, true);
    Key(VK_TAB, true);
    Key(VK_TAB, false);
    Key(VK_SPACE, false);
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(IsOpen(dialog)) << "Space went down on Ok and came up elsewhere";
    FocusOn(dialog, kSearchOk);
    Key(VK_SPACE, true);
    Key(VK_SPACE, false);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << "Space on Ok";
}

// "-ics" ---------------------------------------------------------------------------------------

std::wstring TempFolder() {
    wchar_t path[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, path);
    std::wstring folder = path;
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    return folder;
}

class IcsSwitch : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearPeople();
        SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
        SetSetting(L"Ismeros002", L"2|00000000000000000001|Ferenc|Feri|1004,1203");
        DeleteSetting(L"Helye");
        DeleteSetting(L"Verzio");
        DeleteSetting(L"Elso");  // the first-run question is not -ics's
    }
    void TearDown() override {
        ClearPeople();
        SetSetting(L"Elso", L"1");
    }
};

TEST_F(IcsSwitch, AFileThatCannotBeWrittenIsSaidInABoxWithNoIconInTheTray) {
    const std::wstring target = TempFolder() + L"\\nincs ilyen mappa\\Nevnapok.ics";
    Program ics(L"-ics \"" + target + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
    HWND box = WaitForBox(ics.Pid(), Wide(KURDOP_PRODUCT), 30s);
    ASSERT_NE(box, nullptr) << ics.State();
    EXPECT_NE(BoxText(box).find(target), std::wstring::npos) << Narrow(BoxText(box));
    EXPECT_FALSE(IconShowsNow()) << "an icon in the tray while the box is open";
    // The question would come before this box or after it, from the same thread: not beside it.
    EXPECT_EQ(WaitForWindow(ics.Pid(), [](const WindowInfo& w) { return w.visible && w.title.find(L"véleménye") != std::wstring::npos; },
                            0ms, false),
              nullptr)
        << "the first-run question came with -ics";
    PressOk(box);
    ASSERT_TRUE(ics.WaitExit(10s)) << ics.State();
    EXPECT_EQ(ics.ExitCode(), 0u);
    EXPECT_TRUE(WaitForIcon(false)) << "an icon left in the tray";
    EXPECT_EQ(Setting(L"Elso"), L"<none>");
    EXPECT_EQ(Setting(L"Helye"), L"<none>");
}

TEST_F(IcsSwitch, AGoodFileHoldsTheStoredPeopleAndNothingElseHappens) {
    const std::wstring target = TempFolder() + L"\\kurdop-ics-switch.ics";
    DeleteFileW(target.c_str());
    Program ics(L"-ics \"" + target + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
    ASSERT_TRUE(ics.WaitExit(30s)) << ics.State();
    EXPECT_EQ(ics.ExitCode(), 0u);
    EXPECT_TRUE(WaitForIcon(false)) << "an icon left in the tray";
    const std::string text = ReadFileText(target);
    EXPECT_NE(text.find("SUMMARY:Kati néni névnapja (Katalin)\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SUMMARY:Feri névnapja (Ferenc)\r\n"), std::string::npos) << text;
    EXPECT_EQ(Setting(L"Elso"), L"<none>") << "the first-run question was asked";
    EXPECT_EQ(Setting(L"Helye"), L"<none>");
    EXPECT_EQ(Setting(L"Verzio"), L"<none>");
    EXPECT_EQ(PeopleValueNames().size(), 2u);
    DeleteFileW(target.c_str());
}

}  // namespace
}  // namespace e2e
