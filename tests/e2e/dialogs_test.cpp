// The three dialogs, opened by the test build's menu commands: the search by date and by name,
// the settings with the start list, and the about box with its links. Screenshots of each are
// taken at the screen's scale (the test run repeats them at 144 dots per inch).

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../unit/diagnostics/PercentDecode.h"
#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/AboutDialogIds.h"
#include "dialogs/SearchDialogIds.h"
#include "dialogs/SettingsDialogIds.h"

using namespace kurdop::win;

namespace e2e {
namespace {

using namespace kurdop::dialogs;

// Reads the text of line `index` of a combo box through CB_GETLBTEXT into a zeroed buffer, so a
// read that writes nothing, such as for an index past the end, gives an empty string.
std::wstring ListLine(HWND list, LRESULT index) {
    wchar_t buffer[256] = {};
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// Returns the logon name of the account running the test. The buffer starts zeroed, so a failed
// GetUserNameW yields an empty string, which the settings test asserts against before building
// "Csak nekem [name]" from it.
std::wstring LogonName() {
    wchar_t name[256] = {};
    DWORD size = 256;
    GetUserNameW(name, &size);
    return name;
}

// The start-list value the program (the test build) writes for itself.
std::wstring StartValue() { return StartListValue(Env(L"KURDOP_TEST_EXE")); }

// Which program opens HTML files.
void SetClassOfHtm(const std::wstring& progId) { SetRegValue(HKEY_CLASSES_ROOT, L".htm", L"", progId); }

// Fixture for every dialog test. SetUp makes the program report Windows XP, and TearDown undoes
// that. Each test then starts its own copy with a chosen "today", opens a dialog by its menu
// caption and inspects its controls by ID.
class Dialogs : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        // A skipped test has no program to configure, so the version override is only set when the
        // test really runs.
        if (IsSkipped()) return;
        WindowsVersionForKurdop(L"winxp");
    }
    void TearDown() override {
        // The program handle is released before the version override is cleared and mail recording
        // is switched off.
        program_.reset();
        WindowsVersionForKurdop(L"");
        RecordMail(false);
    }
    // The fake current time reaches the program through the KURDOP_TODAY environment variable.
    // Extra command-line arguments, such as "-par", pass through unchanged.
    void Start(const std::wstring& today, const std::wstring& arguments = L"") {
        RunningCopyTest::Launch({{L"KURDOP_TODAY", today}}, arguments, exe_);
        SayDayBalloonGone(main_);
    }
    // Finds the dialog opened by the menu command with this caption in the program with this
    // process ID.
    HWND FromMenu(std::string_view caption) { return OpenByCommand(program_->Pid(), main_, caption); }
    // The command of a dialog that is open already, once taken: the same dialog in front.
    HWND Again(std::string_view caption) {
        // The zero timeout means the box must already exist once the program is idle. Only a
        // window brought forward passes; a new dialog still being created would not be found in
        // time.
        RunCommand(main_, caption);
        EXPECT_TRUE(WaitForProgram(main_));
        return WaitForBox(program_->Pid(), kurdop::win::Wide(caption), 0ms);
    }
    HWND WaitForDialog(const std::wstring& title) { return WaitForBox(program_->Pid(), title, 10s); }
    // Polls for up to five seconds until the dialog's window no longer exists, so callers can
    // check what closing wrote.
    bool Closed(HWND dialog) {
        return WaitUntil([&] { return !IsOpen(dialog); }, 5s);
    }
};

// Search ---------------------------------------------------------------------------------------

TEST_F(Dialogs, SearchOnTheLeapDay) {
    // In a leap year the date list has 366 lines. Today's line is zero-based index 59: January's
    // 31 days plus 28 days of February.
    Start(L"2024-02-29T10:00:00");
    HWND dialog = FromMenu("Keresés");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND dates = GetDlgItem(dialog, kSearchDateList);
    EXPECT_EQ(SendMessageW(dates, CB_GETCOUNT, 0, 0), 366);
    EXPECT_EQ(SendMessageW(dates, CB_GETCURSEL, 0, 0), 59);
    EXPECT_EQ(ListLine(dates, 59), L"Február 29");
    EXPECT_EQ(SendMessageW(dates, CB_GETITEMDATA, 59, 0), 229);
    // The leap day itself has no names, so the names field is empty until another line is chosen.
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchDateNames)), L"");
    ChooseLine(dialog, kSearchDateList, 58);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchDateNames)), L"Elemér");
    ChooseLine(dialog, kSearchDateList, 59);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchDateNames)), L"") << "29 February has no names";

    HWND names = GetDlgItem(dialog, kSearchNameList);
    EXPECT_EQ(SendMessageW(names, CB_GETCOUNT, 0, 0), 449);
    EXPECT_EQ(SendMessageW(names, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(ListLine(names, 0), L"Ábel");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchMeaning)), L"Bibliai név, héber eredetű. Jelentése: mulandóság.");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchCountLine)), L"Összesen 449 név van az adatbázisban.");
    ChooseLine(dialog, kSearchNameList, 5);
    const std::wstring adam = WindowText(GetDlgItem(dialog, kSearchMeaning));
    ChooseLine(dialog, kSearchNameList, 6);
    EXPECT_EQ(ListLine(names, 5), L"Ádám");
    EXPECT_EQ(ListLine(names, 6), L"Ádám");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchMeaning)), adam);
    EXPECT_EQ(adam, L"Héber eredetű bibliai név. Jelentése: vörös, ill. vörös földből való.");

    // A second "Keresés" brings the same window forward.
    HWND again = Again("Keresés");
    EXPECT_EQ(again, dialog);
    EXPECT_EQ(GetForegroundWindow(), dialog);
    // The meaning still shows the last choice. That proves the dialog kept its state and was not
    // filled again from scratch.
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchMeaning)), adam) << "not loaded again";
}

