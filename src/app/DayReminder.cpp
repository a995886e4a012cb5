#include "app/DayReminder.h"

namespace kurdop::app {
namespace {

DateTime DayOf(const DateTime& now) { return DateTime{now.year, now.month, now.day}; }

std::int64_t Number(const DateTime& day) { return DaysFromCivil(day.year, day.month, day.day); }

}  // namespace

void DayReminder::Start(const DateTime& now) {
    latest_ = DayOf(now);
    pending_.reset();
}

bool DayReminder::Check(const DateTime& now, const std::function<bool(const DateTime&)>& someone, bool balloonUp) {
    const DateTime today = DayOf(now);
    if (!latest_) latest_ = today;  // never started: the first day seen counts as the start's
    if (Number(today) > Number(*latest_)) {
        latest_ = today;
        // A newer day replaces a reminder that still waits: its "today" has passed.
        pending_.reset();
        if (someone(today)) pending_ = today;
    } else if (pending_ && Number(today) != Number(*pending_)) {
        pending_.reset();  // the clock was set back before the waiting reminder was shown
    }
    if (!pending_ || balloonUp) return false;
    pending_.reset();
    return true;
}

void DayReminder::DayBalloonShown(const DateTime& now) {
    if (pending_ && Number(*pending_) == Number(DayOf(now))) pending_.reset();
}

}  // namespace kurdop::app
