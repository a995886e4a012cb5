#pragma once
// A window's timer for what it shows of today: it fires once the program's clock has passed the
// next midnight, not before, so a window that orders or names things by today's date follows the
// new day without polling in between.

#include <windows.h>

#include "base/Date.h"

namespace kurdop::win {

class DayTimer {
public:
    explicit DayTimer(UINT_PTR id) : id_(id) {}

    // The window now shows this day: the timer is set for the midnight after it.
    void Shown(HWND window, const DateTime& today);

    // For each message of the window: true when it is this timer's tick, the clock set by hand
    // (WM_TIMECHANGE) or the wake from sleep, and the program's clock has left the day shown;
    // the window then shows the new day and calls Shown. Otherwise the timer is set again for
    // the midnight ahead.
    bool NewDay(HWND window, UINT message, WPARAM wParam);

    bool IsTick(UINT message, WPARAM wParam) const { return message == WM_TIMER && wParam == id_; }

private:
    void Set(HWND window, const DateTime& now);

    UINT_PTR id_;
    DateTime shown_;
};

}  // namespace kurdop::win
