#include "people/PeopleLines.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include "base/TextCase.h"
#include "base/Utf16.h"
#include "people/Due.h"

namespace kurdop::people {
namespace {

// The shell counts UTF-16 units, not bytes: an accented letter is one unit and two bytes.
std::size_t Units(std::string_view text) { return ToUtf16(text).size(); }

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// Forms of address are shortened down to this many units before a person is left out.
constexpr std::size_t kShortestShared = 10;

// A line's room counts the CR LF before it.
constexpr std::size_t kBreak = 2;

// Where a shortened text may end: not inside a character (a surrogate pair), nor between a letter
// and its combining accent, which would show the letter without it ("ne…" for "né").
bool CutsACharacter(std::u16string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    return IsCombiningMark(text[at]) || (text[at] >= 0xDC00 && text[at] <= 0xDFFF);
}

// What goes before the "…" of a shortened text: a blank or a comma there reads as a typing error
// ("Kati néni,…").
bool EndsBadly(char16_t c) { return c == u' ' || c == u'\t' || c == u',' || c == u';' || c == 0x00A0 || c == 0x202F; }

// A form of address in at most `cap` UTF-16 units: whole, or its beginning and "…", which ends
// with a whole letter (its accents with it) and no blank or comma.
std::string Shortened(std::string_view formOfAddress, std::size_t cap) {
    const std::u16string wide = ToUtf16(formOfAddress);
    if (wide.size() <= cap) return std::string(formOfAddress);
    std::size_t kept = cap > 0 ? cap - 1 : 0;
    for (;;) {
        while (kept > 0 && CutsACharacter(wide, kept)) --kept;
        if (kept == 0 || !EndsBadly(wide[kept - 1])) break;
        --kept;
    }
    if (kept == 0) {
        // At least the first character with its accents (then over the cap: such a line is taken
        // only where it fits).
        kept = 1;
        while (kept < wide.size() && CutsACharacter(wide, kept)) ++kept;
    }
    return ToUtf8(std::u16string_view(wide).substr(0, kept)) + "…";
}

// A person in a line: the kind of their day, the age reached (0: not known), whether the
// register's name goes in brackets beside the form of address (not where the form of address is
// the name itself, "Hanna" for Hanna, which it would only repeat; such a form of address is a
// name, short enough never to be shortened), and the form of address's length.
struct Entry {
    const Person* person;
    DayKind kind;
    int age;
    bool nameInBrackets;
    std::size_t addressUnits;
};

Entry MakeEntry(const Person& p, DayKind kind, int age) {
    return {&p, kind, age, !SameName(p.formOfAddress, p.name), Units(p.formOfAddress)};
}

std::string Address(const Entry& e, std::size_t cap) {
    return e.nameInBrackets ? Shortened(e.person->formOfAddress, cap) : e.person->formOfAddress;
}

// What a line tells of its people: their name day, their birthday, both on one day, or, where a
// day's people get one line whatever their kind of day, that they celebrate.
enum class LineKind { NameDay, Birthday, Both, Mixed };

struct Group {
    Due when;  // the day the line tells of
    LineKind kind;
    std::vector<Entry> people;
};

// The groups of one day (name days, both, birthdays, each in the order the people are listed),
// all its people in one group, and the room its lines take at best and at least.
struct Day {
    Due when;
    std::vector<Group> groups;
    Group all;
    std::vector<std::size_t> groupLeast, groupBest;  // for each group
    std::size_t best = 0;        // every line whole
    std::size_t namedLeast = 0;  // the least that names one of its people beside the other day's
    std::size_t countLeast = 0;  // the count alone
};

std::string Start(const Due& when) { return WhenText(when, When::Line) + " "; }
std::string Verb(const Due& when) { return when.inDays == 0 ? " van" : " lesz"; }
std::string Ordinal(int age) { return std::to_string(age) + "."; }

// "… és még 2": the people of a line not named, counted. After a shortened form of address its
// "…" says it already.
std::string Rest(std::string_view before, std::size_t count) {
    return (before.ends_with("…") ? " és még " : " … és még ") + std::to_string(count);
}

// A person among others in a line: the form of address and, in brackets, what the line's words
// do not say (the register's name for a name day, the age reached for a birthday).
std::string Named(const Entry& e, std::size_t cap) {
    std::string bracket;
    if (e.kind != DayKind::Birthday && e.nameInBrackets) bracket = e.person->name;
    if (e.kind != DayKind::NameDay && e.age > 0) bracket += (bracket.empty() ? "" : ", ") + Ordinal(e.age);
    return Address(e, cap) + (bracket.empty() ? "" : " (" + bracket + ")");
}

// One line for the people of one group: its first `shown`, each form of address in at most `cap`
// units, the rest counted ("… és még 2 ismerőse"). One person: "Ma Feri névnapja van (Ferenc)!",
// "Ma Feri 40. születésnapja van!", "Ma Feri névnapja és 40. születésnapja van (Ferenc)!";
// several: "Ma Feri (Ferenc) és Kati (Katalin) névnapja van!", "Ma Feri (40.), Kati és Panni
// születésnapja van!", "Ma Feri (Ferenc, 40.) névnapja és születésnapja van!"; of several kinds: "Ma
// Feri (Ferenc), Zoli (35.) … és még 3 ismerőse ünnepel!".
std::string Line(const Group& g, std::size_t shown, std::size_t cap) {
    const std::string verb = Verb(g.when);
    if (g.people.size() == 1 && shown == 1) {
        const Entry& e = g.people[0];
        const std::string age = e.age > 0 ? Ordinal(e.age) + " " : "";
        const std::string who = Start(g.when) + Address(e, cap);
        const std::string name = e.nameInBrackets ? " (" + e.person->name + ")" : "";
        switch (e.kind) {
            case DayKind::NameDay: return who + " névnapja" + verb + name + "!";
            case DayKind::Birthday: return who + " " + age + "születésnapja" + verb + "!";
            case DayKind::Both: return who + " névnapja és " + age + "születésnapja" + verb + name + "!";
        }
    }
    // A list named whole joins its last two with "és"; where the rest is counted, its "és még"
    // joins the last.
    const bool whole = shown == g.people.size();
    std::string line = Start(g.when);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += whole && i + 1 == shown ? " és " : ", ";
        line += Named(g.people[i], cap);
    }
    if (shown < g.people.size()) line += Rest(line, g.people.size() - shown) + " ismerőse";
    switch (g.kind) {
        case LineKind::NameDay: return line + " névnapja" + verb + "!";
        case LineKind::Birthday: return line + " születésnapja" + verb + "!";
        case LineKind::Both: return line + " névnapja és születésnapja" + verb + "!";
        case LineKind::Mixed: return line + " ünnepel!";
    }
    return line;
}

// The least a day can say: how many people have their day ("Holnap 4 ismerőse ünnepel!").
std::string CountLine(const Day& d) { return Start(d.when) + std::to_string(d.all.people.size()) + " ismerőse ünnepel!"; }

// The longest cap from `low` up to `whole` (exclusive: the caller tried it) whose line fits, or
// nothing where not even `low` does: a line's length grows with its cap.
template <typename LineOf, typename Fits>
std::optional<std::size_t> LongestCap(const LineOf& lineOf, const Fits& fits, std::size_t low, std::size_t whole) {
    if (low >= whole || !fits(lineOf(low))) return std::nullopt;
    std::size_t high = whole - 1;
    while (low < high) {
        const std::size_t mid = low + (high - low + 1) / 2;
        if (fits(lineOf(mid))) low = mid;
        else high = mid - 1;
    }
    return low;
}

// The longest form of address among people that can be shortened (a cap of this keeps them all whole).
std::size_t LongestAddress(const std::vector<Entry>& people, std::size_t count) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (people[i].nameInBrackets) longest = std::max(longest, people[i].addressUnits);
    }
    return longest;
}

