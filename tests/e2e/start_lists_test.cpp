// Start with Windows where the user's own start list refuses changes, and the setup program over
// settings that an uninstall kept: what is saved must be what happens at the next logon.

#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <winternl.h>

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


LRESULT Checked(HWND dialog, int id) { return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0); }
// Sent: the click has been handled when it returns.
void Click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// The test build, whose settings dialog is opened by its command.
class OwnListLocked : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearStartLists();
    }
    void TearDown() override {
        program_.reset();
        ClearStartLists();
        DeleteSetting(L"Auto");
    }
    // Saves with "Ok" and returns the text of the warning box it shows ("" without one).
    std::wstring SaveAndReadWarning(HWND dialog) { return SaveSettingsAndReadWarning(program_->Pid(), dialog); }
};

constexpr const wchar_t* kOwnListUnchanged =
    L"Az Ön saját indítási listáját nem sikerült módosítani.\r\n"
    L"A Beállítások ablak azt mutatja, hogyan indul most valóban a Kurdop a Windows-zal.";

// The user's own start list refuses every change (a permission set on the key). Whatever is
// chosen, the user is told, at most one entry starts the program at logon (two would start two
// copies), and "Auto" names the list that really starts it.
TEST_F(OwnListLocked, EveryChoiceLeavesOneEntryAndAutoSaysWhich) {
    const std::wstring entry = StartListValue(exe_);
    struct Case {
        const char* what;
        const wchar_t* autoBefore;
        bool ownEntryBefore;
        int choose;  // kSettingsStartCheck: untick; kSettingsJustMeOption or kSettingsAllUsersOption: that option
    } cases[] = {
        {"just me, no own entry", L"0", false, kSettingsJustMeOption},
        {"unticked over an own entry", L"1", true, kSettingsStartCheck},
        {"all users over an own entry", L"1", true, kSettingsAllUsersOption},
    };
    for (const Case& c : cases) {
        ClearStartLists();
        if (c.ownEntryBefore) SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", entry);
        SetSetting(L"Auto", c.autoBefore);
        ReadOnlyKey lock(HKEY_CURRENT_USER, kRunKey);
        if (!lock.Enforced()) GTEST_SKIP() << "this system does not keep the user out of a locked key";
        Launch({{L"KURDOP_TODAY", L"2025-01-03"}});
        HWND dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
        ASSERT_NE(dialog, nullptr) << c.what << ": " << program_->State();
        if (c.choose == kSettingsStartCheck) {
            Click(dialog, kSettingsStartCheck);
            ASSERT_EQ(Checked(dialog, kSettingsStartCheck), BST_UNCHECKED) << c.what;
        } else {
            if (Checked(dialog, kSettingsStartCheck) != BST_CHECKED) Click(dialog, kSettingsStartCheck);
            Click(dialog, c.choose);
            ASSERT_EQ(Checked(dialog, c.choose), BST_CHECKED) << c.what;
        }
        EXPECT_EQ(SaveAndReadWarning(dialog), kOwnListUnchanged) << c.what;
        program_.reset();
        lock.Unlock();
        const std::wstring user = RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop");
        const std::wstring machine = RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop");
        EXPECT_FALSE(user != L"<none>" && machine != L"<none>") << c.what << ": two copies at logon";
        const std::wstring expectedAuto = machine != L"<none>" ? L"2" : user != L"<none>" ? L"1" : L"0";
        EXPECT_EQ(Setting(L"Auto"), expectedAuto) << c.what << " (user entry " << (user != L"<none>")
                                                  << ", machine entry " << (machine != L"<none>") << ")";
    }
}

// An administrator set the program to start for all users; a user who may not change the
// machine-wide list opens the settings, which show that choice, and presses "Ok" without changing
// anything. Nothing needs saving, so no box may say that the choice cannot be saved.
TEST_F(OwnListLocked, OkOverAnUnchangedMachineEntryTheUserMayNotWrite) {
    const std::wstring entry = StartListValue(exe_);
    SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", entry);
    SetSetting(L"Auto", L"2");
    ReadOnlyKey lock(HKEY_LOCAL_MACHINE, kRunKey);
    if (!lock.Enforced()) GTEST_SKIP() << "this system does not keep the user out of a locked key";
    Launch({{L"KURDOP_TODAY", L"2025-01-03"}});
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    ASSERT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED);
    ASSERT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_CHECKED);
    EXPECT_EQ(SaveAndReadWarning(dialog), L"");
    EXPECT_EQ(Setting(L"Auto"), L"2");
    program_.reset();
    lock.Unlock();
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), entry);
}

