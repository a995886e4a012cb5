/*
 * Gregorian date arithmetic built on a day count from 1970-01-01. DaysFromCivil and CivilFromDays
 * convert between a date and that count, and DayOfYear, the second conversions and AddDays all go
 * through them. The converters do not check their input; only IsValid does.
 */
#include "base/Date.h"

namespace kurdop {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const DateTime& dt) {
    return dt.month >= 1 && dt.month <= 12 && dt.day >= 1 && dt.day <= DaysInMonth(dt.year, dt.month) &&
           dt.hour >= 0 && dt.hour <= 23 && dt.minute >= 0 && dt.minute <= 59 && dt.second >= 0 &&
           dt.second <= 59;
}

// Howard Hinnant's days-from-civil reckoning: a year is counted from 1 March, so the leap
// day is the last day of its "year" and needs no special case.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Floor division for negative years, so each era is a 400-year block of 146097 days: y = -1
    // gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;  // March = 0
    // (153 * mp + 2) / 5 is the count of days before month mp in a March-based year: mp 1 (April)
    // gives 31.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count of 1970-01-01 from 0000-03-01, so the epoch comes out as 0.
    return era * 146097 + doe - 719468;
}

int DayOfYear(const DateTime& date) {
    // A difference of two day counts, so a leap February needs no case of its own: 1 March 2024
    // gives 60 + 1 = 61.
    return static_cast<int>(DaysFromCivil(date.year, date.month, date.day) - DaysFromCivil(date.year, 1, 1)) + 1;
}

DateTime CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateTime dt;
    dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    dt.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the year that began the March before, so they add one.
    dt.year = static_cast<int>(yoe + era * 400 + (dt.month <= 2 ? 1 : 0));
    return dt;
}

std::int64_t ToSeconds(const DateTime& dt) {
    return DaysFromCivil(dt.year, dt.month, dt.day) * 86400 + dt.hour * 3600 + dt.minute * 60 + dt.second;
}

DateTime FromSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero: -1 second gives days 0 and rest -1, corrected to day -1 at
    // 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime dt = CivilFromDays(days);
    dt.hour = static_cast<int>(rest / 3600);
    dt.minute = static_cast<int>(rest / 60 % 60);
    dt.second = static_cast<int>(rest % 60);
    return dt;
}

int SecondsToMidnight(const DateTime& dt) { return 86400 - (dt.hour * 3600 + dt.minute * 60 + dt.second); }

DateTime AddDays(const DateTime& dt, int n) {
    // Works on the day count, so month and year ends roll over: 2024-02-28 plus 2 gives
    // 2024-03-01.
    DateTime out = CivilFromDays(DaysFromCivil(dt.year, dt.month, dt.day) + n);
    out.hour = dt.hour;
    out.minute = dt.minute;
    out.second = dt.second;
    return out;
}

}  // namespace kurdop
