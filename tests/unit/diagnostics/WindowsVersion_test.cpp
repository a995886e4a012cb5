#include "diagnostics/WindowsVersion.h"

#include <gtest/gtest.h>

using namespace kurdop::diagnostics;

namespace kurdop {
namespace {

TEST(WindowsVersion, NamingTable) {
    struct Case { std::uint32_t platform, major, minor; const char* name; };
    const Case cases[] = {
        // the 95 family: the major version is not looked at
        {1, 4, 0, "Windows 95"}, {1, 9, 0, "Windows 95"},
        {1, 4, 10, "Windows 98"}, {1, 0, 10, "Windows 98"},
        {1, 4, 90, "Windows Millennium"},
        {1, 4, 3, ""}, {1, 4, 11, ""}, {1, 4, 89, ""},
        // the NT family
        {2, 3, 10, "Windows NT 3.51"}, {2, 3, 50, "Windows NT 3.51"}, {2, 3, 51, "Windows NT 3.51"},
        {2, 4, 0, "Windows NT 4.0"}, {2, 4, 7, "Windows NT 4.0"},
        {2, 5, 0, "Windows 2000"},
        {2, 5, 1, "Windows XP"},
        {2, 5, 2, "Windows Server 2003"},  // 64-bit XP reports 5.2 too
        {2, 5, 3, ""},
        {2, 6, 0, ""}, {2, 6, 1, ""}, {2, 10, 0, ""}, {2, 2, 0, ""}, {2, 0, 0, ""},
        // anything else, and what a failed query leaves
        {0, 0, 0, "Ismeretlen"}, {0, 5, 1, "Ismeretlen"}, {3, 5, 1, "Ismeretlen"}, {3, 4, 0, "Ismeretlen"},
        {0xFFFFFFFFu, 5, 1, "Ismeretlen"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowsVersion(c.platform, c.major, c.minor), c.name)
            << c.platform << ' ' << c.major << '.' << c.minor;
    }
}

}  // namespace
}  // namespace kurdop