// A user who may not write the machine-wide start list opens the settings for the first time,
// ticks "Automatikus indulása a Windows-sal" and presses "Ok", the option buttons as they were
// placed: "Csak nekem" was, so no box says that the choice cannot be saved, and the user's own
// entry alone starts the program.
using MachineListLocked = OwnListLocked;
TEST_F(MachineListLocked, OkWithTheDefaultsSavesTheUsersOwnEntry) {
    DeleteSetting(L"Auto");
    ReadOnlyKey lock(HKEY_LOCAL_MACHINE, kRunKey);
    if (!lock.Enforced()) GTEST_SKIP() << "this system does not keep the user out of a locked key";
    Launch({{L"KURDOP_TODAY", L"2025-01-03"}});
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    EXPECT_EQ(Checked(dialog, kSettingsStartCheck), BST_UNCHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsAllUsersOption), BST_UNCHECKED);
    Click(dialog, kSettingsStartCheck);
    ASSERT_EQ(Checked(dialog, kSettingsStartCheck), BST_CHECKED);
    EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kSettingsAllUsersOption))) << "all users stays on offer";
    EXPECT_EQ(SaveAndReadWarning(dialog), L"");
    program_.reset();
    lock.Unlock();
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartListValue(exe_));
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"1");
}

// The program started from a folder whose name has blanks, letters of several scripts and
// quotation-like marks that are no quotation marks to the command line: "Helye" names that very
// folder, and the start entry names that very file (the entry is kept in lower case, and a file
// name is found without regard to case).
using StartEntryPath = OwnListLocked;
TEST_F(StartEntryPath, FolderWithBlanksAndForeignLetters) {
    const std::wstring folder = L"C:\\Kurdop próba ŐŰ ΣΑΣ Жук \u201Eidéző\u201D \uFF02x\uFF02 \u00B4";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring exe = folder + L"\\kurdop.exe";
    ASSERT_TRUE(CopyFileW(exe_.c_str(), exe.c_str(), FALSE)) << GetLastError();
    SetSetting(L"Auto", L"0");
    RunningCopyTest::Launch({{L"KURDOP_TODAY", L"2025-01-03"}}, L"", exe);
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    EXPECT_EQ(Setting(L"Helye"), folder);
    Click(dialog, kSettingsStartCheck);
    Click(dialog, kSettingsJustMeOption);
    EXPECT_EQ(SaveAndReadWarning(dialog), L"");
    std::wstring value = RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop");
    EXPECT_EQ(Setting(L"Auto"), L"1");
    ASSERT_GE(value.size(), 2u);
    ASSERT_EQ(value.front(), L'"');
    ASSERT_EQ(value.back(), L'"');
    value = value.substr(1, value.size() - 2);
    EXPECT_EQ(lstrcmpiW(value.c_str(), exe.c_str()), 0) << "names another file";
    program_.reset();
    // What the logon would start is the copy in that folder.
    Program started(L"", {{L"KURDOP_TODAY", L"2025-01-03"}}, value);
    ASSERT_NE(WaitForMainWindow(started.Pid()), nullptr) << started.State();
    DeleteFileW(exe.c_str());
    RemoveDirectoryW(folder.c_str());
}

// A copy inside the user's profile started through the folders' short (8.3) names, as an old
// launcher or a command typed by hand may start it. "Helye" and the start entry name it in long
// names, as the setup does (its uninstaller removes an entry of its own only in that form, and
// would leave this one naming a removed file), and, the file lying in the profile, "Az összes
// felhasználónak is" is not offered (on Windows the profile's own folder may have a short name too).
TEST_F(StartEntryPath, ProfileCopyStartedByItsShortName) {
    wchar_t profile[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, 0, profile)));
    const std::wstring outer = std::wstring(profile) + L"\\Hordozható programjaim mappája";
    const std::wstring folder = outer + L"\\Kurdop névnapfigyelő";
    CreateDirectoryW(outer.c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring exe = folder + L"\\kurdop.exe";
    ASSERT_TRUE(CopyFileW(exe_.c_str(), exe.c_str(), FALSE)) << GetLastError();
    wchar_t shortPath[MAX_PATH] = {};
    const DWORD n = GetShortPathNameW(exe.c_str(), shortPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH || lstrcmpiW(shortPath, exe.c_str()) == 0) GTEST_SKIP() << "no short names here";
    // The profile part of the short form differs from the profile folder as the system names it.
    ASSERT_NE(std::wstring(shortPath).find(L"~"), std::wstring::npos) << std::string(shortPath, shortPath + n);
    {
        DeepProgram started(shortPath);
        ASSERT_TRUE(started.Started()) << "status " << std::hex << started.Status();
        HWND main = WaitForMainWindow(started.Pid());
        ASSERT_NE(main, nullptr);
        HWND dialog = OpenByCommand(started.Pid(), main, "Beállítások");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Setting(L"Helye"), folder) << "the folder in the short names' form";
        if (Checked(dialog, kSettingsStartCheck) != BST_CHECKED) Click(dialog, kSettingsStartCheck);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsAllUsersOption))) << "offered for a file other users cannot read";
        EXPECT_EQ(Checked(dialog, kSettingsJustMeOption), BST_CHECKED);
        PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        WaitUntil([&] { return !IsOpen(dialog); }, 5s);
        // The entry in the long form that the setup and its uninstaller use.
        EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartListValue(exe));
    }
    DeleteFileW(exe.c_str());
    RemoveDirectoryW(folder.c_str());
    RemoveDirectoryW(outer.c_str());
}

