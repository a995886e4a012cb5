#include "people/Due.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <tuple>

#include "base/HungarianOrder.h"
#include "base/TextCase.h"

namespace kurdop::people {

std::vector<Due> DueOf(const Person& person, const DateTime& today) {
    std::vector<Due> due;
    const DateTime day{today.year, today.month, today.day};
    for (int in = 0; in <= LeadDays(person.lead); ++in) {
        const DateTime date = AddDays(day, in);
        const bool name = NameDayOn(person, date), born = BirthdayOn(person, date);
        if (!name && !born) continue;
        due.push_back({date, in, name && born ? DayKind::Both : name ? DayKind::NameDay : DayKind::Birthday,
                       born ? AgeOn(person, date) : 0});
    }
    return due;
}

bool RemindOf(const Person& person, const DateTime& today) {
    const std::vector<Due> due = DueOf(person, today);
    return std::any_of(due.begin(), due.end(), [&](const Due& d) {
        return d.inDays <= 1 || d.inDays == LeadDays(person.lead);
    });
}

bool SomeoneToRemind(const std::vector<Person>& people, const DateTime& today) {
    return std::any_of(people.begin(), people.end(), [&](const Person& p) { return RemindOf(p, today); });
}

std::vector<std::size_t> OrderByDue(const std::vector<Person>& people, const DateTime& today) {
    std::vector<std::size_t> order(people.size());
    // Due ones before all others, then by the distance of the next day.
    std::vector<std::tuple<bool, std::int64_t, std::u32string>> keys(people.size());
    const std::int64_t from = DaysFromCivil(today.year, today.month, today.day);
    for (std::size_t i = 0; i < people.size(); ++i) {
        order[i] = i;
        const auto next = NextDayOf(people[i], today);
        const std::int64_t in = next ? DaysFromCivil(next->date.year, next->date.month, next->date.day) - from
                                     : std::numeric_limits<std::int64_t>::max();
        // On one day as a reader looks the names up: Ágnes before Béla, "kati" before Laci.
        keys[i] = {!(next && in <= LeadDays(people[i].lead)), in, HungarianSortKey(people[i].formOfAddress)};
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"január", "február", "március", "április", "május", "június",
                                                      "július", "augusztus", "szeptember", "október", "november", "december"};

// The day of the month with its ending "on that day": 1-jén, 2-án, 3-án, 4-én …
constexpr std::array<std::string_view, 31> kOnDay = {
    "1-jén",  "2-án",  "3-án",  "4-én",  "5-én",  "6-án",  "7-én",  "8-án",  "9-én",  "10-én", "11-én",
    "12-én",  "13-án", "14-én", "15-én", "16-án", "17-én", "18-án", "19-én", "20-án", "21-jén", "22-én",
    "23-án",  "24-én", "25-én", "26-án", "27-én", "28-án", "29-én", "30-án", "31-én"};

// How far off, in words: "két nap múlva" … "egy hét múlva" … "két hét múlva".
std::string Distance(int days) {
    static constexpr std::array<std::string_view, 15> kWords = {
        "", "egy", "két", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc", "tíz", "tizenegy", "tizenkét", "tizenhárom",
        "tizennégy"};
    if (days == 7) return "egy hét múlva";
    if (days == 14) return "két hét múlva";
    if (days > 0 && days < static_cast<int>(kWords.size())) return std::string(kWords[static_cast<std::size_t>(days)]) + " nap múlva";
    return std::to_string(days) + " nap múlva";
}

}  // namespace

std::string WhenText(const Due& due, When form) {
    std::string when;
    if (due.inDays == 0) {
        when = "ma";
    } else if (due.inDays == 1) {
        when = "holnap";
    } else {
        const std::size_t month = static_cast<std::size_t>(std::clamp(due.date.month, 1, 12) - 1);
        const std::size_t day = static_cast<std::size_t>(std::clamp(due.date.day, 1, 31) - 1);
        // "április" begins with an accented letter, two bytes that only a whole letter's case
        // turns into a capital.
        when = (form == When::Later ? std::string(kMonths[month]) : ProperCase(kMonths[month])) + " " +
               std::string(kOnDay[day]);
        if (form == When::Line) when += ", " + Distance(due.inDays);
        return when;
    }
    if (form != When::Later) when[0] = static_cast<char>(when[0] - 'a' + 'A');  // "Ma", "Holnap"
    return when;
}

}  // namespace kurdop::people
