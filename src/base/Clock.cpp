/*
 * Keeps the program's clock as a start record made once: the real local time at first use, plus
 * the optional moment parsed from KURDOP_TODAY. Now is the override plus the real time elapsed
 * since that start, or the real time when there is no override. The test build's hooks change the
 * same record in place.
 */
#include "base/Clock.h"

#include <cstdlib>
#include <ctime>

namespace kurdop {
namespace {

// Reads exactly `digits` decimal digits from pos; out changes only on success, and a short text or
// any non-digit fails.
bool ReadNumber(std::string_view text, std::size_t pos, std::size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    int value = 0;
    for (std::size_t i = pos; i < pos + digits; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// A leap second reads as the last second of its minute.
std::optional<DateTime> FromTm(const std::tm* tm) {
    if (tm == nullptr) return std::nullopt;
    return DateTime{tm->tm_year + 1900, tm->tm_mon + 1, tm->tm_mday, tm->tm_hour, tm->tm_min,
                    tm->tm_sec > 59 ? 59 : tm->tm_sec};
}

struct ClockStart {
    DateTime real;
    std::optional<DateTime> shifted;
};

ClockStart& Started() {
    // The lambda runs once, on the first call from StartClock or Now, so the real start and the
    // override are fixed together; a malformed value gives nullopt, and the clock then reads the
    // real time.
    static ClockStart start = [] {
        ClockStart s;
        s.real = SystemLocalNow();
        if (const char* value = std::getenv("KURDOP_TODAY")) s.shifted = ParseClockOverride(value);
        return s;
    }();
    return start;
}

}  // namespace

std::optional<DateTime> ParseClockOverride(std::string_view text) {
    DateTime dt;
    // Only the 10-character date form or the 19-character date-and-time form is accepted; the date
    // form leaves the time fields as dt was built.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (!ReadNumber(text, 0, 4, dt.year) || text[4] != '-' || !ReadNumber(text, 5, 2, dt.month) ||
        text[7] != '-' || !ReadNumber(text, 8, 2, dt.day)) {
        return std::nullopt;
    }
    if (text.size() == 19) {
        if (text[10] != 'T' || !ReadNumber(text, 11, 2, dt.hour) || text[13] != ':' ||
            !ReadNumber(text, 14, 2, dt.minute) || text[16] != ':' || !ReadNumber(text, 17, 2, dt.second)) {
            return std::nullopt;
        }
    }
    if (dt.year < 1 || !IsValid(dt)) return std::nullopt;
    return dt;
}

DateTime ShiftedNow(const DateTime& realNow, const DateTime& realStart, const std::optional<DateTime>& start) {
    if (!start) return realNow;
    // The clock is the override plus the real seconds since the start: a clock started 90 seconds
    // ago reads the override moment plus 90.
    return FromSeconds(ToSeconds(*start) + (ToSeconds(realNow) - ToSeconds(realStart)));
}

void StartClock() { Started(); }

DateTime Now() {
    const ClockStart& s = Started();
    return ShiftedNow(SystemLocalNow(), s.real, s.shifted);
}

#ifndef _WIN32
// Elsewhere the C library's local time is the system's (on Windows it is not: Clock_win.cpp).
DateTime SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    return FromTm(std::localtime(&now)).value_or(DateTime{});
}
#endif

std::optional<DateTime> UtcNow() {
    const std::time_t now = std::time(nullptr);
    return FromTm(std::gmtime(&now));
}

#ifdef KURDOP_TEST_HOOKS
// A jump is a clock started that much later: the start moves, the running on stays.
void JumpClock(std::int64_t seconds) {
    ClockStart& s = Started();
    s.shifted = FromSeconds(ToSeconds(s.shifted.value_or(s.real)) + seconds);
}

// A clock started now at that moment.
void SetClock(const DateTime& moment) {
    ClockStart& s = Started();
    s.real = SystemLocalNow();
    s.shifted = moment;
}
#endif

}  // namespace kurdop
