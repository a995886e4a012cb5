#pragma once
// The balloon that reminds of the user's people on a day when one of them is to be reminded of
// (people/Due.h: on the day, the day before, and the first day of a longer lead): at the hour the
// user chose ("Emlékeztetés ideje"), or, where the program starts, the clock is set or the
// computer wakes later that day, at once. It never comes
// over another balloon of ours, and once a day for the user: a day reminded of is never reminded of
// again, whatever the clock does (set far forward by mistake and back, say), and a day that was not
// is reminded of when it is today, also after the clock was set back. The start's own day balloon
// tells of the day the program started on where it starts at or after the hour. Of several running
// copies only one reminds of a day: the days reminded of are recorded in the settings (ClaimDay),
// and a copy that finds today there shows nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Date.h"

namespace kurdop::app {

class DayReminder {
public:
    // The program starts at this moment, its reminder's hour `hour` (0 to 23): where it is that
    // hour or later, its day balloon tells of the day; before it, the day's reminder is still to
    // come at the hour.
    void Start(const DateTime& now, int hour);

    // At each tick of the program's timer, a clock set by hand and a wake from sleep. `someone`
    // says whether anyone is to be reminded of on a date (asked once the day has come and
    // its hour with it, and again when a reminder that waited is about to be shown: nobody due
    // then, no reminder); `balloonUp` whether a balloon of ours is on screen. True when today's
    // reminder is due now: the caller claims the day (ClaimDay) and shows the reminder where the
    // claim is its own.
    bool Check(const DateTime& now, int hour, const std::function<bool(const DateTime&)>& someone, bool balloonUp);

    // The day balloon was shown (the user asked for it): it tells of the same people, so a
    // reminder still waiting for today is not shown after it. True when it took one for someone
    // due: the day then counts as reminded of, and the caller claims it as well.
    bool DayBalloonShown(const DateTime& now, const std::function<bool(const DateTime&)>& someone);

private:
    // The waiting reminder taken, shown or by the day balloon; `someone` (where given) is asked
    // again whether anyone is still due. True when the day is now told of.
    bool TakeWaiting(const DateTime& now, const std::function<bool(const DateTime&)>* someone);

    std::optional<std::int64_t> seen_;     // the day of the latest check
    std::optional<std::int64_t> asked_;    // the day whose people were asked about since it came
    std::optional<std::int64_t> waiting_;  // the day whose reminder waits for the balloon on screen
    std::set<std::int64_t> told_;          // the days this copy has told of, or found claimed
};

// Whether a balloon of ours may be on screen, so that the reminder waits for it (the thanks
// balloon as much as the day balloon): from its showing until the shell says it went (hidden,
// timed out, clicked) or, where the shell says nothing (Wine), its time-out has passed as the shell
// counts it.
class OurBalloon {
public:
    void Shown(std::uint64_t nowMs, std::uint32_t timeoutMs);
    void Gone();
    bool Up(std::uint64_t nowMs) const;

private:
    std::optional<std::uint64_t> until_;
};

// The settings value that records the days reminded of, the latest first ("20251125,20251124").
inline constexpr std::string_view kRemindedDaysValue = "Emlekeztetve";
// How many days it keeps: enough that a clock set back a few days reminds of none of them again.
inline constexpr std::size_t kRemindedDaysKept = 7;

// The record with the day claimed for this copy's reminder, or nothing where the record holds the
// day already (another copy reminded of it). The latest kRemindedDaysKept claims are kept, in the
// order they were made (not by date: a day claimed under a clock set far forward goes out as the
// days after it come in); what in the record is no day is dropped.
std::optional<std::string> ClaimDay(std::string_view record, const DateTime& day);

// The name of the kernel object that the copy that claimed the day holds while it runs
// ("Local\Kurdop.Emlekeztetve.20251125"): where the settings cannot be written, the record keeps
// no claim, and another running copy finds the day claimed by the object's being there.
std::string ClaimedDayObjectName(const DateTime& day);

}  // namespace kurdop::app