// The group's line in `room` units: every person with the whole form of address if it fits; else
// the forms of address shortened (to no fewer than kShortestShared units while there is someone
// else to leave out); else fewer people, down to the first one, whose form of address may shrink
// to a single character. Empty when not even that fits.
std::string Fitting(const Group& g, std::size_t room) {
    const auto& people = g.people;
    if (people.empty()) return {};
    auto fits = [&](const std::string& line) { return Units(line) + kBreak <= room; };
    // What each person takes at least (the brackets' words and a separator), so that numbers of
    // people that cannot fit are skipped without building their line.
    std::vector<std::size_t> least(people.size() + 1, 0);
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Entry& e = people[i];
        least[i + 1] = least[i] + (!e.nameInBrackets               ? e.addressUnits
                                   : e.kind == DayKind::Birthday ? 1
                                                                 : Units(e.person->name) + 4);
    }
    for (std::size_t shown = people.size(); shown >= 1; --shown) {
        if (least[shown] + kBreak > room) continue;
        std::string line = Line(g, shown, kWhole);
        if (fits(line)) return line;
        const auto cap = LongestCap([&](std::size_t c) { return Line(g, shown, c); }, fits,
                                    shown == 1 ? 2 : kShortestShared, LongestAddress(people, shown));
        if (cap) return Line(g, shown, *cap);
    }
    return {};
}

