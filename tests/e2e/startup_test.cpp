// Start with Windows as the settings dialog saves it where the registry or the program's place
// stands in the way: a machine-wide entry the user may not remove, a program folder deeper than
// MAX_PATH, and a program file inside the user's own profile.

#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>
#include <winternl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "DeepProgram.h"
#include "Harness.h"
#include "ReadOnlyKey.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/System_win.h"
#include "dialogs/SettingsDialogIds.h"

using namespace kurdop::win;


namespace e2e {
namespace {

using namespace kurdop::dialogs;

// The test build, whose settings dialog is opened by its command.
std::wstring Exe() { return Env(L"KURDOP_TEST_EXE"); }


class StartWithWindows : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        DeleteSetting(L"Auto");
        ClearStartLists();
    }
    void TearDown() override {
        program_.reset();
        ClearStartLists();
        DeleteSetting(L"Auto");
    }
    // The settings dialog of a started copy (of the program named, or of the one under test).
    HWND OpenSettings(const std::wstring& exe = L"") {
        RunningCopyTest::Launch({{L"KURDOP_TODAY", L"2025-01-03"}}, L"", exe.empty() ? exe_ : exe);
        return OpenByCommand(program_->Pid(), main_, "Beállítások");
    }
    // Saves with "Ok" and returns the text of the warning box it shows ("" without one).
    std::wstring SaveAndReadWarning(HWND dialog) { return SaveSettingsAndReadWarning(program_->Pid(), dialog); }
};

constexpr const wchar_t* kMachineEntryStays =
    L"Az összes felhasználó indítási listájából csak rendszergazda törölheti a Kurdopot.\r\n"
    L"A Kurdop ezért továbbra is elindul a Windows-zal minden felhasználónak, Önnek is.";

// A machine-wide entry the user may not remove: neither "Csak nekem" nor unticking can stop the
// program starting for everybody. The user is told, no second entry of the user's starts a second
// copy, and "Auto" says that the program starts for all users.
TEST_F(StartWithWindows, MachineEntryThatCannotBeRemoved) {
    const std::wstring entry = StartListValue(Exe());
    struct Case {
        const char* what;
        bool userEntryBefore;
        const wchar_t* autoBefore;
        bool untick;
    } cases[] = {
        {"Csak nekem", false, L"2", false},
        {"Csak nekem over an own entry", true, L"2", false},
        {"unticked", true, L"1", true},
    };
    for (const Case& c : cases) {
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", entry);
        if (c.userEntryBefore) SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", entry);
        SetSetting(L"Auto", c.autoBefore);
        ReadOnlyKey lock(HKEY_LOCAL_MACHINE, kRunKey);
        if (!lock.Enforced()) GTEST_SKIP() << "this system does not keep the user out of the machine-wide list";
        HWND dialog = OpenSettings();
        ASSERT_NE(dialog, nullptr) << c.what << ": " << program_->State();
        ASSERT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED) << c.what;
        if (c.untick) {
            Click(dialog, kSettingsStartCheck);
        } else {
            Click(dialog, kSettingsJustMeOption);
            ASSERT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED) << c.what;
        }
        EXPECT_EQ(SaveAndReadWarning(dialog), kMachineEntryStays) << c.what;
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << c.what;
        EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), entry) << c.what;
        EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>") << c.what << ": a second copy at logon";
        EXPECT_EQ(Setting(L"Auto"), L"2") << c.what;
        program_.reset();
    }
}

// Without the right to the machine-wide list and no entry there, "Csak nekem" and unticking work
// as usual: the list that refuses every change has nothing to remove.
TEST_F(StartWithWindows, LockedMachineListWithoutAnEntry) {
    ReadOnlyKey lock(HKEY_LOCAL_MACHINE, kRunKey);
    if (!lock.Enforced()) GTEST_SKIP() << "this system does not keep the user out of the machine-wide list";
    HWND dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr) << program_->State();
    Click(dialog, kSettingsStartCheck);
    Click(dialog, kSettingsJustMeOption);
    EXPECT_EQ(SaveAndReadWarning(dialog), L"");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartListValue(Exe()));
    EXPECT_EQ(Setting(L"Auto"), L"1");

    dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
    ASSERT_NE(dialog, nullptr);
    Click(dialog, kSettingsStartCheck);
    EXPECT_EQ(SaveAndReadWarning(dialog), L"");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"0");
}

