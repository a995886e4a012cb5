// Today's names with their meanings, in the real message box. The box is modal on the calling
// thread, so a timer of that thread reads it and closes it, as a user would.

#include <gtest/gtest.h>

#include "Harness.h"
#include "app/MeaningsBox_win.h"
#include "app/BalloonFlags.h"
#include "base/win/Wide.h"

using namespace kurdop::app;

namespace e2e {
namespace {

struct SeenBox {
    bool seen = false;
    std::wstring title;
    std::wstring text;
    bool foreground = false;
};
SeenBox g_seen;
std::string g_screenshot;

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return;  // not up yet: the timer fires again
    KillTimer(nullptr, id);
    wchar_t title[256] = {};
    GetWindowTextW(box, title, 256);
    g_seen = {true, title, BoxText(box), GetForegroundWindow() == box};
    Screenshot(g_screenshot);
    PressOk(box);
}

// Shows the box for the date and returns what was in it; nothing seen when no box came up.
SeenBox ShowFor(const kurdop::DateTime& today) {
    g_seen = {};
    g_screenshot = "meanings-" + std::to_string(today.month) + "-" + std::to_string(today.day);
    kurdop::app::DayBalloonLast = true;
    kurdop::app::DayBalloonUp = true;
    const UINT_PTR timer = SetTimer(nullptr, 0, 300, ReadAndClose);
    ShowMeaningsBox(today);
    KillTimer(nullptr, timer);
    return g_seen;
}

TEST(Meanings, TwoNamesInTheirOrderEachWithItsMeaning) {
    const SeenBox box = ShowFor({2025, 1, 3});
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, L"Genovéva, Benjámin");
    EXPECT_EQ(box.text, L"Genovéva: Bizonytalan eredetű. Talán gall, esetleg germán. Jelentése: nemzetség.\r\n"
                        L"Benjámin: Héber eredetű bibliai név. Jelentése: a szerencse fia.");
    EXPECT_TRUE(box.foreground);
    EXPECT_FALSE(kurdop::app::DayBalloonLast);
    EXPECT_FALSE(kurdop::app::DayBalloonUp);
}

TEST(Meanings, VilloSpansTwoLines) {
    const SeenBox box = ShowFor({2025, 6, 12});
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, L"Villő");
    EXPECT_EQ(box.text, L"A név eredete és jelentése ismeretlen. Esetleg a latin villus szóból ered.\r\n"
                        L"Ennek jelentése: lomb.");
}

TEST(Meanings, TheLeapDayShowsNoBoxAndStillClearsTheFlags) {
    const SeenBox box = ShowFor({2024, 2, 29});
    EXPECT_FALSE(box.seen);
    EXPECT_FALSE(kurdop::app::DayBalloonLast);
    EXPECT_FALSE(kurdop::app::DayBalloonUp);
}

}  // namespace
}  // namespace e2e