TEST_F(Dialogs, SearchOnNewYearsDayFromTheKeyboardAtEveryScale) {
    // In a common year the list has 365 lines, and the first of January is selected at index 0.
    Start(L"2025-01-01T10:00:00");
    HWND dialog = FromMenu("Keresés");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND dates = GetDlgItem(dialog, kSearchDateList);
    EXPECT_EQ(SendMessageW(dates, CB_GETCOUNT, 0, 0), 365);
    EXPECT_EQ(SendMessageW(dates, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchDateNames)), L"Fruzsina");
    // The arrow keys in the date list, then Alt+N and the arrow keys in the name list.
    EXPECT_EQ(GetDlgCtrlID(GetFocus() ? GetFocus() : dates), kSearchDateList);
    PressKey(VK_DOWN);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchDateNames)), L"Ábel") << "2 January";
    PressKey('N', true);
    PressKey(VK_DOWN);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchMeaning)), L"Héber eredetű név. Jelentése: az apa öröme.") << "Abigél";
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    // The screen's DPI is part of the file name, so runs at different scales keep separate
    // pictures, for example "dialog-keres-144".
    Screenshot("dialog-keres-" + std::to_string(ScreenDpi()));
    PressKey('O', true);
    EXPECT_TRUE(Closed(dialog)) << "Alt+O closes it";
}

// The name list's line of a name (its first, for a doubled one).
int NameLine(HWND dialog, const wchar_t* name) {
    // A start index of -1 searches the whole list from the top. A name that is absent gives CB_ERR
    // (-1), which is why the callers assert the line is not negative.
    return static_cast<int>(
        SendMessageW(GetDlgItem(dialog, kSearchNameList), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(name)));
}

