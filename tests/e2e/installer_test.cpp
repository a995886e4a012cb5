// The setup program and its uninstaller, silent, as an administrator would run them for a
// user: what they put where, the running copy they replace, and what they leave behind.

#include <gtest/gtest.h>

#include <shlobj.h>
#include <tlhelp32.h>

#include <string>

#include "Harness.h"
#include "Tray.h"

namespace e2e {
namespace {

constexpr const wchar_t* kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kurdop";

std::wstring Folder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, csidl, nullptr, 0, path);
    return path;
}

std::wstring InstallDir() { return Folder(CSIDL_LOCAL_APPDATA) + L"\\Programs\\Kurdop"; }
std::wstring Shortcut() { return Folder(CSIDL_PROGRAMS) + L"\\Kurdop.lnk"; }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }


bool KeyExists(const wchar_t* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, &key) != 0) return false;
    RegCloseKey(key);
    return true;
}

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

// Runs a program with arguments and waits for it, and with `andChildren` for the processes it
// started too (the uninstaller hands its work to a copy of itself in the temporary folder and
// ends at once; the setup program starts Kurdop, which stays); the program's exit code, or -1.
long RunAndWait(const std::wstring& exe, const std::wstring& arguments, std::chrono::milliseconds timeout,
                bool andChildren = false) {
    std::wstring line = L"\"" + exe + L"\" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    // Children are listed while the parent still runs too: a child that ends first is not listed
    // later, and its number could by then belong to another process.
    std::vector<HANDLE> children;
    const auto collect = [&] {
        if (!andChildren) return;
        for (HANDLE child : Children(pi.dwProcessId)) {
            bool known = false;
            for (HANDLE k : children) known = known || GetProcessId(k) == GetProcessId(child);
            if (known) CloseHandle(child); else children.push_back(child);
        }
    };
    const bool ended = WaitUntil([&] {
        collect();
        return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0;
    }, timeout);
    collect();
    DWORD code = static_cast<DWORD>(-1);
    if (ended) GetExitCodeProcess(pi.hProcess, &code);
    for (HANDLE child : children) {
        WaitUntil([&] { return WaitForSingleObject(child, 0) == WAIT_OBJECT_0; }, timeout);
        CloseHandle(child);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return ended ? static_cast<long>(code) : -1;
}

// The main windows of the running copies.
std::vector<HWND> Copies() {
    std::vector<HWND> found;
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.className == L"Kurdop.frmMain") found.push_back(w.handle);
    }
    return found;
}

class Installer : public testing::Test {
protected:
    void SetUp() override {
        setup_ = Env(L"KURDOP_SETUP");
        if (setup_.empty()) GTEST_SKIP() << "KURDOP_SETUP is not set";
        for (HWND w : Copies()) PostMessageW(w, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([] { return Copies().empty(); }, 10s));
        SetUserValue(kRunKey, L"Kurdop", L"");
        SetSetting(L"Elso", L"1");  // no first-run prompt in the way
        DeleteSetting(L"Auto");
    }
    void TearDown() override {
        for (HWND w : Copies()) PostMessageW(w, WM_CLOSE, 0, 0);
        WaitUntil([] { return Copies().empty(); }, 10s);
        if (Exists(InstallDir() + L"\\Eltavolitas.exe")) Uninstall();
    }
    void Uninstall() {
        RunAndWait(InstallDir() + L"\\Eltavolitas.exe", L"/S", 30s, true);
    }
    std::wstring setup_;
};

TEST_F(Installer, SilentInstallOverARunningCopyAndSilentUninstall) {
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
    const std::wstring dir = InstallDir();
    EXPECT_TRUE(Exists(dir + L"\\kurdop.exe"));
    EXPECT_TRUE(Exists(dir + L"\\OLVASSEL.txt"));
    EXPECT_TRUE(Exists(dir + L"\\Eltavolitas.exe"));
    EXPECT_TRUE(Exists(Shortcut()));
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"DisplayName"), L"Kurdop 3.6 R7K SE");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"DisplayVersion"), L"3.6.0.502");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"Publisher"), L"Tolmavik & Co.");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"DisplayIcon"), dir + L"\\kurdop.exe,0");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"UninstallString"), L"\"" + dir + L"\\Eltavolitas.exe\"");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"NoModify"), L"dword:1");
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"NoRepair"), L"dword:1");
    EXPECT_NE(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"EstimatedSize"), L"<none>");
    EXPECT_NE(RegValue(HKEY_CURRENT_USER, kUninstallKey, L"EstimatedSize"), L"dword:0");
    // The same start-list value and "Auto" that the settings dialog writes.
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), StartListValue(dir + L"\\kurdop.exe"));
    EXPECT_EQ(Setting(L"Auto"), L"1");
    ASSERT_TRUE(WaitUntil([] { return Copies().size() == 1; }, 20s)) << "the program runs after the install";
    EXPECT_TRUE(IconInTray());

    // Over the running copy: it is ended, the new one runs, the settings stay.
    SetSetting(L"Auto", L"0");
    const HWND first = Copies().front();
    ASSERT_EQ(RunAndWait(setup_, L"/S /NOAUTOSTART", 120s), 0);
    ASSERT_TRUE(WaitUntil([&] { return Copies().size() == 1 && Copies().front() != first; }, 20s))
        << Copies().size() << " copies";
    EXPECT_EQ(Setting(L"Auto"), L"0");
    EXPECT_EQ(Setting(L"Elso"), L"1");

    Uninstall();
    EXPECT_FALSE(Exists(dir));
    EXPECT_FALSE(Exists(Shortcut()));
    EXPECT_TRUE(Copies().empty()) << "the uninstaller ends the running copy";
    EXPECT_FALSE(KeyExists(kUninstallKey));
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Elso"), L"1") << "a silent uninstall keeps the settings";
}

TEST_F(Installer, WithoutTheStartOptionNoStartValue) {
    ASSERT_EQ(RunAndWait(setup_, L"/S /NOAUTOSTART", 120s), 0);
    EXPECT_TRUE(Exists(InstallDir() + L"\\kurdop.exe"));
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"<none>");
}

}  // namespace
}  // namespace e2e
