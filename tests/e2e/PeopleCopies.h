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
#include "Waits.h"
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

    // A copy with its "Ismerőseim" open, opened by the test build's command (with two copies in the
    // tray a click could not tell their icons apart), in front; nullptr when it does not come.
    HWND StartWithDialog(std::unique_ptr<Program>& copy, const std::map<std::wstring, std::wstring>& more = {}) {
        std::map<std::wstring, std::wstring> env{{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}};
        env.insert(more.begin(), more.end());
        copy = std::make_unique<Program>(L"", env, exe_);
        HWND window = WaitForMainWindow(copy->Pid());
        if (!window) return nullptr;
        SayDayBalloonGone(window);
        return OpenByCommand(copy->Pid(), window, "Ismerőseim");
    }

    // A person of the register's name typed and "Hozzáadás" asked for (posted: the copy may be
    // busy saving, or a box may answer it). The caller waits for what it should bring.
    static void Add(HWND dialog, const wchar_t* name, const wchar_t* address) {
        const auto line = SendDlgItemMessageW(dialog, kurdop::dialogs::kPeopleName, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(name));
        ASSERT_GE(line, 0) << kurdop::win::Narrow(name);
        ChooseLine(dialog, kurdop::dialogs::kPeopleName, static_cast<int>(line));
        SetDlgItemTextW(dialog, kurdop::dialogs::kPeopleFormOfAddress, address);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kurdop::dialogs::kPeopleAdd, BN_CLICKED), 0);
    }
};

}  // namespace e2e
