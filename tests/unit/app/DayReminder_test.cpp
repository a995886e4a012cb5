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
struct ReminderStep {
    DateTime now;
    bool balloonUp;
    bool shown;
};

struct Scenario {
    const char* what;
    DateTime start;
    std::vector<DateTime> someoneOn;  // days on which someone (today or tomorrow) has a day
    std::vector<ReminderStep> steps;
    int hour = 0;  // the reminder's hour; 0, midnight, unless the row says otherwise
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
        // At the user's hour (8:00) rather than at midnight.
        {"8:00: not at midnight, at eight", at(d13, 23, 59), {d14},
         {{at(d14, 0, 0, 1), false, false}, {at(d14, 7, 59, 59), false, false}, {at(d14, 8, 0, 0), false, true},
          {at(d14, 8, 0, 2), false, false}, {at(d14, 23, 0), false, false}}, 8},
        {"8:00: started before eight, reminded at eight", at(d13, 6, 30), {d13},
         {{at(d13, 6, 30, 2), false, false}, {at(d13, 8, 0, 1), false, true}, {at(d13, 8, 0, 3), false, false}}, 8},
        {"8:00: started after eight, the start's balloon told of the day", at(d13, 9, 0), {d13, d14},
         {{at(d13, 9, 0, 2), false, false}, {at(d13, 23, 0), false, false}, {at(d14, 0, 0, 1), false, false},
          {at(d14, 8, 0), false, true}}, 8},
        {"8:00: a wake later on the day after, at once", at(d13, 22, 0), {d14},
         {{at(d14, 13, 15), false, true}, {at(d14, 13, 15, 2), false, false}}, 8},
        {"8:00: a wake before eight waits for eight", at(d13, 22, 0), {d14},
         {{at(d14, 6, 0), false, false}, {at(d14, 7, 59, 58), false, false}, {at(d14, 8, 0, 0), false, true}}, 8},
        {"8:00: a balloon up at eight, after it", at(d13, 22, 0), {d14},
         {{at(d14, 8, 0, 0), true, false}, {at(d14, 8, 0, 2), true, false}, {at(d14, 8, 0, 4), false, true},
          {at(d14, 8, 0, 6), false, false}}, 8},
        {"8:00: the clock set back before eight on a reminded day: not again", at(d13, 22, 0), {d14},
         {{at(d14, 8, 0), false, true}, {at(d14, 7, 0), false, false}, {at(d14, 8, 0, 2), false, false}}, 8},
        {"8:00: nobody due: nothing all day", at(d13, 22, 0), {},
         {{at(d14, 8, 0), false, false}, {at(d14, 9, 0), false, false}}, 8},
        {"23:00: the last hour of the day", at(d13, 10, 0), {d14},
         {{at(d14, 22, 59, 59), false, false}, {at(d14, 23, 0), false, true}}, 23},
    };
    for (const Scenario& s : scenarios) {
        DayReminder reminder;
        reminder.Start(s.start, s.hour);
        std::vector<DateTime> asked;
        const auto someone = [&](const DateTime& day) {
            asked.push_back(day);
            for (const DateTime& d : s.someoneOn) {
                if (d.year == day.year && d.month == day.month && d.day == day.day) return true;
            }
            return false;
        };
        for (std::size_t i = 0; i < s.steps.size(); ++i) {
            const ReminderStep& step = s.steps[i];
            EXPECT_EQ(reminder.Check(step.now, s.hour, someone, step.balloonUp), step.shown) << s.what << ", step " << i + 1;
        }
        // The people are looked at only when a day is new, not at every tick.
        EXPECT_LE(asked.size(), s.steps.size()) << s.what;
        for (const DateTime& day : asked) EXPECT_EQ(day.hour, 0) << s.what << ": asked with the day alone";
    }
}

TEST(DayReminder, TheDayBalloonAskedForTakesTheWaitingReminder) {
    DayReminder reminder;
    reminder.Start({2026, 12, 13, 23, 59, 0}, 0);
    const auto someone = [](const DateTime&) { return true; };
    EXPECT_FALSE(reminder.Check({2026, 12, 14, 0, 0, 1}, 0, someone, true));
    EXPECT_TRUE(reminder.DayBalloonShown({2026, 12, 14, 0, 0, 2}, someone)) << "it took the waiting one";
    EXPECT_FALSE(reminder.DayBalloonShown({2026, 12, 14, 0, 0, 3}, someone)) << "none waits any more";
    EXPECT_FALSE(reminder.Check({2026, 12, 14, 0, 0, 30}, 0, someone, false)) << "it told of the same people";
    EXPECT_FALSE(reminder.Check({2026, 12, 13, 23, 0}, 0, someone, false));
    EXPECT_FALSE(reminder.Check({2026, 12, 14, 9, 0}, 0, someone, false)) << "the day counts as reminded of";
    EXPECT_TRUE(reminder.Check({2026, 12, 15, 0, 0, 1}, 0, someone, false)) << "the next day comes again";
}

