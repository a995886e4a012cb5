#include "base/win/DayTimer_win.h"

#include "base/Clock.h"

namespace kurdop::win {
namespace {

DateTime DateOf(const DateTime& dt) { return DateTime{dt.year, dt.month, dt.day}; }

}  // namespace

void DayTimer::Shown(HWND window, const DateTime& today) {
    shown_ = DateOf(today);
    Set(window, today);
}

bool DayTimer::NewDay(HWND window, UINT message, WPARAM wParam) {
    const bool woken = message == WM_POWERBROADCAST && (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND);
    if (!IsTick(message, wParam) && message != WM_TIMECHANGE && !woken) return false;
    const DateTime now = Now();
    if (DateOf(now) != shown_) return true;
    Set(window, now);  // early, or the clock was moved within the day
    return false;
}

void DayTimer::Set(HWND window, const DateTime& now) {
    // The clock counts whole seconds: half a second more lands past midnight, never just before.
    SetTimer(window, id_, static_cast<UINT>(SecondsToMidnight(now)) * 1000u + 500u, nullptr);
}

}  // namespace kurdop::win