// Shares of the room for parts that each take at least least[i] and at most best[i]: the same
// share for each, or what a part needs if less, what it leaves going to the others; so that the
// first parts cannot crowd the later ones out. Empty where even the least do not all fit.
std::vector<std::size_t> Shares(const std::vector<std::size_t>& least, const std::vector<std::size_t>& best,
                                std::size_t room) {
    auto total = [&](std::size_t level) {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < least.size(); ++i) sum += std::clamp(level, least[i], std::max(least[i], best[i]));
        return sum;
    };
    if (total(0) > room) return {};
    std::size_t low = 0, high = room;  // the highest level whose shares fit the room
    while (low < high) {
        const std::size_t mid = low + (high - low + 1) / 2;
        if (total(mid) <= room) low = mid;
        else high = mid - 1;
    }
    std::vector<std::size_t> shares;
    for (std::size_t i = 0; i < least.size(); ++i) shares.push_back(std::clamp(low, least[i], std::max(least[i], best[i])));
    return shares;
}

// Lines in order, each in its share of the room; what a line leaves goes to the lines after it.
template <typename Part, typename Render>
std::string InShares(const std::vector<Part>& parts, const std::vector<std::size_t>& shares, std::size_t room,
                     const Render& render) {
    std::string out;
    std::size_t left = room;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t later = std::accumulate(shares.begin() + static_cast<std::ptrdiff_t>(i) + 1, shares.end(), std::size_t{0});
        const std::string lines = render(parts[i], left > later ? left - later : 0);
        out += lines;
        left -= std::min(left, Units(lines));
    }
    return out;
}

std::size_t GroupBest(const Group& g) { return Units(Line(g, g.people.size(), kWhole)) + kBreak; }
// The least room for the group's line where it is one of several: its first person named, with a
// form of address of kShortestShared units at the least. (Alone a line names its first person
// in less.)
std::size_t GroupLeast(const Group& g) { return Units(Line(g, 1, kShortestShared)) + kBreak; }

// The day's lines in `room` units, each after a CR LF: a line for each kind of day with the room
// shared among them where they all fit at least their first person; else one line for all of them
// (as many named as fit, the others counted); else the count alone; else nothing.
std::string DayLines(const Day& d, std::size_t room) {
    const std::vector<std::size_t> shares = Shares(d.groupLeast, d.groupBest, room);
    if (!shares.empty()) {
        return InShares(d.groups, shares, room, [](const Group& g, std::size_t share) {
            const std::string line = Fitting(g, share);
            return line.empty() ? line : "\r\n" + line;
        });
    }
    if (const std::string line = Fitting(d.all, room); !line.empty()) return "\r\n" + line;
    if (d.countLeast <= room) return "\r\n" + CountLine(d);
    return {};
}

// The days that have people due, nearest first: each day the people of the name day, those with
// both, then those of the birthday.
std::vector<Day> Days(const std::vector<Person>& people, const DateTime& today) {
    std::vector<std::vector<Due>> due;
    for (const Person& p : people) due.push_back(DueOf(p, today));
    std::vector<Day> days;
    for (int in = 0; in <= kLongestLead; ++in) {
        const Due when{AddDays(DateTime{today.year, today.month, today.day}, in), in, DayKind::Both, 0};
        Group nameDay{when, LineKind::NameDay, {}}, both{when, LineKind::Both, {}}, birthday{when, LineKind::Birthday, {}};
        Day day{when, {}, {when, LineKind::Mixed, {}}, {}, {}};
        for (std::size_t i = 0; i < people.size(); ++i) {
            const auto d = std::find_if(due[i].begin(), due[i].end(), [&](const Due& x) { return x.inDays == in; });
            if (d == due[i].end()) continue;
            Group& g = d->kind == DayKind::Both ? both : d->kind == DayKind::NameDay ? nameDay : birthday;
            g.people.push_back(MakeEntry(people[i], d->kind, d->age));
        }
        for (Group* g : {&nameDay, &both, &birthday}) {
            if (g->people.empty()) continue;
            day.all.people.insert(day.all.people.end(), g->people.begin(), g->people.end());
            day.groupLeast.push_back(GroupLeast(*g));
            day.groupBest.push_back(GroupBest(*g));
            day.groups.push_back(std::move(*g));
        }
        if (day.groups.empty()) continue;
        day.best = std::accumulate(day.groupBest.begin(), day.groupBest.end(), std::size_t{0});
        day.namedLeast = std::min(std::accumulate(day.groupLeast.begin(), day.groupLeast.end(), std::size_t{0}),
                                  GroupLeast(day.all));
        day.countLeast = Units(CountLine(day)) + kBreak;
        days.push_back(std::move(day));
    }
    return days;
}

