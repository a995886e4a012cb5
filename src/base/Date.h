#pragma once
// A local calendar date and time of day, and the calendar arithmetic the program needs.
// Plain Gregorian calendar, no time zones: the program only ever speaks of the user's
// local date.

#include <cstdint>

namespace kurdop {

struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValid(const DateTime& dt);

// Days since 1970-01-01 for a valid date (negative before it), and back.
std::int64_t DaysFromCivil(int year, int month, int day);
DateTime CivilFromDays(std::int64_t days);

// 1 for 1 January .. 365 or 366 for 31 December.
int DayOfYear(const DateTime& date);

// Seconds since 1970-01-01 00:00:00 of the same calendar, and back.
std::int64_t ToSeconds(const DateTime& dt);
DateTime FromSeconds(std::int64_t seconds);

// Whole seconds from this moment to the next midnight: 86400 at 00:00:00, 1 at 23:59:59.
int SecondsToMidnight(const DateTime& dt);

// The same time of day, n calendar days later (n may be negative); months and years roll over.
DateTime AddDays(const DateTime& dt, int n);

}  // namespace kurdop
