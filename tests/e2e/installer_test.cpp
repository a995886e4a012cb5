// The setup program and its uninstaller, silent, as an administrator would run them for a
// user: what they put where, the running copy they replace, and what they leave behind.

#include <gtest/gtest.h>

#include <shlobj.h>
#include <tlhelp32.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Harness.h"
#include "Tray.h"
#include "Waits.h"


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
// ends at once; the setup program ends running copies with "kurdop.exe -un", and the one a user
// runs starts Kurdop, which stays); the program's exit code, or -1. `childrenEnded`, when given,
// says whether every process it started has ended within the time-out.
long RunAndWait(const std::wstring& exe, const std::wstring& arguments, std::chrono::milliseconds timeout,
                bool andChildren = false, bool* childrenEnded = nullptr) {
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
    if (childrenEnded) *childrenEnded = true;
    for (HANDLE child : children) {
        const bool gone = WaitUntil([&] { return WaitForSingleObject(child, 0) == WAIT_OBJECT_0; }, timeout);
        if (childrenEnded) *childrenEnded = *childrenEnded && gone;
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
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
        SetSetting(L"Elso", L"1");  // no first-run prompt in the way
        DeleteSetting(L"Auto");
    }
    void TearDown() override {
        for (HWND w : Copies()) PostMessageW(w, WM_CLOSE, 0, 0);
        WaitUntil([] { return Copies().empty(); }, 10s);
        if (Exists(InstallDir() + L"\\Eltavolitas.exe")) Uninstall();
        SetUserValue(kRunKey, L"Kurdop", L"");
        SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
        DeleteSetting(L"Auto");
    }
    void Uninstall() {
        RunAndWait(InstallDir() + L"\\Eltavolitas.exe", L"/S", 30s, true);
    }
    std::wstring setup_;
};

TEST_F(Installer, SilentInstallOverARunningCopyAndSilentUninstall) {
    bool childrenEnded = false;
    // A silent install starts nothing that stays (nobody is there to answer the first-run
    // question): whatever it started has ended with it.
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s, true, &childrenEnded), 0);
    EXPECT_TRUE(childrenEnded) << "a silent install started the program";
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
    EXPECT_TRUE(Copies().empty()) << "a silent install started the program";
    Program started(L"", {}, dir + L"\\kurdop.exe");
    ASSERT_TRUE(WaitUntil([] { return Copies().size() == 1; }, 20s));
    EXPECT_TRUE(WaitForIcon(true));

    // Over the running copy: it is ended, and the settings stay.
    SetSetting(L"Auto", L"0");
    ASSERT_EQ(RunAndWait(setup_, L"/S /NOAUTOSTART", 120s, true, &childrenEnded), 0);
    EXPECT_TRUE(started.WaitExit(10s)) << "the setup ends the running copy";
    EXPECT_TRUE(childrenEnded) << "a silent install started the program";
    EXPECT_TRUE(Copies().empty()) << Copies().size() << " copies after a silent install";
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

// A reinstall keeps the user's choice: start with Windows switched off in the settings stays off,
// silent or not; switched on it stays on.
TEST_F(Installer, ReinstallKeepsTheStartChoice) {
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
    const std::wstring entry = StartListValue(InstallDir() + L"\\kurdop.exe");
    ASSERT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), entry) << "a fresh install starts with Windows";
    // Switched off in the settings dialog.
    SetUserValue(kRunKey, L"Kurdop", L"");
    SetSetting(L"Auto", L"0");
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>") << "the reinstall switched it back on";
    EXPECT_EQ(Setting(L"Auto"), L"0");
    // Switched on again.
    SetUserValue(kRunKey, L"Kurdop", entry);
    SetSetting(L"Auto", L"1");
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), entry);
    EXPECT_EQ(Setting(L"Auto"), L"1");
}

// The threads of a process stopped: it keeps its window and its program file, and answers
// nothing, as a hung copy does.
class Frozen {
public:
    explicit Frozen(DWORD pid) : pid_(pid) { Each([](HANDLE t) { SuspendThread(t); }); }
    ~Frozen() { Each([](HANDLE t) { ResumeThread(t); }); }
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

private:
    template <class F>
    void Each(F f) {
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
        if (snapshot == INVALID_HANDLE_VALUE) return;
        THREADENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
            if (entry.th32OwnerProcessID != pid_) continue;
            if (HANDLE t = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID)) {
                f(t);
                CloseHandle(t);
            }
        }
        CloseHandle(snapshot);
    }
    DWORD pid_;
};