// The user removes the only person whose day it was while the reminder waits for a balloon of
// ours: when it is about to be shown nobody is due, so it is not shown (a balloon naming nobody),
// and the day does not count as reminded of, by the reminder or by the day balloon.
TEST(DayReminder, AWaitingReminderAsksAgainWhetherAnyoneIsDue) {
    const DateTime d13{2026, 12, 13, 23, 59}, d14{2026, 12, 14, 0, 0, 1}, later{2026, 12, 14, 0, 0, 9};
    bool due = true;
    int asked = 0;
    const auto someone = [&](const DateTime&) {
        ++asked;
        return due;
    };
    struct Row {
        const char* what;
        bool dayBalloon;  // the day balloon asked for where the reminder would have been shown
    } rows[] = {{"the reminder", false}, {"the day balloon taking it", true}};
    for (const Row& r : rows) {
        DayReminder reminder;
        reminder.Start(d13, 0);
        due = true;
        EXPECT_FALSE(reminder.Check(d14, 0, someone, true)) << r.what << ": waits for the balloon";
        due = false;  // the person removed meanwhile
        asked = 0;
        if (r.dayBalloon) {
            EXPECT_FALSE(reminder.DayBalloonShown(later, someone)) << r.what;
        }
        EXPECT_FALSE(reminder.Check(later, 0, someone, false)) << r.what << ": nobody to remind of";
        EXPECT_EQ(asked, 1) << r.what << ": asked once, when it was due to show";
        EXPECT_FALSE(reminder.Check({2026, 12, 14, 0, 0, 20}, 0, someone, false)) << r.what;
        // Not reminded of: the day comes again (the clock set back and forward) with someone due.
        due = true;
        EXPECT_FALSE(reminder.Check(d13, 0, someone, false)) << r.what;
        EXPECT_TRUE(reminder.Check(d14, 0, someone, false)) << r.what << ": the day was not taken as reminded of";
    }
    // Shown on the tick the day came, it was asked once.
    DayReminder reminder;
    reminder.Start(d13, 0);
    asked = 0;
    EXPECT_TRUE(reminder.Check(d14, 0, someone, false));
    EXPECT_EQ(asked, 1);
}

// A balloon of ours is taken to be up from its showing until the shell says it went, or, where the
// shell says nothing, until its time-out has passed as the shell counts it (10 to 30 seconds):
// the thanks balloon as much as the day balloon.
TEST(DayReminder, OurBalloonOnScreen) {
    struct Row {
        const char* what;
        std::uint32_t timeoutMs;
        std::uint64_t upUntilMs;
    } rows[] = {
        {"the thanks balloon", 10000, 10000},
        {"the day balloon", 15000, 15000},
        {"a shorter time-out is the shell's least", 1000, 10000},
        {"a longer one its most", 60000, 30000},
    };
    for (const Row& r : rows) {
        OurBalloon balloon;
        EXPECT_FALSE(balloon.Up(5000)) << r.what << ": none shown yet";
        balloon.Shown(5000, r.timeoutMs);
        EXPECT_TRUE(balloon.Up(5000)) << r.what;
        EXPECT_TRUE(balloon.Up(5000 + r.upUntilMs - 1)) << r.what;
        EXPECT_FALSE(balloon.Up(5000 + r.upUntilMs)) << r.what;
        balloon.Shown(100000, r.timeoutMs);
        balloon.Gone();  // the shell said so
        EXPECT_FALSE(balloon.Up(100001)) << r.what;
    }
    OurBalloon balloon;
    balloon.Shown(0, 15000);
    balloon.Shown(12000, 10000);  // another over it: up for its own time
    EXPECT_TRUE(balloon.Up(21999));
    EXPECT_FALSE(balloon.Up(22000));
}

// The name of the kernel object by which the running copy that claimed a day holds it, for copies
// that cannot record it in the settings.
TEST(DayReminder, TheClaimedDaysObjectName) {
    EXPECT_EQ(ClaimedDayObjectName({2025, 11, 25, 23, 59, 59}), "Local\\Kurdop.Emlekeztetve.20251125");
    EXPECT_EQ(ClaimedDayObjectName({2026, 1, 5}), "Local\\Kurdop.Emlekeztetve.20260105");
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
