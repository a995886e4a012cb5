#include "people/People.h"

#include <algorithm>
#include <array>
#include <limits>

#include "namedays/NameDays.h"
#include "base/Percent.h"
#include "base/Utf16.h"

using namespace kurdop::namedays;

namespace kurdop::people {
namespace {

constexpr int kLeapYear = 2024;  // a leap year: its days are every day the table has

std::vector<std::string_view> Names(std::string_view text) {
    std::vector<std::string_view> names;
    while (!text.empty()) {
        const std::size_t comma = text.find(", ");
        names.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 2);
    }
    return names;
}

bool Keeps(const Person& person, const DateTime& date) {
    return std::find(person.days.begin(), person.days.end(), MonthDay{date.month, date.day}) != person.days.end();
}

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

// One line for the people of one day: its first `shown`, each form of address in at most `cap`
// units, the rest counted ("… és még 2").
std::string Line(const std::vector<const Person*>& people, bool today, std::size_t shown, std::size_t cap) {
    const std::string start = today ? "Ma " : "Holnap ";
    const std::string verb = today ? " névnapja van" : " névnapja lesz";
    if (people.size() == 1 && shown == 1) {
        return start + Shortened(people[0]->formOfAddress, cap) + verb + " (" + people[0]->name + ")!";
    }
    std::string line = start;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += ", ";
        line += Shortened(people[i]->formOfAddress, cap) + " (" + people[i]->name + ")";
    }
    if (shown < people.size()) line += " … és még " + std::to_string(people.size() - shown);
    return line + verb + "!";
}

// The line in `room` units, counting the CR LF before it: every person with the whole form of
// address if it fits; else the forms of address shortened (to no fewer than kShortestShared
// units while there is someone else to leave out); else fewer people, down to the first one,
// whose form of address may shrink to a single character. Empty when not even that fits.
std::string Fitting(const std::vector<const Person*>& people, bool today, std::size_t room) {
    if (people.empty()) return {};
    auto fits = [&](const std::string& line) { return Units(line) + 2 <= room; };
    // Each person takes at least their register name, the brackets and a separator, so numbers
    // of people that cannot fit are skipped without building their line; and the longest form
    // of address among the first ones bounds the cap.
    std::vector<std::size_t> least(people.size() + 1, 0), longest(people.size() + 1, 0);
    for (std::size_t i = 0; i < people.size(); ++i) {
        least[i + 1] = least[i] + Units(people[i]->name) + 4;
        longest[i + 1] = std::max(longest[i], Units(people[i]->formOfAddress));
    }
    for (std::size_t shown = people.size(); shown >= 1; --shown) {
        if (least[shown] + 2 > room) continue;
        std::string line = Line(people, today, shown, kWhole);
        if (fits(line)) return line;
        // The longest cap that fits: a line's length grows with its cap.
        std::size_t low = shown == 1 ? 2 : kShortestShared;
        const std::size_t whole = longest[shown];  // a cap that keeps every form of address whole
        if (low >= whole || !fits(Line(people, today, shown, low))) continue;
        std::size_t high = whole - 1;
        while (low < high) {
            const std::size_t mid = low + (high - low + 1) / 2;
            if (fits(Line(people, today, shown, mid))) low = mid;
            else high = mid - 1;
        }
        return Line(people, today, shown, low);
    }
    return {};
}

