// What the program meets around it: damaged or foreign settings values, the shell starting again,
// several copies at once, and no mail program or browser.

#include <gtest/gtest.h>

#include <aclapi.h>

#include <cstring>
#include <vector>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/AboutDialogIds.h"
#include "dialogs/SettingsDialogIds.h"

using namespace kurdop::win;

namespace e2e {
namespace {

using namespace kurdop::dialogs;


struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
    bool present = false;
    friend bool operator==(const RawValue&, const RawValue&) = default;
};

RawValue ReadRaw(const wchar_t* name) {
    RawValue v;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != 0) return v;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &v.type, nullptr, &size) == 0) {
        v.bytes.resize(size);
        v.present = RegQueryValueExW(key, name, nullptr, &v.type, v.bytes.data(), &size) == 0;
    }
    RegCloseKey(key);
    return v;
}

void WriteRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

// The test build, whose dialogs are opened by their commands; the copies started by the tests
// themselves are the program that ships.
class Around : public TestBuildTest {
protected:
    void Start() {
        Launch({{L"KURDOP_TODAY", L"2025-01-03"}});
        SayDayBalloonGone(main_);
    }
};

// The settings dialog opens in its default state and leaves the stored value as it was.
TEST_F(Around, DamagedAutoValues) {
    const std::wstring longText(10000, L'9');
    const DWORD number = 1;
    struct Case {
        const char* what;
        DWORD type;
        const void* data;
        DWORD size;
    } cases[] = {
        {"x", REG_SZ, L"x", 4},
        {"empty", REG_SZ, L"", 2},
        {"3", REG_SZ, L"3", 4},
        {"10,000 characters", REG_SZ, longText.c_str(), static_cast<DWORD>((longText.size() + 1) * 2)},
        {"a number", REG_DWORD, &number, sizeof number},
    };
    for (const Case& c : cases) {
        WriteRaw(L"Auto", c.type, c.data, c.size);
        const RawValue before = ReadRaw(L"Auto");
        Start();
        HWND dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
        ASSERT_NE(dialog, nullptr) << c.what << ": " << program_->State();
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kSettingsStartCheck), BM_GETCHECK, 0, 0), BST_UNCHECKED) << c.what;
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kSettingsAllUsersOption), BM_GETCHECK, 0, 0), BST_CHECKED) << c.what;
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kSettingsJustMeOption))) << c.what;
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << c.what;
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_TRUE(program_->WaitExit(10s)) << c.what;
        EXPECT_EQ(ReadRaw(L"Auto"), before) << c.what << ": the value the user did not save was changed";
    }
    DeleteSetting(L"Auto");
}

// "Elso" that is no "1" (another text, a number) asks once more, then holds "1".
TEST_F(Around, ElsoOtherThanOneAsksOnce) {
    const DWORD number = 1;
    for (const bool asNumber : {false, true}) {
        if (asNumber) {
            WriteRaw(L"Elso", REG_DWORD, &number, sizeof number);
        } else {
            SetSetting(L"Elso", L"2");
        }
        Program p(L"", {{L"KURDOP_TODAY", L"2025-01-03"}});
        HWND prompt = WaitForBox(p.Pid(), L"Kurdop 3.6 R7K - Felhasználó véleménye", 20s);
        ASSERT_NE(prompt, nullptr) << p.State();
        PostMessageW(GetDlgItem(prompt, IDNO), BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitUntil([] { return Setting(L"Elso") == L"1"; }, 10s)) << asNumber;
        EXPECT_TRUE(p.Running());
    }
}

// A settings key the user may not read: the program starts and its dialog shows the defaults.
TEST_F(Around, SettingsKeyWithoutTheRightToReadIt) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, READ_CONTROL | WRITE_DAC, nullptr, &key,
                              nullptr),
              0);
    SetSetting(L"Auto", L"1");
    // A list that grants nobody anything.
    ACL empty{};
    InitializeAcl(&empty, sizeof empty, ACL_REVISION);
    const DWORD denied = SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &empty, nullptr);
    HKEY probe = nullptr;
    const bool enforced = RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &probe) != 0;
    if (probe) RegCloseKey(probe);
    if (denied != 0 || !enforced) {
        RegCloseKey(key);
        GTEST_SKIP() << "this system does not keep the user out of the key";
    }
    Start();
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Beállítások");
    ASSERT_NE(dialog, nullptr) << program_->State();
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kSettingsStartCheck), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program_->WaitExit(10s));
    // The rights given back: "Auto" is as it was.
    SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
    EXPECT_EQ(Setting(L"Auto"), L"1");
    DeleteSetting(L"Auto");
}

// The shell started again: the icon comes back once (one icon, not two), with the program alive.
TEST_F(Around, TaskbarCreatedBringsTheIconBackOnce) {
    Start();
    ASSERT_TRUE(WaitForIcon(true));
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    SendMessageW(main_, taskbarCreated, 0, 0);
    // Sent: the icon has been added (or not) when it returns; the task bar has drawn it once its
    // picture holds still.
    ASSERT_TRUE(WaitForSteadyPicture(main_, FindWindowW(L"Shell_TrayWnd", nullptr)));
    EXPECT_TRUE(IconShowsNow());
    EXPECT_EQ(TrayIconCount(), 1);
    EXPECT_TRUE(program_->Running());
}

// Two copies started at the same moment, then "-un": all three end.
TEST_F(Around, UnEndsTwoCopiesStartedTogether) {
    Program a(L"", {{L"KURDOP_TODAY", L"2025-01-03"}});
    Program b(L"", {{L"KURDOP_TODAY", L"2025-01-03"}});
    for (const Program* p : {&a, &b}) {
        ASSERT_NE(WaitForMainWindow(p->Pid()), nullptr);
    }
    EXPECT_TRUE(WaitUntil([] { return TrayIconCount() == 2; }, 10s)) << "two copies, two icons";
    Program un(L"-un");
    EXPECT_TRUE(un.WaitExit(20s));
    EXPECT_TRUE(a.WaitExit(10s));
    EXPECT_TRUE(b.WaitExit(10s));
    EXPECT_EQ(a.ExitCode(), 0u);
    EXPECT_EQ(b.ExitCode(), 0u);
    EXPECT_TRUE(WaitForIcon(false)) << "an icon stays in the tray";
}

// No mail program and no browser: both links of the about box fail quietly, and the program
// and its dialog go on.
TEST_F(Around, NoMailProgramAndNoBrowser) {
    SetUserValue(L"Software\\Wine\\WineBrowser", L"Mailers", L"kurdop-no-such-mailer");
    SetUserValue(L"Software\\Wine\\WineBrowser", L"Browsers", L"kurdop-no-such-browser");
    Start();
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Névjegy");
    ASSERT_NE(dialog, nullptr) << program_->State();
    const int before = LinksStarted(main_);
    SendMessageW(GetDlgItem(dialog, kAboutMailLink), BM_CLICK, 0, 0);
    SendMessageW(GetDlgItem(dialog, kAboutHomeLink), BM_CLICK, 0, 0);
    // Sent, the clicks have been handled when they return; whatever they left queued is handled.
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_EQ(LinksStarted(main_) - before, 2) << "both links were tried";
    EXPECT_TRUE(program_->Running());
    EXPECT_TRUE(IsOpen(dialog));
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.pid == program_->Pid() && w.visible) {
            EXPECT_NE(w.title, L"Kurdop - Hiba");
        }
    }
    SetUserValue(L"Software\\Wine\\WineBrowser", L"Mailers", L"");
    SetUserValue(L"Software\\Wine\\WineBrowser", L"Browsers", L"");
}

}  // namespace
}  // namespace e2e