// Choosing a name shows when its days are, under its meaning: one day, three, and Mária's four,
// the longest text, which the screenshot shows whole.
TEST_F(Dialogs, SearchByNameShowsItsDaysAtEveryScale) {
    Start(L"2025-05-20T10:00:00");
    HWND dialog = FromMenu("Keresés");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND days = GetDlgItem(dialog, kSearchNameDays);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(WindowText(days), L"Névnapja: január 2.") << "Ábel, chosen when the dialog opens";
    struct Case {
        const wchar_t* name;
        const wchar_t* days;
    } cases[] = {
        {L"Ferenc", L"Névnapja: május 11., október 4., december 3."},
        {L"Tamás", L"Névnapja: március 7., december 21., december 29."},
        {L"Bernát", L"Névnapja: május 20."},
        {L"Mária", L"Névnapja: augusztus 15., szeptember 8., szeptember 12., december 8."},
    };
    // Each case looks its name up by text rather than by a fixed line, then checks the days label
    // after choosing it.
    for (const Case& c : cases) {
        const int line = NameLine(dialog, c.name);
        ASSERT_GE(line, 0) << c.name;
        ChooseLine(dialog, kSearchNameList, line);
        EXPECT_EQ(WindowText(days), c.days) << c.name;
    }
    // Mária is the last name the loop chose, so this is her meaning, still shown after her four
    // days made the label its longest.
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchMeaning)), L"Héber eredetű bibliai név. Jelentése bizonytalan.")
        << "the meaning as it was";
    // The dialog, its name frame and the days' label within one another at this scale.
    RECT window{}, frame{}, label{};
    // The client rectangle starts at (0,0) in dialog coordinates. The other two rectangles are in
    // screen coordinates until they are mapped.
    GetClientRect(dialog, &window);
    GetWindowRect(GetDlgItem(dialog, kSearchByNameFrame), &frame);
    GetWindowRect(days, &label);
    // Each RECT is treated as two POINTs. A null source window maps them from screen coordinates
    // into the dialog's client coordinates, so all three rectangles can be compared directly.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&label), 2);
    // The days label must lie vertically inside the name frame, and the frame must end within the
    // dialog. A long label that pushed past either edge would fail here.
    EXPECT_TRUE(label.top >= frame.top && label.bottom <= frame.bottom && frame.bottom <= window.bottom);
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("dialog-keres-napok-" + std::to_string(ScreenDpi()));
}

// In a leap year the names of 24–28 February keep their days, and 29 February has none: Mátyás's
// day is 24 February, as the date list of the same dialog shows it.
TEST_F(Dialogs, SearchByNameInALeapYear) {
    Start(L"2024-02-29T10:00:00");
    HWND dialog = FromMenu("Keresés");
    ASSERT_NE(dialog, nullptr) << program_->State();
    ChooseLine(dialog, kSearchNameList, NameLine(dialog, L"Mátyás"));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchNameDays)), L"Névnapja: február 24.");
    ChooseLine(dialog, kSearchDateList, 54);
    EXPECT_EQ(ListLine(GetDlgItem(dialog, kSearchDateList), 54), L"Február 24");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchDateNames)), L"Mátyás");
    ChooseLine(dialog, kSearchNameList, NameLine(dialog, L"Elemér"));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchNameDays)), L"Névnapja: február 28.");
}

// Typed into the name list: a name the register lacks says so in the meaning's place; after the
// dialog is opened again, a name's first letters choose it, with its meaning and days.
TEST_F(Dialogs, SearchByTypingANameAtEveryScale) {
    Start(L"2025-01-03T10:00:00");
    HWND dialog = FromMenu("Keresés");
    ASSERT_NE(dialog, nullptr) << program_->State();
    // Keystrokes go to the foreground window, so typing waits until the dialog is really in front.
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }, 5s));
    HWND names = GetDlgItem(dialog, kSearchNameList);
    FocusOn(dialog, kSearchNameList);
    ASSERT_EQ(FocusIn(dialog), names);
    TypeText(L"Kevin");
    // Typed text is handled asynchronously, so the meaning field is polled until it shows the
    // not-found message.
    EXPECT_TRUE(WaitUntil([&] { return WindowText(GetDlgItem(dialog, kSearchMeaning)) == L"„Kevin” nem szerepel a névnaptárban."; }, 5s))
        << Narrow(WindowText(GetDlgItem(dialog, kSearchMeaning)));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchNameDays)),
              L"Az Ismerőseim között saját névként felveheti, és megadhatja a névnapját.");
    // A name missing from the list leaves no line selected, so the edit text alone drives the
    // message.
    EXPECT_EQ(SendMessageW(names, CB_GETCURSEL, 0, 0), CB_ERR) << "no name of the list is chosen";
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("dialog-keres-nincs-" + std::to_string(ScreenDpi()));
    PressKey('O', true);
    ASSERT_TRUE(Closed(dialog));

    // The old dialog was destroyed, so the new dialog and its name list are fetched again. The
    // previous handles no longer refer to live windows.
    dialog = FromMenu("Keresés");
    ASSERT_NE(dialog, nullptr) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }, 5s));
    names = GetDlgItem(dialog, kSearchNameList);
    FocusOn(dialog, kSearchNameList);
    // "AGN" must select "Ágnes", the same line CB_FINDSTRINGEXACT gives for the exact name.
    TypeText(L"AGN");  // letter case and accents aside, as the people dialog compares names
    EXPECT_EQ(SendMessageW(names, CB_GETCURSEL, 0, 0), NameLine(dialog, L"Ágnes"));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchMeaning)), L"Görög eredetű név. Jelentése: szent, tiszta, szemérmes.");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSearchNameDays)), L"Névnapja: január 21.");
}

