// The reminder that comes by itself when a new day comes while the program runs: once a day,
// only for someone's day, never over another balloon, never for a day the clock went back to.

#include "app/DayReminder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kurdop::app {
namespace {

// One moment the reminder is asked at: the program's clock, whether a balloon of ours is up, and
// whether the reminder is then to be shown.
struct Step {
    DateTime now;
    bool balloonUp;
    bool shown;
};

struct Scenario {
    const char* what;
    DateTime start;
    std::vector<DateTime> someoneOn;  // days on which someone (today or tomorrow) has a day
    std::vector<Step> steps;
};

TEST(DayReminder, OnceForEachNewDayWithSomeone) {
    const DateTime d13{2026, 12, 13}, d14{2026, 12, 14}, d15{2026, 12, 15}, d16{2026, 12, 16}, far{2027, 12, 13};
    auto at = [](const DateTime& day, int hour, int minute, int second = 0) {
        return DateTime{day.year, day.month, day.day, hour, minute, second};
    };
    const Scenario scenarios[] = {
        {"the start's own day is never reminded of", at(d13, 9, 0), {d13, d14},
         {{at(d13, 9, 0, 2), false, false}, {at(d13, 23, 59, 59), false, false}}},
        {"midnight with someone: once, not at every tick", at(d13, 23, 59), {d14},
         {{at(d13, 23, 59, 58), false, false}, {at(d14, 0, 0, 1), false, true}, {at(d14, 0, 0, 3), false, false},
          {at(d14, 12, 0), false, false}}},
        {"midnight with nobody: nothing", at(d13, 23, 59), {},
         {{at(d14, 0, 0, 1), false, false}, {at(d15, 0, 0, 1), false, false}}},
        {"midnight while a balloon is up: after it", at(d13, 23, 59), {d14},
         {{at(d14, 0, 0, 1), true, false}, {at(d14, 0, 0, 3), true, false}, {at(d14, 0, 0, 5), false, true},
          {at(d14, 0, 0, 7), false, false}}},
        {"the clock set forward two days, then back", at(d13, 10, 0), {d15},
         {{at(d15, 10, 0), false, true}, {at(d13, 10, 0, 2), false, false}, {at(d15, 10, 0, 4), false, false}}},
        {"a wake three days later: the day of the wake", at(d13, 22, 0), {d14, d16},
         {{at(d16, 7, 30), false, true}, {at(d16, 7, 30, 2), false, false}}},
        {"a wake on a day with nobody", at(d13, 22, 0), {d14},
         {{at(d16, 7, 30), false, false}, {at(d16, 7, 30, 2), false, false}}},
        {"two changes in one minute: the newer day's reminder only", at(d13, 23, 59, 30), {d14, d15},
         {{at(d14, 0, 0, 10), true, false}, {at(d15, 0, 0, 20), true, false}, {at(d15, 0, 0, 40), false, true},
          {at(d15, 0, 0, 50), false, false}}},
        {"two changes in one minute, the second to nobody's day", at(d13, 23, 59, 30), {d14},
         {{at(d14, 0, 0, 10), true, false}, {at(d15, 0, 0, 20), false, false}}},
        {"the clock set back before the waiting reminder was shown: the day comes again, and so does it",
         at(d13, 23, 59, 30), {d14},
         {{at(d14, 0, 0, 10), true, false}, {at(d13, 23, 59, 50), false, false}, {at(d14, 0, 0, 5), false, true}}},
        {"the clock set a year forward by mistake, then corrected: the next midnight is reminded", at(d13, 10, 0),
         {d14, far},
         {{at(far, 10, 0), false, true}, {at(d13, 10, 0, 4), false, false}, {at(d14, 0, 0, 1), false, true},
          {at(d14, 0, 0, 3), false, false}}},
        {"a day reminded is never reminded again, however the clock goes", at(d13, 10, 0), {d14, d15, far},
         {{at(far, 10, 0), false, true}, {at(d13, 10, 0, 4), false, false}, {at(d14, 0, 0, 1), false, true},
          {at(d15, 0, 0, 1), false, true}, {at(d14, 9, 0), false, false}, {at(far, 10, 0, 5), false, false},
          {at(d15, 9, 0), false, false}, {at(d13, 9, 0), false, false}, {at(d16, 0, 0, 1), false, false}}},
        {"the clock set back to a day before the start, where someone was: reminded", at(d14, 10, 0), {d13},
         {{at(d13, 10, 0), false, true}, {at(d14, 10, 0, 2), false, false}}},
        {"the clock set back, then midnight again: that day was reminded already", at(d13, 23, 59), {d14},
         {{at(d14, 0, 0, 1), false, true}, {at(d13, 23, 59, 58), false, false}, {at(d14, 0, 0, 1), false, false},
          {at(d15, 0, 0, 1), false, false}}},
    };
    for (const Scenario& s : scenarios) {
        DayReminder reminder;
        reminder.Start(s.start);
        std::vector<DateTime> asked;
        const auto someone = [&](const DateTime& day) {
            asked.push_back(day);
            for (const DateTime& d : s.someoneOn) {
                if (d.year == day.year && d.month == day.month && d.day == day.day) return true;
            }
            return false;
        };
        for (std::size_t i = 0; i < s.steps.size(); ++i) {
            const Step& step = s.steps[i];
            EXPECT_EQ(reminder.Check(step.now, someone, step.balloonUp), step.shown) << s.what << ", step " << i + 1;
        }
        // The people are looked at only when a day is new, not at every tick.
        EXPECT_LE(asked.size(), s.steps.size()) << s.what;
        for (const DateTime& day : asked) EXPECT_EQ(day.hour, 0) << s.what << ": asked with the day alone";
    }
}

TEST(DayReminder, TheDayBalloonAskedForTakesTheWaitingReminder) {
    DayReminder reminder;
    reminder.Start({2026, 12, 13, 23, 59, 0});
    const auto someone = [](const DateTime&) { return true; };
    EXPECT_FALSE(reminder.Check({2026, 12, 14, 0, 0, 1}, someone, true));
    EXPECT_TRUE(reminder.DayBalloonShown({2026, 12, 14, 0, 0, 2})) << "it took the waiting one";
    EXPECT_FALSE(reminder.DayBalloonShown({2026, 12, 14, 0, 0, 3})) << "none waits any more";
    EXPECT_FALSE(reminder.Check({2026, 12, 14, 0, 0, 30}, someone, false)) << "it told of the same people";
    EXPECT_FALSE(reminder.Check({2026, 12, 13, 23, 0}, someone, false));
    EXPECT_FALSE(reminder.Check({2026, 12, 14, 9, 0}, someone, false)) << "the day counts as reminded of";
    EXPECT_TRUE(reminder.Check({2026, 12, 15, 0, 0, 1}, someone, false)) << "the next day comes again";
}

// The days reminded of, recorded in the settings for every running copy: a day already there is
// not claimed again, whatever else the record holds.
TEST(DayReminder, TheRecordOfDaysRemindedOf) {
    const DateTime nov25{2025, 11, 25};
    struct Row {
        const char* what;
        std::string record;
        std::optional<std::string> claimed;
    } rows[] = {
        {"nothing recorded yet", "", "20251125"},
        {"yesterday recorded", "20251124", "20251125,20251124"},
        {"today recorded by another copy", "20251125,20251124", std::nullopt},
        {"today recorded before a later day (the clock set back)", "20251126,20251125", std::nullopt},
        {"the latest seven kept", "20251124,20251123,20251122,20251121,20251120,20251119,20251118",
         "20251125,20251124,20251123,20251122,20251121,20251120,20251119"},
        {"a day claimed with the clock set far forward stays until seven later ones have come",
         "20261124,20251124", "20251125,20261124,20251124"},
        {"what is no day is dropped", "x,2025112,20251124,20251131,20251300,,20251123 ", "20251125,20251124"},
        {"a damaged record", "\x01\xff|20251125x", "20251125"},
        {"29 February of a leap year only", "20240229,20250229", "20251125,20240229"},
    };
    for (const Row& r : rows) EXPECT_EQ(ClaimDay(r.record, nov25), r.claimed) << r.what;
    EXPECT_EQ(ClaimDay("", {2025, 1, 5}), "20250105") << "months and days with two digits";
    EXPECT_EQ(ClaimDay("20251125", {2025, 11, 25, 23, 59, 59}), std::nullopt) << "the day, whatever the hour";
}

}  // namespace
}  // namespace kurdop::app