FILETIME WriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// A running copy that does not close: the silent setup gives up after a short wait with a
// non-zero exit code, changes nothing and starts nothing; the old program stays as it was.
TEST_F(Installer, SetupOverAHungCopy) {
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
    const std::wstring exe = InstallDir() + L"\\kurdop.exe";
    SetUserValue(kRunKey, L"Kurdop", L"");
    SetSetting(L"Auto", L"0");
    const FILETIME before = WriteTime(exe);
    DeleteSetting(L"Verzio");
    Program hung(L"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe);
    const HWND window = WaitForMainWindow(hung.Pid());
    ASSERT_NE(window, nullptr) << hung.State();
    ASSERT_TRUE(WaitForStartDone()) << "its start did not end";
    {
        Frozen frozen(hung.Pid());
        bool childrenEnded = false;
        const long code = RunAndWait(setup_, L"/S", 120s, true, &childrenEnded);
        EXPECT_NE(code, 0) << "the setup reported success with the old program in place";
        EXPECT_NE(code, -1) << "the setup did not end";
        const FILETIME after = WriteTime(exe);
        EXPECT_EQ(CompareFileTime(&before, &after), 0) << "the program file was changed";
        EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
        EXPECT_EQ(Setting(L"Auto"), L"0");
        EXPECT_TRUE(childrenEnded) << "the setup started another copy";
        const std::vector<HWND> copies = Copies();
        EXPECT_EQ(copies.size(), 1u) << "the setup started another copy";
        EXPECT_TRUE(hung.Running());
    }
    // Once it answers again, it closes, and the setup goes through.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(hung.WaitExit(15s));
    EXPECT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
}

// The setup a user runs over a copy that does not close: after a short wait a box names it, with
// a retry that tries again and goes through once the copy has closed.
TEST_F(Installer, SetupOverAHungCopyAsksToRetry) {
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
    const std::wstring exe = InstallDir() + L"\\kurdop.exe";
    DeleteSetting(L"Verzio");
    Program hung(L"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe);
    const HWND window = WaitForMainWindow(hung.Pid());
    ASSERT_NE(window, nullptr) << hung.State();
    ASSERT_TRUE(WaitForStartDone()) << "its start did not end";
    auto frozen = std::make_unique<Frozen>(hung.Pid());
    Program setup(L"", {}, setup_);
    // The components page, then the folder page, whose button installs: each page is a dialog of
    // its own inside the setup's window, made when the page comes.
    HWND wizard = WaitForWindow(
        setup.Pid(), [](const WindowInfo& w) { return w.visible && w.className == L"#32770"; }, 20s);
    ASSERT_NE(wizard, nullptr);
    HWND shown = nullptr;
    for (int page = 0; page < 2; ++page) {
        HWND inner = nullptr;
        ASSERT_TRUE(WaitUntil(
            [&] {
                inner = FindWindowExW(wizard, nullptr, L"#32770", nullptr);
                return inner && inner != shown && IsWindowVisible(inner) && IsWindowEnabled(GetDlgItem(wizard, IDOK));
            },
            20s))
            << "page " << page;
        shown = inner;
        PostMessageW(GetDlgItem(wizard, IDOK), BM_CLICK, 0, 0);
    }
    const auto notClosedBox = [&](HWND before) {
        return WaitForWindow(
            setup.Pid(),
            [&](const WindowInfo& w) {
                return w.visible && w.handle != before && w.className == L"#32770" && GetDlgItem(w.handle, IDRETRY);
            },
            60s);
    };
    HWND box = notClosedBox(nullptr);
    ASSERT_NE(box, nullptr) << "no word that Kurdop could not be closed";
    EXPECT_EQ(BoxText(box),
              L"A Kurdop nem zárható be: egy futó példánya nem válaszol, vagy rendszergazdaként fut.\r\n\r\n"
              L"Zárja be a Kurdopot (a Feladatkezelőben is befejezheti), majd próbálja újra. A Mégse gombbal a "
              L"telepítés megszakad, és semmi sem változik.");
    Screenshot("setup-copy-not-closed");
    // Retried while it still hangs: asked again.
    PostMessageW(GetDlgItem(box, IDRETRY), BM_CLICK, 0, 0);
    WaitUntil([&] { return !IsOpen(box); }, 5s);
    HWND again = notClosedBox(box);
    ASSERT_NE(again, nullptr) << "a retry over the hung copy went on";
    // The copy answers again and closes; the retry goes through.
    frozen.reset();
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(hung.WaitExit(15s));
    PostMessageW(GetDlgItem(again, IDRETRY), BM_CLICK, 0, 0);
    // The last page's button closes the setup, which then starts the program.
    HWND done = WaitForWindow(
        setup.Pid(),
        [&](const WindowInfo& w) {
            return w.visible && w.className == L"#32770" && IsWindowEnabled(GetDlgItem(w.handle, IDOK)) &&
                   !IsWindowEnabled(GetDlgItem(w.handle, IDCANCEL));
        },
        60s);
    ASSERT_NE(done, nullptr);
    PostMessageW(GetDlgItem(done, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(setup.WaitExit(30s));
    EXPECT_EQ(setup.ExitCode(), 0u);
    EXPECT_TRUE(WaitUntil([] { return Copies().size() == 1; }, 20s)) << "the setup a user ran starts the program";
}

// The uninstaller removes its own start entry only: a portable copy's entry elsewhere stays.
TEST_F(Installer, UninstallerLeavesAnotherCopysStartEntry) {
    ASSERT_EQ(RunAndWait(setup_, L"/S /NOAUTOSTART", 120s), 0);
    const std::wstring portable = StartListValue(L"Z:\\hordozhato\\kurdop.exe");
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) SetRegValue(root, kRunKey, L"Kurdop", portable);
    Uninstall();
    EXPECT_FALSE(Exists(InstallDir() + L"\\kurdop.exe"));
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), portable);
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), portable);
    // Its own entry, in whatever letter case, goes.
    ASSERT_EQ(RunAndWait(setup_, L"/S", 120s), 0);
    std::wstring own = L"\"" + InstallDir() + L"\\KURDOP.EXE\"";
    SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", own);
    Uninstall();
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(RegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop"), L"<none>");
}