// Settings -------------------------------------------------------------------------------------

class Settings : public Dialogs {
protected:
    // Both start-list entries and the "Auto" setting are reset before each test, and again in
    // TearDown, so one test's saved choice cannot show up in the next.
    void SetUp() override {
        Dialogs::SetUp();
        DeleteSetting(L"Auto");
        SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", L"");
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
    }
    void TearDown() override {
        SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", L"");
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
        Dialogs::TearDown();
    }
};

TEST_F(Settings, ChoicesAreSavedToTheStartList) {
    Start(L"2025-01-03T10:00:00");
    HWND dialog = FromMenu("Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    // The first opening, with no "Auto".
    EXPECT_EQ(Checked(dialog, kSettingsStartCheck), BST_UNCHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsAllUsersOption)));
    ASSERT_FALSE(LogonName().empty());
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSettingsJustMeOption)), L"Csak nekem [" + LogonName() + L"]");

    Click(dialog, kSettingsStartCheck);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption)));
    Click(dialog, kSettingsJustMeOption);
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_UNCHECKED);
    Click(dialog, IDOK);
    ASSERT_TRUE(Closed(dialog));
    // Each Ok writes the entry for the chosen scope and removes the other one. "Auto" records the
    // choice: 1 for just me (current user key), 2 for all users (machine key), 0 for off (neither
    // key).
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartValue());
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"1");

    dialog = FromMenu("Beállítások");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_UNCHECKED);
    // Reopening shows the saved state, so switching to all users must move the entry from the user
    // key to the machine key.
    Click(dialog, kSettingsAllUsersOption);
    Click(dialog, IDOK);
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), StartValue());
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"2");

    dialog = FromMenu("Beállítások");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_CHECKED);
    // Unchecking the box disables the options again, and Ok then removes both entries.
    Click(dialog, kSettingsStartCheck);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsAllUsersOption)));
    Click(dialog, IDOK);
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"0");
}

TEST_F(Settings, BalloonSwitchAndTheCloseBox) {
    // Balloon tips are set to an empty value first, so the dword written by the button is plainly
    // its own work.
    SetUserValue(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced", L"EnableBalloonTips", L"");
    Start(L"2025-01-03T10:00:00");
    HWND dialog = FromMenu("Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    Click(dialog, kSettingsBalloonsButton);
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced",
                      L"EnableBalloonTips"),
              L"dword:1");
    EXPECT_TRUE(IsOpen(dialog)) << "the dialog stays open";
    Click(dialog, kSettingsStartCheck);
    // The close box is sent as a system command, the path a click on the title bar's close button
    // takes, rather than as Cancel.
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(Closed(dialog));
    // SetUp deleted "Auto", and the checked box was never confirmed, so the setting is still
    // absent.
    EXPECT_EQ(Setting(L"Auto"), L"<none>") << "the close box writes nothing";
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
}

