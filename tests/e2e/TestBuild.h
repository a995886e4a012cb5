#pragma once
// The fixtures of the tests that run one copy of the program: RunningCopyTest starts a copy (the
// shipped program unless another is named) and finds its main window; TestBuildTest runs the test
// build (KURDOP_TEST_EXE, with its places to fail, its counters and its logs), skipped where it is
// not given, the first-run prompt answered beforehand so that it is not in the way.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Harness.h"
#include "Tray.h"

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
    }
    // Starts the test build with these environment variables and waits for its main window.
    void Launch(const std::map<std::wstring, std::wstring>& env) { RunningCopyTest::Launch(env, L"", exe_); }

    std::wstring exe_;
};

}  // namespace e2e