// ----- The setup program -----

// The processes that the process `parent` started and that still run.
std::vector<HANDLE> Children(DWORD parent) {
    std::vector<HANDLE> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID != parent) continue;
        if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID)) found.push_back(process);
    }
    CloseHandle(snapshot);
    return found;
}

// Runs a program and waits for it and for what it started (the uninstaller hands its work to a
// copy of itself); its exit code, or -1.
long RunAndWait(const std::wstring& exe, const std::wstring& arguments) {
    std::wstring line = L"\"" + exe + L"\" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    std::vector<HANDLE> children;
    const auto collect = [&] {
        for (HANDLE child : Children(pi.dwProcessId)) {
            bool known = false;
            for (HANDLE k : children) known = known || GetProcessId(k) == GetProcessId(child);
            if (known) CloseHandle(child); else children.push_back(child);
        }
    };
    const bool ended = WaitUntil([&] {
        collect();
        return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0;
    }, 120s);
    collect();
    DWORD code = static_cast<DWORD>(-1);
    if (ended) GetExitCodeProcess(pi.hProcess, &code);
    for (HANDLE child : children) {
        WaitUntil([&] { return WaitForSingleObject(child, 0) == WAIT_OBJECT_0; }, 60s);
        CloseHandle(child);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return ended ? static_cast<long>(code) : -1;
}

class SetupOverKeptSettings : public testing::Test {
protected:
    void SetUp() override {
        setup_ = Env(L"KURDOP_SETUP");
        if (setup_.empty()) GTEST_SKIP() << "KURDOP_SETUP is not set";
        SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", L"");
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
        SetSetting(L"Elso", L"1");
        DeleteSetting(L"Auto");
    }
    void TearDown() override {
        if (GetFileAttributesW((kDir + std::wstring(L"\\Eltavolitas.exe")).c_str()) != INVALID_FILE_ATTRIBUTES) {
            RunAndWait(kDir + std::wstring(L"\\Eltavolitas.exe"), L"/S");
        }
        SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", L"");
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
        DeleteSetting(L"Auto");
    }
    // A folder outside the user's profile, where "Az összes felhasználónak is" can be chosen.
    static constexpr const wchar_t* kDir = L"C:\\KurdopMindenkinek";
    std::wstring setup_;
};

// Installed where all users can start it and set to start for all of them; the uninstaller (the
// settings kept) removes its own machine-wide entry. A later install must not leave "Auto" = "2"
// with no start entry at all: the settings dialog would then show a start that never happens.
TEST_F(SetupOverKeptSettings, ReinstallAfterUninstallStartsAsAutoSays) {
    ASSERT_EQ(RunAndWait(setup_, std::wstring(L"/S /NOAUTOSTART /D=") + kDir), 0);
    const std::wstring entry = StartListValue(kDir + std::wstring(L"\\kurdop.exe"));
    // What the settings dialog saves for "Az összes felhasználónak is".
    SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", entry);
    SetSetting(L"Auto", L"2");
    // Over the machine-wide entry, a reinstall leaves it as it is.
    ASSERT_EQ(RunAndWait(setup_, std::wstring(L"/S /D=") + kDir), 0);
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), entry);
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>") << "two copies at logon";
    EXPECT_EQ(Setting(L"Auto"), L"2");

    ASSERT_EQ(RunAndWait(kDir + std::wstring(L"\\Eltavolitas.exe"), L"/S"), 0);
    ASSERT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), L"<none>") << "the uninstaller removes its own entry";
    ASSERT_EQ(Setting(L"Auto"), L"2") << "a silent uninstall keeps the settings";

    ASSERT_EQ(RunAndWait(setup_, std::wstring(L"/S /D=") + kDir), 0);
    const std::wstring user = RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop");
    const std::wstring machine = RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop");
    EXPECT_TRUE(user == entry || machine == entry) << "the reinstall left no start entry at all";
    EXPECT_EQ(Setting(L"Auto"), machine == entry ? L"2" : L"1");
}

}  // namespace
}  // namespace e2e
