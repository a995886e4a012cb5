/*
 * Checks that LogonName returns the same text as the USERNAME variable read through TestEnv, with
 * no NUL inside it, and the same text again on a second call.
 */
#include "base/win/LogonName_win.h"

#include <gtest/gtest.h>

#include "unit/WinEnv.h"

using namespace kurdop::win;

namespace kurdop {
namespace {

TEST(LogonName, IsTheLogonNameWithoutItsTerminator) {
    const std::optional<std::string> user = testing::TestEnv(L"USERNAME");
    // Without USERNAME there is nothing to compare against, so the test is skipped rather than
    // failed.
    if (!user) GTEST_SKIP() << "USERNAME is not set";
    const std::string name = LogonName();
    EXPECT_EQ(name, *user);
    EXPECT_EQ(name.find('\0'), std::string::npos);
    EXPECT_EQ(LogonName(), name);
}

}  // namespace
}  // namespace kurdop