// A copy of the program in a folder whose path is far past MAX_PATH (Wine keeps long paths on Z:).
class DeepCopy {
public:
    explicit DeepCopy(const std::wstring& from) {
        const std::wstring base = from.substr(0, from.find_last_of(L'\\'));
        folder_ = base;
        for (int i = 0; folder_.size() < 260; ++i) {
            folder_ += L"\\mélyen-a-felhasználó-mappái-között-" + std::to_wstring(i);
            CreateDirectoryW((L"\\\\?\\" + folder_).c_str(), nullptr);
            made_.push_back(folder_);
        }
        exe_ = folder_ + L"\\kurdop.exe";
        copied_ = CopyFileW((L"\\\\?\\" + from).c_str(), (L"\\\\?\\" + exe_).c_str(), FALSE) != FALSE;
    }
    ~DeepCopy() {
        DeleteFileW((L"\\\\?\\" + exe_).c_str());
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) RemoveDirectoryW((L"\\\\?\\" + *it).c_str());
    }
    DeepCopy(const DeepCopy&) = delete;
    DeepCopy& operator=(const DeepCopy&) = delete;
    bool Copied() const { return copied_; }
    const std::wstring& Folder() const { return folder_; }
    const std::wstring& Exe() const { return exe_; }

private:
    std::wstring folder_, exe_;
    std::vector<std::wstring> made_;
    bool copied_ = false;
};

// Run from a 270-character path: "Helye" names the whole folder, and the start entry, which the
// logon could not run, is refused with a box instead of written cut.
TEST_F(StartWithWindows, ProgramInAFolderPastMaxPath) {
    DeepCopy copy(Exe());
    ASSERT_TRUE(copy.Copied()) << GetLastError();
    ASSERT_GE(copy.Exe().size(), 270u);
    SetSetting(L"Auto", L"0");
    DeepProgram deep(copy.Exe());
    ASSERT_TRUE(deep.Started()) << "the process was not made: status " << std::hex << deep.Status();
    HWND main = WaitForMainWindow(deep.Pid());
    ASSERT_NE(main, nullptr);
    HWND dialog = OpenByCommand(deep.Pid(), main, "Beállítások");
    ASSERT_NE(dialog, nullptr);
    std::wstring helye = Setting(L"Helye");
    if (helye.starts_with(L"\\\\?\\")) helye.erase(0, 4);
    EXPECT_EQ(helye, copy.Folder());
    Click(dialog, kSettingsStartCheck);
    Click(dialog, kSettingsJustMeOption);
    const std::wstring warning = SaveSettingsAndReadWarning(deep.Pid(), dialog);
    EXPECT_EQ(warning,
              L"A Kurdop mappájának elérési útja túl hosszú: a Windows indításkor legfeljebb 260 karakteres parancsot "
              L"futtat, ezért a Kurdop innen nem indulhat a Windows-zal.\r\n"
              L"Ha így szeretné, tegye a kurdop.exe-t egy rövidebb elérési útú mappába.");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"0");
}

// A copy inside the user's own profile folder cannot be started by other users: "Az összes
// felhasználónak is" is not offered there, and "Csak nekem" is chosen. Outside it, both are.
TEST_F(StartWithWindows, AllUsersOnlyWhereOthersCanStartIt) {
    wchar_t profile[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, 0, profile)));
    const std::wstring folder = std::wstring(profile) + L"\\Programok\\Kurdop";
    CreateDirectoryW((std::wstring(profile) + L"\\Programok").c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    // Written in other letter case than the profile, as a user may type it.
    std::wstring exe = folder + L"\\kurdop.exe";
    ASSERT_TRUE(CopyFileW(Exe().c_str(), exe.c_str(), FALSE));
    for (wchar_t& c : exe) c = static_cast<wchar_t>(towupper(c));

    HWND dialog = OpenSettings(exe);
    ASSERT_NE(dialog, nullptr) << program_->State();
    Click(dialog, kSettingsStartCheck);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsAllUsersOption)));
    EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_UNCHECKED);
    // The tool tip over the disabled option says why.
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, kSettingsAllUsersOption), &r);
    MovePointer((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    HWND tip = WaitForWindow(
        program_->Pid(), [](const WindowInfo& w) { return w.visible && w.className == L"tooltips_class32"; }, 5s);
    ASSERT_NE(tip, nullptr) << "no tool tip over the disabled option";
    wchar_t tipText[512] = {};
    SendMessageW(tip, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(tipText));  // the text the tip shows
    EXPECT_EQ(std::wstring(tipText),
              L"A Kurdop az Ön saját felhasználói mappájában van, ezt a többi felhasználó nem érheti el, így nekik "
              L"innen nem indulhat.");
    Screenshot("settings-program-in-profile");
    EXPECT_EQ(SaveAndReadWarning(dialog), L"");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartListValue(exe));
    EXPECT_EQ(Setting(L"Auto"), L"1");
    program_.reset();
    DeleteFileW(exe.c_str());
    RemoveDirectoryW(folder.c_str());
    RemoveDirectoryW((std::wstring(profile) + L"\\Programok").c_str());

    // The program under test lies outside the profile.
    DeleteSetting(L"Auto");
    ClearStartLists();
    dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr) << program_->State();
    Click(dialog, kSettingsStartCheck);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kSettingsAllUsersOption)));
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_CHECKED);
}

}  // namespace
}  // namespace e2e
