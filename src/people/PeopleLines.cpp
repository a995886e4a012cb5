#include "people/PeopleLines.h"

#include <algorithm>
#include <limits>

#include "base/Utf16.h"

namespace kurdop::people {
namespace {

std::size_t Units(std::string_view text) { return ToUtf16(text).size(); }

// A form of address in at most `cap` UTF-16 units: whole, or its beginning and "…" (a
// character is never cut in two, and blanks before the "…" go).
std::string Shortened(std::string_view formOfAddress, std::size_t cap) {
    const std::u16string wide = ToUtf16(formOfAddress);
    if (wide.size() <= cap) return std::string(formOfAddress);
    std::u16string_view kept = Utf16Prefix(wide, cap > 0 ? cap - 1 : 0);
    while (!kept.empty() && (kept.back() == u' ' || kept.back() == u'\t')) kept.remove_suffix(1);
    if (kept.empty()) {
        // At least the first character, both halves of a pair (then over the cap: such a line is
        // taken only where it fits).
        kept = std::u16string_view(wide).substr(0, wide[0] >= 0xD800 && wide[0] <= 0xDBFF ? 2 : 1);
    }
    return ToUtf8(kept) + "…";
}

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// Forms of address are shortened down to this many units before a person is left out.
constexpr std::size_t kShortestShared = 10;

// What a line tells of its people: their name day, their birthday, or both on one day.
struct Group {
    bool today;
    DayKind kind;
    std::vector<const Person*> people;
    std::vector<int> ages;  // for each person, the age reached (0: not known)
};

std::string Ordinal(int age) { return std::to_string(age) + "."; }

// One line for the people of one group: its first `shown`, each form of address in at most `cap`
// units, the rest counted ("… és még 2"). One person: "Ma Feri névnapja van (Ferenc)!", "Ma Feri
// 40. születésnapja van!", "Ma Feri névnapja és 40. születésnapja van (Ferenc)!"; several: "Ma
// Feri (Ferenc), Kati (Katalin) névnapja van!", "Ma Feri (40.), Kati születésnapja van!", "Ma Feri
// (Ferenc, 40.) névnapja és születésnapja van!".
std::string Line(const Group& g, std::size_t shown, std::size_t cap) {
    const std::string start = g.today ? "Ma " : "Holnap ";
    const std::string verb = g.today ? " van" : " lesz";
    if (g.people.size() == 1 && shown == 1) {
        const Person& p = *g.people[0];
        const std::string age = g.ages[0] > 0 ? Ordinal(g.ages[0]) + " " : "";
        const std::string who = start + Shortened(p.formOfAddress, cap);
        switch (g.kind) {
            case DayKind::NameDay: return who + " névnapja" + verb + " (" + p.name + ")!";
            case DayKind::Birthday: return who + " " + age + "születésnapja" + verb + "!";
            case DayKind::Both: return who + " névnapja és " + age + "születésnapja" + verb + " (" + p.name + ")!";
        }
    }
    std::string line = start;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += ", ";
        const Person& p = *g.people[i];
        line += Shortened(p.formOfAddress, cap);
        const std::string age = g.ages[i] > 0 ? Ordinal(g.ages[i]) : "";
        switch (g.kind) {
            case DayKind::NameDay: line += " (" + p.name + ")"; break;
            case DayKind::Birthday:
                if (!age.empty()) line += " (" + age + ")";
                break;
            case DayKind::Both: line += " (" + p.name + (age.empty() ? "" : ", " + age) + ")"; break;
        }
    }
    if (shown < g.people.size()) line += " … és még " + std::to_string(g.people.size() - shown);
    switch (g.kind) {
        case DayKind::NameDay: line += " névnapja"; break;
        case DayKind::Birthday: line += " születésnapja"; break;
        case DayKind::Both: line += " névnapja és születésnapja"; break;
    }
    return line + verb + "!";
}



// The line in `room` units, counting the CR LF before it: every person with the whole form of
// address if it fits; else the forms of address shortened (to no fewer than kShortestShared
// units while there is someone else to leave out); else fewer people, down to the first one,
// whose form of address may shrink to a single character. Empty when not even that fits.
std::string Fitting(const Group& g, std::size_t room) {
    const auto& people = g.people;
    if (people.empty()) return {};
    auto fits = [&](const std::string& line) { return Units(line) + 2 <= room; };
    // Each person takes at least their register name, the brackets and a separator, so numbers
    // of people that cannot fit are skipped without building their line; and the longest form
    // of address among the first ones bounds the cap.
    std::vector<std::size_t> least(people.size() + 1, 0), longest(people.size() + 1, 0);
    for (std::size_t i = 0; i < people.size(); ++i) {
        least[i + 1] = least[i] + (g.kind == DayKind::Birthday ? 1 : Units(people[i]->name) + 4);
        longest[i + 1] = std::max(longest[i], Units(people[i]->formOfAddress));
    }
    for (std::size_t shown = people.size(); shown >= 1; --shown) {
        if (least[shown] + 2 > room) continue;
        std::string line = Line(g, shown, kWhole);
        if (fits(line)) return line;
        // The longest cap that fits: a line's length grows with its cap.
        std::size_t low = shown == 1 ? 2 : kShortestShared;
        const std::size_t whole = longest[shown];  // a cap that keeps every form of address whole
        if (low >= whole || !fits(Line(g, shown, low))) continue;
        std::size_t high = whole - 1;
        while (low < high) {
            const std::size_t mid = low + (high - low + 1) / 2;
            if (fits(Line(g, shown, mid))) low = mid;
            else high = mid - 1;
        }
        return Line(g, shown, low);
    }
    return {};
}

// Today's groups, then tomorrow's: each day the people of the name day, those with both, then
// those of the birthday.
std::vector<Group> Groups(const std::vector<Person>& people, const DateTime& today) {
    std::vector<Group> groups;
    for (const bool isToday : {true, false}) {
        const DateTime date = isToday ? today : AddDays(today, 1);
        Group nameDay{isToday, DayKind::NameDay, {}, {}}, both{isToday, DayKind::Both, {}, {}},
            birthday{isToday, DayKind::Birthday, {}, {}};
        for (const Person& p : people) {
            const bool name = NameDayOn(p, date), born = BirthdayOn(p, date);
            Group* g = name && born ? &both : name ? &nameDay : born ? &birthday : nullptr;
            if (!g) continue;
            g->people.push_back(&p);
            g->ages.push_back(born ? AgeOn(p, date) : 0);
        }
        for (Group* g : {&nameDay, &both, &birthday}) {
            if (!g->people.empty()) groups.push_back(std::move(*g));
        }
    }
    return groups;
}

std::string Lines(const std::vector<Person>& people, const DateTime& today, std::size_t used, std::size_t limit) {
    const std::vector<Group> groups = Groups(people, today);
    const std::size_t room = limit > used ? limit - used : 0;
    // What each line takes at best and at least (with its CR LF). Where all do not fit whole but
    // each can have its shortest, the room is shared evenly, so that the first lines cannot crowd
    // the later ones out: each gets the same share or what it needs, if less, and what one line
    // leaves goes to the lines after it.
    std::vector<std::size_t> best, least, share(groups.size(), 0);
    std::size_t bestSum = 0, leastSum = 0;
    for (const Group& g : groups) {
        best.push_back(Units(Line(g, g.people.size(), kWhole)) + 2);
        least.push_back(Units(Line(g, 1, 2)) + 2);
        bestSum += best.back();
        leastSum += least.back();
    }
    if (bestSum > room && leastSum <= room) {
        auto total = [&](std::size_t level) {
            std::size_t sum = 0;
            for (std::size_t i = 0; i < groups.size(); ++i) sum += std::clamp(level, least[i], best[i]);
            return sum;
        };
        std::size_t low = 0, high = room;  // the highest level whose shares fit the room
        while (low < high) {
            const std::size_t mid = low + (high - low + 1) / 2;
            if (total(mid) <= room) low = mid;
            else high = mid - 1;
        }
        for (std::size_t i = 0; i < groups.size(); ++i) share[i] = std::clamp(low, least[i], best[i]);
    }
    std::string out;
    std::size_t left = room;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::size_t later = 0;
        for (std::size_t j = i + 1; j < groups.size(); ++j) later += share[j];
        const std::string line = Fitting(groups[i], left > later ? left - later : 0);
        if (line.empty()) continue;
        out += "\r\n" + line;
        left -= Units(line) + 2;
    }
    return out;
}

}  // namespace

std::string BalloonLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                         std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

std::string TipLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                      std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

}  // namespace kurdop::people