TEST_F(Settings, ParOpensTheDialogAndStartUpGoesOnAtEveryScale) {
    // With "-par" the settings dialog opens during start-up. The tray icon and the live process
    // show that start-up continued behind it.
    Start(L"2025-01-03T10:00:00", L"-par");
    HWND dialog = WaitForDialog(L"Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    EXPECT_TRUE(WaitForIcon(true)) << "the start went on: the icon";
    EXPECT_TRUE(program_->Running());
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSettingsJustMeOption)), L"Csak nekem [" + LogonName() + L"]");
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("dialog-beallit-" + std::to_string(ScreenDpi()));
}

TEST_F(Settings, TheKeyboardAloneMakesAndSavesAChoice) {
    Start(L"2025-01-03T10:00:00");
    HWND dialog = FromMenu("Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }, 2s));
    // Space toggles the check box, which starts with focus, and must enable the options just as a
    // mouse click does.
    PressKey(VK_SPACE);  // the check box has the focus first
    EXPECT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption))) << "the option buttons follow the keyboard too";
    // Tab lands on the preselected "all users" button. Up moves to, and selects, the button above
    // it.
    PressKey(VK_TAB);  // to the option group, at its chosen button
    PressKey(VK_UP);   // "Csak nekem"
    EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_UNCHECKED);
    PressKey(VK_RETURN);  // the default button: Ok
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(Setting(L"Auto"), L"1");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartValue());
}

// "Emlékeztetés ideje": 8:00 where never chosen; another hour chosen from the keyboard is saved
// on Ok, shown at the next opening, and the running program reminds at it.
TEST_F(Settings, TheReminderHourIsChosenSavedAndFollowed) {
    // The hour setting is deleted so the 8:00 default shows. A person entry is stored so a
    // reminder can fall due at the test date.
    DeleteSetting(L"EmlekeztetesIdeje");
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    Start(L"2025-11-25T06:00:00");
    HWND dialog = FromMenu("Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND hours = GetDlgItem(dialog, kSettingsReminderHourList);
    ASSERT_NE(hours, nullptr);
    // The list has one line per hour, 0:00 through 23:00.
    EXPECT_EQ(SendMessageW(hours, CB_GETCOUNT, 0, 0), 24);
    EXPECT_EQ(WindowText(hours), L"8:00");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSettingsReminderHourLabel)), L"Emlékeztetés &ideje:");
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }, 2s));
    PressKey('I', true);  // Alt+I: to the hours
    // Two Down presses move from 8:00 through 9:00 to 10:00. Ok saves the hour as the bare number
    // "10".
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    EXPECT_EQ(WindowText(hours), L"10:00");
    PressKey(VK_RETURN);  // Ok
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(Setting(L"EmlekeztetesIdeje"), L"10");
    // Ok saves every choice on the page, so the untouched start box is written as off.
    EXPECT_EQ(Setting(L"Auto"), L"0") << "Ok saves the start choice as it stands: off";

    dialog = FromMenu("Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kSettingsReminderHourList)), L"10:00");
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(Closed(dialog));
    EXPECT_EQ(Setting(L"EmlekeztetesIdeje"), L"10") << "the close box writes nothing";

    // The running copy follows the new hour: nothing at 9, the reminder at 10.
    const int nine = SetProgramClock(main_, {2025, 11, 25, 9, 0, 0});
    ASSERT_GE(nine, 0);
    ASSERT_TRUE(WaitForTick(main_, nine + 2, 30s)) << program_->State();
    EXPECT_EQ(Setting(L"Emlekeztetve"), L"<none>") << "no reminder before ten";
    ASSERT_GE(SetProgramClock(main_, {2025, 11, 25, 10, 0, 0}), 0);
    // The reminder marks itself done with the clock's date as year, month and day digits, so that
    // value appears once the 10:00 check has run.
    EXPECT_TRUE(WaitUntil([&] { return Setting(L"Emlekeztetve") == L"20251125"; }, 30s)) << "the reminder at ten";
}

// About ----------------------------------------------------------------------------------------

