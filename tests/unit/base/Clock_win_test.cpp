#include "base/Clock.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace kurdop {
namespace {

DateTime WindowsLocalNow() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return DateTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

// The C runtime reads TZ by rules of its own ("KIR-14": 14 hours east of UTC; a zone name such
// as "Europe/Budapest" reads as UTC); the program's clock goes by the time Windows reports.
TEST(ClockWin, FollowsWindowsWhateverTzHolds) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    for (const char* tz : {"TZ=KIR-14", "TZ=BIT+12", "TZ=Europe/Budapest"}) {
        _putenv(tz);
        _tzset();
        const std::int64_t windows = ToSeconds(WindowsLocalNow());
        const std::int64_t clock = ToSeconds(Now());
        EXPECT_LE(clock - windows, 2) << tz;
        EXPECT_GE(clock - windows, 0) << tz;
    }
    _putenv(("TZ=" + saved).c_str());
    _tzset();
}

}  // namespace
}  // namespace kurdop
