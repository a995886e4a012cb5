#pragma once
// The people tests with more than one running copy: each copy of the test build started with its
// "Ismerőseim" open, and a person added in a copy's dialog. The store starts and ends empty.

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {

class PeopleCopiesTest : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (!IsSkipped()) ClearPeople();
    }
    void TearDown() override { ClearPeople(); }

    // A copy with its "Ismerőseim" open. With two copies in the tray a click cannot tell their
    // icons apart, so the menu is asked for as the shell asks: the icon's right-button press (its
    // callback message) posted to the copy's own main window.
    HWND StartWithDialog(std::unique_ptr<Program>& copy, const std::map<std::wstring, std::wstring>& more = {}) {
        std::map<std::wstring, std::wstring> env{{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}};
        env.insert(more.begin(), more.end());
        copy = std::make_unique<Program>(L"", env, exe_);
        HWND window = WaitForMainWindow(copy->Pid());
        if (!window) return nullptr;
        DayBalloonGone(window);
        PostMessageW(window, WM_MOUSEMOVE, 0, WM_RBUTTONDOWN);
        if (!WaitForMenu(copy->Pid(), 5s)) return nullptr;
        Pump(200ms);
        ChooseMenuItem(MenuDowns("Ismerőseim"));
        return WaitForBox(copy->Pid(), L"Ismerőseim", 10s);
    }

    // A person of the register's name typed and "Hozzáadás" asked for (posted: the copy may be
    // busy saving, or a box may answer it).
    static void Add(HWND dialog, const wchar_t* name, const wchar_t* address) {
        const auto line = SendDlgItemMessageW(dialog, kurdop::dialogs::kPeopleName, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(name));
        ASSERT_GE(line, 0) << kurdop::win::Narrow(name);
        ChooseLine(dialog, kurdop::dialogs::kPeopleName, static_cast<int>(line));
        SetDlgItemTextW(dialog, kurdop::dialogs::kPeopleFormOfAddress, address);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kurdop::dialogs::kPeopleAdd, BN_CLICKED), 0);
        Pump(500ms);
    }
};

}  // namespace e2e
