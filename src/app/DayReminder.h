#pragma once
// The balloon that reminds of the user's people when a new day comes while the program runs: at
// midnight, when the clock is set forward, when the computer wakes on a later day. It comes once
// for each day, only where someone has a name day or birthday today or tomorrow, and never over
// another balloon of ours. The start's own day balloon tells of the day the program started on,
// and the clock set back brings no day again.

#include <functional>
#include <optional>

#include "base/Date.h"

namespace kurdop::app {

class DayReminder {
public:
    // The program starts on this day: it is not reminded of.
    void Start(const DateTime& now);

    // At each tick of the program's timer, a clock set by hand and a wake from sleep. `someone`
    // says whether anyone has a day on a date or the one after (asked only when the day is new);
    // `balloonUp` whether a balloon of ours is on screen. True when the reminder for today is to
    // be shown now: the caller shows it.
    bool Check(const DateTime& now, const std::function<bool(const DateTime&)>& someone, bool balloonUp);

    // The day balloon was shown (the user asked for it): it tells of the same people, so a
    // reminder still waiting for that day is not shown after it.
    void DayBalloonShown(const DateTime& now);

private:
    std::optional<DateTime> latest_;   // the latest day seen
    std::optional<DateTime> pending_;  // the day whose reminder waits for the balloon on screen
};

}  // namespace kurdop::app