// Every day's people in one line, the first of each day named without brackets, the others
// counted, "ismerőse" after the last count: "Ma Emi … és még 4, holnap Kati néni … és még 3
// ismerőse ünnepel!", "Ma Emi … és még 2 ismerőse, május 3-án Feri ünnepel!".
std::string AllDaysLine(const std::vector<Day>& days, std::size_t cap) {
    std::size_t lastRest = days.size();
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].all.people.size() > 1) lastRest = i;
    }
    std::string line;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Day& d = days[i];
        const std::size_t count = d.all.people.size();
        const std::string who = Address(d.all.people[0], cap);
        line += (i == 0 ? "" : ", ") + WhenText(d.when, i == 0 ? When::First : When::Later) + " " + who +
                (count > 1 ? Rest(who, count - 1) : "") + (i == lastRest ? " ismerőse" : "");
    }
    return line + " ünnepel!";
}

// "Ma 5, holnap 4 ismerőse ünnepel!"
std::string AllDaysCounted(const std::vector<Day>& days) {
    std::string line;
    for (std::size_t i = 0; i < days.size(); ++i) {
        line += (i == 0 ? "" : ", ") + WhenText(days[i].when, i == 0 ? When::First : When::Later) + " " +
                std::to_string(days[i].all.people.size());
    }
    return line + " ismerőse ünnepel!";
}

// Everyone due, named or counted, as far as the room goes; each day names one of its people where
// there is room for that. Where every day names people, the room is shared between them, so that
// one day's many people cannot crowd the others out; where they cannot in lines of their own, they
// can in one line for all; then the nearest days are named and the others counted; then every day
// is counted in a line of its own, the last one taking what is left; then all in one line. Where
// not even that fits, the farthest day is left out and the rest told of so; of two days the nearer
// gets the room.
std::string DaysLines(std::vector<Day> days, std::size_t room) {
    const auto dayLines = [](const Day& d, std::size_t share) { return DayLines(d, share); };
    if (days.size() < 2) return days.empty() ? std::string() : DayLines(days[0], room);
    std::vector<std::size_t> namedLeast, best, counts;
    for (const Day& d : days) {
        namedLeast.push_back(d.namedLeast);
        best.push_back(d.best);
        counts.push_back(d.countLeast);
    }
    const auto sum = [](const std::vector<std::size_t>& v, std::size_t from, std::size_t to) {
        return std::accumulate(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to),
                               std::size_t{0});
    };
    const std::size_t n = days.size();
    if (sum(namedLeast, 0, n) <= room) return InShares(days, Shares(namedLeast, best, room), room, dayLines);
    auto fits = [&](const std::string& line) { return Units(line) + kBreak <= room; };
    if (fits(AllDaysLine(days, kWhole))) return "\r\n" + AllDaysLine(days, kWhole);
    std::size_t longest = 0;
    for (const Day& d : days) longest = std::max(longest, LongestAddress(d.all.people, 1));
    if (const auto cap = LongestCap([&](std::size_t c) { return AllDaysLine(days, c); }, fits, 2, longest)) {
        return "\r\n" + AllDaysLine(days, *cap);
    }
    // The nearest `named` days named in the room the others' counts leave.
    for (std::size_t named = n - 1; named >= 1; --named) {
        const std::size_t counted = sum(counts, named, n);
        if (sum(namedLeast, 0, named) + counted > room) continue;
        std::vector<std::size_t> shares =
            Shares(std::vector<std::size_t>(namedLeast.begin(), namedLeast.begin() + static_cast<std::ptrdiff_t>(named)),
                   std::vector<std::size_t>(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(named)), room - counted);
        shares.insert(shares.end(), counts.begin() + static_cast<std::ptrdiff_t>(named), counts.end());
        return InShares(days, shares, room, dayLines);
    }
    if (sum(counts, 0, n) <= room) {
        std::vector<std::size_t> shares(counts.begin(), counts.end() - 1);
        shares.push_back(room - sum(counts, 0, n - 1));
        return InShares(days, shares, room, dayLines);
    }
    if (fits(AllDaysCounted(days))) return "\r\n" + AllDaysCounted(days);
    if (n > 2) {
        days.pop_back();
        return DaysLines(std::move(days), room);
    }
    return InShares(days, {room, 0}, room, dayLines);
}

std::string Lines(const std::vector<Person>& people, const DateTime& today, std::size_t used, std::size_t limit) {
    return DaysLines(Days(people, today), limit > used ? limit - used : 0);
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