// The uninstaller a user runs asks whether to keep the settings, saying that the people of
// "Ismerőseim" are among them; "Igen" keeps them.
TEST_F(Installer, UninstallerSaysThePeopleAreInTheSettings) {
    ASSERT_EQ(RunAndWait(setup_, L"/S /NOAUTOSTART", 120s), 0);
    // The uninstaller hands its work to a copy of itself in the temporary folder: its windows
    // are looked for by what they are, not by process.
    const auto shown = [](const std::function<bool(HWND)>& match) {
        HWND found = nullptr;
        WaitUntil([&] {
            for (const WindowInfo& w : TopLevelWindows()) {
                if (w.visible && w.className == L"#32770" && match(w.handle)) found = w.handle;
            }
            return found != nullptr;
        }, 30s);
        return found;
    };
    Program uninstaller(L"", {}, InstallDir() + L"\\Eltavolitas.exe");
    HWND confirm = shown([](HWND w) { return GetDlgItem(w, IDOK) && IsWindowEnabled(GetDlgItem(w, IDOK)); });
    ASSERT_NE(confirm, nullptr);
    PostMessageW(GetDlgItem(confirm, IDOK), BM_CLICK, 0, 0);
    HWND question = shown([](HWND w) { return GetDlgItem(w, IDYES) != nullptr; });
    ASSERT_NE(question, nullptr) << "no question about the settings";
    EXPECT_EQ(BoxText(question),
              L"Megtartja a Kurdop beállításait egy későbbi telepítéshez?\r\n\r\n"
              L"A beállításokhoz tartozik az Ismerőseim listája is: ha a Nem gombot választja, az ott felvett "
              L"személyek is törlődnek.");
    PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
    HWND done = shown([](HWND w) {
        return GetDlgItem(w, IDOK) && IsWindowEnabled(GetDlgItem(w, IDOK)) && !IsWindowEnabled(GetDlgItem(w, IDCANCEL));
    });
    ASSERT_NE(done, nullptr);
    PostMessageW(GetDlgItem(done, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([] { return !Exists(InstallDir() + L"\\kurdop.exe"); }, 30s));
    EXPECT_EQ(Setting(L"Elso"), L"1") << "the settings were kept";
}

TEST_F(Installer, WithoutTheStartOptionNoStartValue) {
    ASSERT_EQ(RunAndWait(setup_, L"/S /NOAUTOSTART", 120s), 0);
    EXPECT_TRUE(Exists(InstallDir() + L"\\kurdop.exe"));
    EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop"), L"<none>");
    EXPECT_EQ(Setting(L"Auto"), L"<none>");
}

}  // namespace
}  // namespace e2e
