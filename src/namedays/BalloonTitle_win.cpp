/*
 * Reads the month and weekday names from the user's regional settings in Windows and passes them,
 * with the date, to the pure title builder; the form without arguments uses the present time.
 */
#include "namedays/BalloonTitle_win.h"

#include <windows.h>

#include "base/Clock.h"
#include "namedays/BalloonTitle.h"
#include "namedays/DateStatistics.h"
#include "base/win/Wide.h"

namespace kurdop::namedays {
namespace {

std::string LocaleName(LCTYPE item) {
    wchar_t buffer[80] = {};
    // A failed lookup returns 0 and so yields the empty name; this includes a name longer than the
    // 80-character buffer.
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, 80);
    return n > 0 ? win::Narrow(buffer) : std::string();
}

}  // namespace

// The month's own name, as the date picture "mmmm" gives it.
std::string MonthName(int month) { return LocaleName(static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + month - 1)); }

std::string BalloonTitle(const kurdop::DateTime& date) {
    // LOCALE_SDAYNAME1 is Monday.
    const std::string day = LocaleName(static_cast<LCTYPE>(LOCALE_SDAYNAME1 + namedays::WeekdayNumber(date) - 1));
    return namedays::BalloonTitle(date, MonthName(date.month), day);
}

std::string BalloonTitle() { return BalloonTitle(kurdop::Now()); }

}  // namespace kurdop::namedays
