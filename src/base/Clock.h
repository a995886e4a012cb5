#pragma once
// The program's one clock. It reads the local date and time; the environment variable
// KURDOP_TODAY ("YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS") moves it: the clock then starts at
// that moment when the program starts and runs on from there, so any date, and a midnight
// passing while the program runs, can be tried. A malformed value is ignored.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Date.h"

namespace kurdop {

// The moment a KURDOP_TODAY value names, or nothing when the value is malformed.
std::optional<DateTime> ParseClockOverride(std::string_view text);

// Pure form of the clock: where the program's clock stands at realNow when it was started
// at realStart with the given override.
DateTime ShiftedNow(const DateTime& realNow, const DateTime& realStart, const std::optional<DateTime>& start);

// Starts the program's clock (reads KURDOP_TODAY). Now() starts it on first use as well.
void StartClock();

// The local date and time on the program's clock.
DateTime Now();

// The system's own local date and time, not moved by KURDOP_TODAY. On Windows it is the one the
// system reports (Clock_win.cpp): the C runtime's local time follows the TZ variable by rules of
// its own, and a TZ such as "Europe/Budapest" reads there as UTC.
DateTime SystemLocalNow();

// The real time in UTC (not moved by KURDOP_TODAY), or nothing when the system cannot tell it.
std::optional<DateTime> UtcNow();

#ifdef KURDOP_TEST_HOOKS
// The test build's jump of the clock (a computer asleep for days, a date set by hand).
void JumpClock(std::int64_t seconds);
// The test build's clock set to a moment while the program runs; it runs on from there, so that a
// test can have midnight come within seconds.
void SetClock(const DateTime& moment);
#endif

}  // namespace kurdop
