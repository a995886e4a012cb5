#pragma once
// When to remind of a person: from their name days, their birthday (29 February's on 28 February
// in a common year), their lead and today, which of their days are due, on which date and in how
// many days. The tray's lines, the list's order, the reminder at a new day and the calendar's
// alarms all ask this, so that they cannot disagree about who is due.

#include <cstddef>
#include <string>
#include <vector>

#include "base/Date.h"
#include "people/People.h"

namespace kurdop::people {

// One of a person's days that is due: the date, how many days off it is (0: today), the kind of
// day (both where the name day and the birthday fall on it) and, for a birthday, the age reached
// (0 where the year is unknown).
struct Due {
    DateTime date;
    int inDays;
    DayKind kind;
    int age;
    friend bool operator==(const Due&, const Due&) = default;
};

// The person's days from today to as many days ahead as their lead says, nearest first.
std::vector<Due> DueOf(const Person& person, const DateTime& today);

// Whether a reminder of the person comes today: on the day, the day before (for every lead but
// "a napján") and on the first day of a longer lead (a week or two before), the days the calendar's
// alarms ring too. Between those the person is due (named in the tip and the balloons) but nothing
// pops up for them every morning.
bool RemindOf(const Person& person, const DateTime& today);
// Whether anyone is to be reminded of today.
bool SomeoneToRemind(const std::vector<Person>& people, const DateTime& today);

// The list's order: the people with a day due first, nearest first; then the others by their next
// day; on the same day by the words the user calls them by. Positions into `people`.
std::vector<std::size_t> OrderByDue(const std::vector<Person>& people, const DateTime& today);

// When a due day comes, in words: "Ma", "Holnap", and further off the date and how far it is
// ("Május 3-án, egy hét múlva", "Május 4-én, két nap múlva") as a line begins with it; the date
// alone where a line tells of several days ("Ma Emi, holnap Kati, május 3-án Feri ünnepel!"),
// first of them or after another.
enum class When { Line, First, Later };
std::string WhenText(const Due& due, When form);

}  // namespace kurdop::people