std::string Lines(const std::vector<Person>& people, const DateTime& today, std::size_t used, std::size_t limit) {
    std::vector<const Person*> peopleToday, peopleTomorrow;
    const DateTime tomorrow = AddDays(today, 1);
    for (const Person& p : people) {
        if (Keeps(p, today)) peopleToday.push_back(&p);
        if (Keeps(p, tomorrow)) peopleTomorrow.push_back(&p);
    }
    const std::size_t room = limit > used ? limit - used : 0;
    // What each line takes at best and at least (with its CR LF), so that today's people cannot
    // crowd tomorrow's out of the room: each day gets at least its shortest line where both fit.
    auto best = [](const std::vector<const Person*>& list, bool isToday) -> std::size_t {
        return list.empty() ? 0 : Units(Line(list, isToday, list.size(), kWhole)) + 2;
    };
    auto least = [](const std::vector<const Person*>& list, bool isToday) -> std::size_t {
        return list.empty() ? 0 : Units(Line(list, isToday, 1, 2)) + 2;
    };
    const std::size_t bestToday = best(peopleToday, true), bestTomorrow = best(peopleTomorrow, false);
    const std::size_t leastToday = least(peopleToday, true), leastTomorrow = least(peopleTomorrow, false);
    std::size_t roomToday = room;
    if (bestToday + bestTomorrow > room && leastToday + leastTomorrow <= room) {
        // Half each, and what one day does not need goes to the other.
        const std::size_t half = room / 2;
        roomToday = bestToday <= half ? bestToday : bestTomorrow <= room - half ? room - bestTomorrow : half;
        roomToday = std::clamp(roomToday, leastToday, room - leastTomorrow);
    }
    std::string out;
    const std::string lineToday = Fitting(peopleToday, true, roomToday);
    std::size_t left = room;
    if (!lineToday.empty()) {
        out += "\r\n" + lineToday;
        left -= Units(lineToday) + 2;
    }
    const std::string lineTomorrow = Fitting(peopleTomorrow, false, left);
    if (!lineTomorrow.empty()) out += "\r\n" + lineTomorrow;
    return out;
}

// The field's own separators, the escape character and control characters.
bool NeedsEscape(unsigned char c) { return c == '%' || c == '|' || c < 0x20 || c == 0x7F; }

// An identity goes into the calendar's UID as it is: letters, digits and hyphens only.
bool GoodIdentity(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::vector<MonthDay> Sorted(std::vector<MonthDay> days) {
    std::sort(days.begin(), days.end());
    return days;
}

}  // namespace

std::vector<MonthDay> DaysOfName(std::string_view name) {
    std::vector<MonthDay> days;
    if (name.empty()) return days;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(kLeapYear, month); ++day) {
            const std::string text = NamesOfDay(DateTime{kLeapYear, month, day});
            for (const std::string_view n : Names(text)) {
                if (n == name) days.push_back({month, day});
            }
        }
    }
    return days;
}

std::optional<PersonError> CheckPerson(const Person& person) {
    const std::vector<MonthDay> all = DaysOfName(person.name);
    if (all.empty()) return PersonError::NoName;
    if (person.formOfAddress.find_first_not_of(" \t") == std::string::npos) return PersonError::NoFormOfAddress;
    if (Units(person.formOfAddress) > kFormOfAddressMax) return PersonError::TooLong;
    if (person.days.empty()) return PersonError::NoDay;
    for (const MonthDay& d : person.days) {
        if (std::find(all.begin(), all.end(), d) == all.end()) return PersonError::NoDay;
    }
    return std::nullopt;
}

std::string_view PersonErrorText(PersonError error) {
    switch (error) {
        case PersonError::NoName: return "Válasszon egy nevet a névsorból!";
        case PersonError::NoFormOfAddress: return "Írja be, hogyan szólítja az ismerősét!";
        case PersonError::TooLong: return "A megszólítás legfeljebb 500 karakter lehet.";
        case PersonError::NoDay: return "Jelöljön meg legalább egy névnapot!";
        case PersonError::Full: return "Legfeljebb 200 ismerőst jegyezhet fel.";
        case PersonError::AlreadyListed:
            return "Ez az ismerős már szerepel a listán ugyanezzel a névvel, megszólítással és napokkal.";
    }
    return {};
}

bool SamePerson(const Person& a, const Person& b) {
    return a.name == b.name && a.formOfAddress == b.formOfAddress && Sorted(a.days) == Sorted(b.days);
}

People::People(std::vector<StoredPerson> stored) : read_(std::move(stored)) {
    for (const StoredPerson& s : read_) {
        people_.push_back(s.person);
        from_.push_back(s.valueName);
    }
}

std::optional<PersonError> People::Add(Person person) {
    if (people_.size() >= kPeopleMax) return PersonError::Full;
    if (const auto error = CheckPerson(person)) return error;
    for (const Person& p : people_) {
        if (SamePerson(p, person)) return PersonError::AlreadyListed;
    }
    std::sort(person.days.begin(), person.days.end());
    person.identity.clear();  // made when the person is first stored
    people_.push_back(std::move(person));
    from_.emplace_back();
    return std::nullopt;
}

