// A long run in short: each dialog opened, used and closed 100 times, 100 day balloons and 100
// menus, with the test build's live GDI and USER objects, its windows and its working set read
// before and after. And the same counts seen to grow when a leak is planted on purpose.

#include <gtest/gtest.h>


#include <cstdio>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "dialogs/AboutDialogIds.h"
#include "dialogs/SearchDialogIds.h"
#include "dialogs/SettingsDialogIds.h"

#include <psapi.h>

namespace e2e {
namespace {

using namespace kurdop::dialogs;


struct Counts {
    int gdi = 0;
    int user = 0;
    int windows = 0;
    double workingSetMiB = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

class Soak : public TestBuildTest {
protected:
    void Start(const std::wstring& leak = L"") {
        std::map<std::wstring, std::wstring> env{{L"KURDOP_TODAY", L"2025-01-03"}};
        if (!leak.empty()) env[L"KURDOP_LEAK"] = leak;
        Launch(env);
        // The start's balloon no longer holds the menu back (taken after the start, which shows it).
        SayDayBalloonGone(main_);
    }
    Counts Read() {
        // What was asked before has been done: the dialogs closed, the menus gone.
        EXPECT_TRUE(WaitForProgram(main_)) << program_->State();
        Counts c;
        const LRESULT live = SendMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestCounts"), 0, 0);
        c.gdi = static_cast<short>(LOWORD(live));
        c.user = static_cast<short>(HIWORD(live));
        for (const WindowInfo& w : TopLevelWindows()) {
            if (w.pid != program_->Pid()) continue;
            ++c.windows;
            EnumChildWindows(w.handle, CountChild, reinterpret_cast<LPARAM>(&c.windows));
        }
        HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, program_->Pid());
        PROCESS_MEMORY_COUNTERS pmc{};
        pmc.cb = sizeof pmc;
        if (process && GetProcessMemoryInfo(process, &pmc, sizeof pmc)) c.workingSetMiB = pmc.WorkingSetSize / 1048576.0;
        if (process) CloseHandle(process);
        return c;
    }
    // Runs a menu command as the test build takes it, and waits for the dialog it opens.
    HWND Open(int row, const std::wstring& title) {
        PostMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestCommand"), static_cast<WPARAM>(row), 0);
        return WaitForTitled(program_->Pid(), title, 5s);
    }
    void Close(HWND dialog) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        WaitUntil([&] { return !IsWindow(dialog); }, 5s);
    }
    // The three dialogs, each opened, used and closed.
    void DialogRounds(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            HWND search = Open(MenuNumber("Keresés"), L"Keresés");
            ASSERT_NE(search, nullptr) << "round " << i;
            for (const auto& [id, count] : {std::pair{kSearchDateList, 365}, std::pair{kSearchNameList, 449}}) {
                HWND list = GetDlgItem(search, id);
                SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>((i * 37) % count), 0);
                SendMessageW(search, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            }
            if (i % 10 == 0) Hover(GetDlgItem(search, IDOK));
            Close(search);
            HWND settings = Open(MenuNumber("Beállítások"), L"Beállítások");
            ASSERT_NE(settings, nullptr) << "round " << i;
            SendMessageW(GetDlgItem(settings, kSettingsStartCheck), BM_CLICK, 0, 0);
            SendMessageW(GetDlgItem(settings, kSettingsJustMeOption), BM_CLICK, 0, 0);
            SendMessageW(GetDlgItem(settings, kSettingsStartCheck), BM_CLICK, 0, 0);
            if (i % 10 == 0) Hover(GetDlgItem(settings, kSettingsStartCheck));
            Close(settings);
            HWND about = Open(MenuNumber("Névjegy"), L"Névjegy");
            ASSERT_NE(about, nullptr) << "round " << i;
            if (i % 10 == 0) Hover(GetDlgItem(about, kAboutHomeLink));
            Close(about);
        }
    }
    // The pointer over the control until its caption turns blue (the dialogs' hover colour), then
    // away until the blue has gone.
    void Hover(HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        const COLORREF blue = RGB(0, 0, 255);
        MovePointer((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        MovePointer((r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2);
        EXPECT_TRUE(WaitUntil([&] { return CountPixels(control, blue) > 0; }, 3s)) << "no hover look";
        MovePointer(5, 5);
        EXPECT_TRUE(WaitUntil([&] { return CountPixels(control, blue) == 0; }, 3s)) << "the hover look stays";
    }
    void BalloonsAndMenus(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            // Posted, they are taken in this order: the balloon shown, gone, then the menu.
            PostTrayNotification(main_, 514);  // the day balloon
            PostTrayNotification(main_, 1028);
            PostTrayNotification(main_, 516);  // the menu, closed with Esc
            HWND menu = WaitForPopupMenu(program_->Pid(), 3s);
            ASSERT_NE(menu, nullptr) << "menu " << i;
            SendKey(VK_ESCAPE, true);
            SendKey(VK_ESCAPE, false);
            ASSERT_TRUE(WaitUntil([&] { return !IsOpen(menu); }, 3s)) << "menu " << i;
        }
    }

};

TEST_F(Soak, NoGrowthOverAHundredRoundsOfEverything) {
    Start();
    DialogRounds(1);  // what is made once and kept (the fonts, the common controls) is made here
    BalloonsAndMenus(1);
    const Counts before = Read();
    DialogRounds(100);
    BalloonsAndMenus(100);
    const Counts after = Read();
    std::printf("before: %d GDI, %d USER, %d windows, %.1f MiB; after: %d GDI, %d USER, %d windows, %.1f MiB\n",
                before.gdi, before.user, before.windows, before.workingSetMiB, after.gdi, after.user, after.windows,
                after.workingSetMiB);
    RecordProperty("gdi_growth", after.gdi - before.gdi);
    RecordProperty("windows_growth", after.windows - before.windows);
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    EXPECT_LE(after.windows, before.windows);
    // The heap settles; a leak of even 10 KB a round would show as 3 MiB.
    EXPECT_LE(after.workingSetMiB - before.workingSetMiB, 2.0);
}

// Each count catches a leak planted on purpose: a brush, a window, a mebibyte each time a dialog
// opens, a menu each time the menu opens.
TEST_F(Soak, EachCountSeesAPlantedLeak) {
    for (const std::wstring leak : {L"gdi", L"window", L"memory", L"menu"}) {
        Start(leak);
        DialogRounds(1);
        BalloonsAndMenus(1);
        const Counts before = Read();
        if (leak == L"menu") {
            BalloonsAndMenus(10);
        } else {
            DialogRounds(10);
        }
        const Counts after = Read();
        std::printf("%ls planted: GDI %+d, USER %+d, windows %+d, working set %+.1f MiB\n", leak.c_str(),
                    after.gdi - before.gdi, after.user - before.user, after.windows - before.windows,
                    after.workingSetMiB - before.workingSetMiB);
        const double grown = leak == L"gdi"      ? after.gdi - before.gdi
                             : leak == L"window" ? after.windows - before.windows
                             : leak == L"memory" ? after.workingSetMiB - before.workingSetMiB
                                                 : after.user - before.user;
        // 30 dialogs opened (or 10 menus), each leaking one object (or one mebibyte).
        EXPECT_GE(grown, leak == L"menu" ? 10.0 : leak == L"memory" ? 25.0 : 30.0) << std::string(leak.begin(), leak.end());
        PostMessageW(main_, WM_CLOSE, 0, 0);
        program_->WaitExit(10s);
    }
}

}  // namespace
}  // namespace e2e
