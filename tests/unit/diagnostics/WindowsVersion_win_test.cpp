#include "diagnostics/WindowsVersion_win.h"

#include <gtest/gtest.h>

#include "unit/WinEnv.h"

using namespace kurdop::diagnostics;

namespace kurdop {
namespace {

// Run once per Windows version that Wine can pretend to be: KURDOP_WINE_VERSION holds the
// AppDefaults Version value the prefix was given for this program.
TEST(WineWindowsVersion, WindowsVersionNamesTheRunningVersion) {
    const std::optional<std::string> version = testing::TestEnv(L"KURDOP_WINE_VERSION");
    if (!version) GTEST_SKIP() << "KURDOP_WINE_VERSION is not set";
    struct Case { const char *wine, *name; };
    const Case cases[] = {
        {"win95", "Windows 95"},     {"win98", "Windows 98"},         {"winme", "Windows Millennium"},
        {"nt40", "Windows NT 4.0"},  {"win2k", "Windows 2000"},       {"winxp", "Windows XP"},
        {"win2003", "Windows Server 2003"}, {"vista", ""},            {"win7", ""},
    };
    for (const Case& c : cases) {
        if (*version == c.wine) {
            EXPECT_EQ(WindowsVersion(), c.name) << c.wine;
            return;
        }
    }
    FAIL() << "no expected name for " << *version;
}

}  // namespace
}  // namespace kurdop
