#pragma once
// The fixtures of the tests that run one copy of the program: RunningCopyTest starts a copy (the
// shipped program unless another is named) and finds its main window; TestBuildTest runs the test
// build (KURDOP_TEST_EXE, with its places to fail, its counters and its logs), skipped where it is
// not given, the first-run prompt answered beforehand so that it is not in the way;
// PeopleDialogTest drives "Ismerőseim" in the test build with no people kept before or after.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Harness.h"
#include "Tray.h"
#include "Waits.h"

namespace e2e {

class RunningCopyTest : public testing::Test {
protected:
    // Starts the program with these environment variables and arguments, and waits for its main
    // window.
    void Launch(const std::map<std::wstring, std::wstring>& env, const std::wstring& arguments = L"",
                const std::wstring& exe = L"") {
        program_ = std::make_unique<Program>(arguments, env, exe);
        main_ = WaitForMainWindow(program_->Pid());
        ASSERT_NE(main_, nullptr) << program_->State();
    }

    std::unique_ptr<Program> program_;
    HWND main_ = nullptr;
};

class TestBuildTest : public RunningCopyTest {
protected:
    void SetUp() override {
        exe_ = Env(L"KURDOP_TEST_EXE");
        if (exe_.empty()) GTEST_SKIP() << "KURDOP_TEST_EXE (the test build) is not set";
        SetSetting(L"Elso", L"1");
        DeleteSetting(L"Emlekeztetve");  // no day recorded as reminded of by an earlier test
        // The people's reminder at midnight, the hour most tests of it cross; the tests of the
        // hour itself set their own.
        SetSetting(L"EmlekeztetesIdeje", L"0");
    }
    // Starts the test build with these environment variables and waits for its main window.
    void Launch(const std::map<std::wstring, std::wstring>& env) { RunningCopyTest::Launch(env, L"", exe_); }

    // How often the copy's timer has ticked (the test build counts it); 0 from a copy that does not
    // answer.
    static std::uint32_t Ticks(HWND window) {
        const int ticks = e2e::Ticks(window);
        return ticks < 0 ? 0u : static_cast<std::uint32_t>(ticks);
    }
    // Waits until the copy's timer has ticked `count` more times, and so has looked at its clock
    // again after whatever the test did; false after the time-out.
    static bool WaitForTicks(HWND window, std::uint32_t count, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        return e2e::WaitForTicks(window, static_cast<int>(count), timeout);
    }
    // Sets the copy's clock to the last second of the day (23:59:59), so that its midnight comes
    // within a second, while it runs: the ticks it had handled then, -1 when it did not take it.
    static int SetClockBeforeMidnight(HWND window, int year, int month, int day) {
        return SetProgramClock(window, {year, month, day, 23, 59, 59});
    }
    // Waits until the copy whose clock was set a second before midnight when it had handled `set`
    // ticks has handled a tick after its midnight, and then `more` ticks: the timer's ticks keep
    // to their grid of 1.5 seconds (a late one takes its slot, it does not add one), so the third
    // after the setting comes more than 1.5 seconds after it, past midnight. False after the
    // time-out.
    static bool WaitPastMidnight(HWND window, int set, int more) {
        return set >= 0 && WaitForTick(window, set + 3 + more, std::chrono::seconds(60));
    }

    std::wstring exe_;
};

class PeopleDialogTest : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearPeople();
    }
    void TearDown() override {
        program_.reset();
        ClearPeople();
    }
    // The test build on the given day, the day balloon's hold said gone at once (the program takes
    // it after its start), for the tests whose subject is not the tray.
    void StartAt(const std::wstring& today = L"2025-01-03T10:00:00",
                 const std::map<std::wstring, std::wstring>& more = {}) {
        std::map<std::wstring, std::wstring> env{{L"KURDOP_TODAY", today}};
        env.insert(more.begin(), more.end());
        Launch(env);
        SayDayBalloonGone(main_);
    }
    // "Ismerőseim" opened by the test build's command, once it is in front.
    HWND OpenPeopleByCommand() { return OpenByCommand(program_->Pid(), main_, "Ismerőseim"); }
    // A box of the program other than the dialog itself (the boxes carry the dialog's title).
    HWND WaitForBoxOver(HWND dialog, std::chrono::milliseconds timeout) {
        return WaitForWindow(
            program_->Pid(),
            [&](const WindowInfo& w) { return w.className == L"#32770" && w.visible && w.handle != dialog; },
            timeout, false);
    }
};

}  // namespace e2e