std::optional<PersonError> People::Change(std::size_t index, Person person) {
    if (index >= people_.size()) return PersonError::NoName;
    if (const auto error = CheckPerson(person)) return error;
    for (std::size_t i = 0; i < people_.size(); ++i) {
        if (i != index && SamePerson(people_[i], person)) return PersonError::AlreadyListed;
    }
    std::sort(person.days.begin(), person.days.end());
    person.identity = people_[index].identity;
    people_[index] = std::move(person);
    return std::nullopt;
}

void People::Remove(std::size_t index) {
    if (index >= people_.size()) return;
    people_.erase(people_.begin() + static_cast<std::ptrdiff_t>(index));
    from_.erase(from_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<StoredPerson> People::AsEdited() const {
    std::vector<StoredPerson> list;
    for (std::size_t i = 0; i < people_.size(); ++i) {
        const auto read = std::find_if(read_.begin(), read_.end(),
                                       [&](const StoredPerson& r) { return r.valueName == from_[i]; });
        list.push_back({from_[i], read != read_.end() && !from_[i].empty() ? read->value : std::string(), people_[i]});
    }
    return list;
}

std::optional<DateTime> NextNameDay(const Person& person, const DateTime& today) {
    const DateTime start{today.year, today.month, today.day};
    for (int k = 0; k <= 366 * 4; ++k) {
        const DateTime date = AddDays(start, k);
        if (Keeps(person, date)) return date;
    }
    return std::nullopt;
}

std::vector<std::size_t> OrderByNextNameDay(const std::vector<Person>& people, const DateTime& today) {
    std::vector<std::size_t> order(people.size());
    std::vector<std::int64_t> days(people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        order[i] = i;
        const auto next = NextNameDay(people[i], today);
        days[i] = next ? DaysFromCivil(next->year, next->month, next->day) : std::numeric_limits<std::int64_t>::max();
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (days[a] != days[b]) return days[a] < days[b];
        return people[a].formOfAddress < people[b].formOfAddress;
    });
    return order;
}

std::string BalloonLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                         std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

std::string TipLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                      std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

std::string PersonValue(const Person& person) {
    std::string days;
    for (const MonthDay& d : person.days) {
        if (!days.empty()) days += ',';
        days += std::to_string(d.month * 100 + d.day);
    }
    const std::string start = person.identity.empty() ? "1|" : "2|" + person.identity + "|";
    return start + PercentEncode(person.name, NeedsEscape) + "|" + PercentEncode(person.formOfAddress, NeedsEscape) + "|" +
           days;
}

std::optional<Person> PersonFromValue(std::string_view value) {
    std::string_view id;
    if (value.substr(0, 2) == "2|") {
        value.remove_prefix(2);
        const std::size_t bar = value.find('|');
        if (bar == std::string_view::npos) return std::nullopt;
        id = value.substr(0, bar);
        if (!GoodIdentity(id)) return std::nullopt;
        value.remove_prefix(bar + 1);
    } else if (value.substr(0, 2) == "1|") {  // kept: the form earlier releases wrote, read as it is
        value.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    std::array<std::string_view, 3> fields;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t bar = value.find('|');
        if ((bar == std::string_view::npos) != (i == 2)) return std::nullopt;
        fields[i] = value.substr(0, bar);
        if (bar != std::string_view::npos) value.remove_prefix(bar + 1);
    }
    const auto name = PercentDecode(fields[0]);
    const auto formOfAddress = PercentDecode(fields[1]);
    if (!name || !formOfAddress) return std::nullopt;
    Person person{*name, *formOfAddress, {}, std::string(id)};
    std::string_view days = fields[2];
    while (!days.empty()) {
        const std::size_t comma = days.find(',');
        const std::string_view one = days.substr(0, comma);
        if (one.size() < 3 || one.size() > 4 || one.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        const int code = std::stoi(std::string(one));
        person.days.push_back({code / 100, code % 100});
        if (comma == std::string_view::npos) break;
        days.remove_prefix(comma + 1);
        if (days.empty()) return std::nullopt;
    }
    if (CheckPerson(person)) return std::nullopt;
    return person;
}

}  // namespace kurdop::people