TEST_F(Dialogs, AboutBoxTextLinksAndPictureAtEveryScale) {
    Start(L"2025-01-03T10:00:00");
    HWND dialog = FromMenu("Névjegy");
    ASSERT_NE(dialog, nullptr) << program_->State();
    const std::wstring text = WindowText(GetDlgItem(dialog, kAboutLicenceText));
    // match_continuous anchors the pattern at the start of the text. The text must begin with the
    // version line, the platform line and a load time in milliseconds, then a blank line and at
    // least one more non-empty line.
    const std::wregex block(L"Kurdop 3\\.6\\.0\\.502-es verzió\r\n\\[Windows XP / 1038\\]\r\nBetöltve: [0-9]+ ms\r\n\r\n"
                            L"[^\r]+");
    EXPECT_TRUE(std::regex_search(text, block, std::regex_constants::match_continuous)) << kurdop::win::Narrow(text);
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("dialog-nevjegy-" + std::to_string(ScreenDpi()));

    // Reopening the about box through its menu command must return the same window, and must not
    // append the version block a second time.
    EXPECT_EQ(Again("Névjegy"), dialog);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kAboutLicenceText)), text) << "no second version block";
    // Read-only: typing changes nothing.
    SendMessageW(GetDlgItem(dialog, kAboutLicenceText), WM_CHAR, 'x', 0);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kAboutLicenceText)), text);

    // With mail recording on, the click's mailto link is captured instead of being handed to a
    // mail client. SendMessage is enough here because no modal box follows.
    RecordMail(true);
    SendMessageW(GetDlgItem(dialog, kAboutMailLink), BM_CLICK, 0, 0);
    const std::string link = WaitForMailLink(30s);
    const std::string prefix = "mailto:tolmavik@kurdop.hu?Subject=";
    ASSERT_EQ(link.substr(0, prefix.size()), prefix) << link;
    // The percent-decoded subject must repeat the first two lines of the version block, CR LF
    // included.
    EXPECT_EQ(kurdop::testing::PercentDecode(link.substr(prefix.size())),
              "Kurdop 3.6.0.502-es verzió\r\n[Windows XP / 1038]");

    RecordBrowser(true);
    SendMessageW(GetDlgItem(dialog, kAboutHomeLink), BM_CLICK, 0, 0);
    EXPECT_EQ(WaitForBrowserLink(30s), "http://www.kurdop.hu/");
    RecordBrowser(false);

    // PostMessage returns at once. A SendMessage would block until the click handler returned, and
    // here that handler shows a modal box, so the test could never reach it.
    PostMessageW(GetDlgItem(dialog, kAboutAuthor), BM_CLICK, 0, 0);
    HWND age = WaitForBox(program_->Pid(), L"Tolmavik", 10s);
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(BoxText(age), L"Most vagyok kereken 39 éves!");
    PressOk(age);
}

TEST_F(Dialogs, HomePageWithoutABrowserSaysSoAndLeavesNoFile) {
    // HTML files opened by nothing, for this test (under Wine the driver may change the
    // machine's classes).
    SetClassOfHtm(L"KurdopNoBrowser");
    Start(L"2025-01-03T10:00:00");
    HWND dialog = FromMenu("Névjegy");
    ASSERT_NE(dialog, nullptr) << program_->State();
    PostMessageW(GetDlgItem(dialog, kAboutHomeLink), BM_CLICK, 0, 0);
    HWND box = WaitForBox(program_->Pid(), L"Hiba!", 10s);
    // The class is restored before the assert. An assert failure returns from the test, and
    // restoring afterwards would then be skipped.
    SetClassOfHtm(L"htmlfile");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), L"Nem találom a böngészőt!");
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    WIN32_FIND_DATAW found{};
    // The home page is expected to leave no "Kurdop-*.htm" file in the temp folder after the
    // failure. cFileName is only meaningful when a file was found.
    HANDLE search = FindFirstFileW((std::wstring(temp) + L"Kurdop-*.htm").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "left behind: " << kurdop::win::Narrow(found.cFileName);
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
    PressOk(box);
    // The program must still be running after the error box is dismissed with Ok.
    EXPECT_TRUE(program_->Running());
}

}  // namespace
}  // namespace e2e
