#include "people/People.h"

#include <algorithm>
#include <array>
#include <limits>


#include "namedays/NameDays.h"
#include "base/Digits.h"
#include "base/Percent.h"
#include "base/TextCase.h"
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

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::u16string Folded(std::string_view name) { return LowerCase(ToUtf16(Trimmed(name))); }

// The letter without its accent, for the letters of Hungarian and its neighbours' names.
char16_t Plain(char16_t c) {
    static constexpr std::u16string_view kAccented = u"áàâäãåčçďéèêëěíìîïľĺňñóòôöõőřŕšťúùûüűůýÿž";
    static constexpr std::u16string_view kPlain = u"aaaaaaccdeeeeeiiiillnnoooooorrstuuuuuuyyz";
    static_assert(kAccented.size() == kPlain.size());
    const std::size_t at = kAccented.find(c);
    return at == std::u16string_view::npos ? c : kPlain[at];
}

std::u16string WithoutAccents(std::u16string folded) {
    for (char16_t& c : folded) c = Plain(c);
    return folded;
}

// A name of the table: its spelling, its lower-case form, that form without accents, its days.
struct TableName {
    std::string spelling;
    std::u16string folded;
    std::u16string plain;
    std::vector<MonthDay> days;
};

// The table's names in the order of their spelling.
const std::vector<TableName>& Table() {
    static const std::vector<TableName> table = [] {
        std::vector<TableName> built;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(kLeapYear, month); ++day) {
                const std::string text = NamesOfDay(DateTime{kLeapYear, month, day});
                for (const std::string_view n : Names(text)) {
                    auto at = std::find_if(built.begin(), built.end(), [&](const TableName& t) { return t.spelling == n; });
                    if (at == built.end()) {
                        const std::u16string folded = Folded(n);
                        built.push_back({std::string(n), folded, WithoutAccents(folded), {}});
                        at = built.end() - 1;
                    }
                    at->days.push_back({month, day});
                }
            }
        }
        std::sort(built.begin(), built.end(), [](const TableName& a, const TableName& b) { return a.spelling < b.spelling; });
        return built;
    }();
    return table;
}

const TableName* BySpelling(std::string_view name) {
    const auto& table = Table();
    const auto at = std::lower_bound(table.begin(), table.end(), name,
                                     [](const TableName& t, std::string_view n) { return t.spelling < n; });
    return at != table.end() && at->spelling == name ? &*at : nullptr;
}

const TableName* ByFolded(const std::u16string& folded, bool withoutAccents) {
    for (const TableName& t : Table()) {
        if ((withoutAccents ? t.plain : t.folded) == folded) return &t;
    }
    return nullptr;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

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
            const bool name = Keeps(p, date), born = BirthdayOn(p, date);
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
    const TableName* found = BySpelling(name);
    return found ? found->days : std::vector<MonthDay>();
}

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

bool InRegister(std::string_view name) { return ByFolded(Folded(name), false) != nullptr; }

std::string KeptName(std::string_view typed) {
    const std::string_view name = Trimmed(typed);
    if (const TableName* found = ByFolded(Folded(name), false)) return found->spelling;
    if (name.empty()) return {};
    // The first character upper case, the rest as typed ("mcKenzie" → "McKenzie").
    const std::u16string wide = ToUtf16(name);
    const std::size_t first = wide[0] >= 0xD800 && wide[0] <= 0xDBFF && wide.size() > 1 ? 2 : 1;
    return ProperCase(ToUtf8(std::u16string_view(wide).substr(0, first))) + ToUtf8(std::u16string_view(wide).substr(first));
}

std::string AccentedRegisterName(std::string_view typed) {
    const std::u16string folded = Folded(typed);
    if (folded.empty() || ByFolded(folded, false)) return {};
    const TableName* found = ByFolded(WithoutAccents(folded), true);
    return found ? found->spelling : std::string();
}

namespace {

bool GoodDayOfBirth(const Birthday& b) {
    if (b.month < 1 || b.month > 12 || b.day < 1) return false;
    if (b.year != 0 && (b.year < kBirthYearMin || b.year > 9999)) return false;
    return b.day <= DaysInMonth(b.year != 0 ? b.year : kLeapYear, b.month);
}

}  // namespace

bool GoodBirthday(const Birthday& birthday, const DateTime& today) {
    if (!GoodDayOfBirth(birthday)) return false;
    if (birthday.year == 0) return true;
    return DaysFromCivil(birthday.year, birthday.month, birthday.day) <= DaysFromCivil(today.year, today.month, today.day);
}

std::optional<PersonError> CheckPerson(const Person& person) {
    if (Trimmed(person.name).empty() || HasControlCharacter(person.name)) return PersonError::NoName;
    if (person.formOfAddress.find_first_not_of(" \t") == std::string::npos) return PersonError::NoFormOfAddress;
    if (Units(person.formOfAddress) > kFormOfAddressMax) return PersonError::TooLong;
    if (person.birthday && !GoodDayOfBirth(*person.birthday)) return PersonError::BadBirthday;
    const std::vector<MonthDay> all = DaysOfName(person.name);
    if (!all.empty()) {
        // A name of the register: only its own days.
        for (const MonthDay& d : person.days) {
            if (std::find(all.begin(), all.end(), d) == all.end()) return PersonError::NoDay;
        }
    } else {
        if (Units(person.name) > kNameMax) return PersonError::NameTooLong;
        if (person.days.size() > kOwnDaysMax) return PersonError::TooManyDays;
        for (const MonthDay& d : person.days) {
            if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(kLeapYear, d.month) ||
                (d.month == 2 && d.day == 29)) {
                return PersonError::BadDay;
            }
        }
    }
    if (person.days.empty() && !person.birthday) return PersonError::NoDay;
    return std::nullopt;
}

std::string_view PersonErrorText(PersonError error) {
    switch (error) {
        case PersonError::NoName: return "Írja be az ismerős nevét, vagy válassza ki a névsorból!";
        case PersonError::NoFormOfAddress: return "Írja be, hogyan szólítja az ismerősét!";
        case PersonError::TooLong: return "A megszólítás legfeljebb 500 karakter lehet.";
        case PersonError::NoDay: return "Jelöljön meg legalább egy névnapot, vagy adja meg a születésnapját!";
        case PersonError::Full: return "Legfeljebb 200 ismerőst jegyezhet fel.";
        case PersonError::AlreadyListed:
            return "Ez az ismerős már szerepel a listán ugyanezzel a névvel, megszólítással, napokkal és születésnappal.";
        case PersonError::NameTooLong: return "A név legfeljebb 50 karakter lehet.";
        case PersonError::TooManyDays: return "Egy névhez legfeljebb három névnapot adhat meg.";
        case PersonError::BadDay: return "A megadott névnap nincs a naptárban (február 29-én nincs névnap).";
        case PersonError::BadBirthday: return "A megadott születésnap nincs a naptárban, vagy még nem jött el.";
    }
    return {};
}

bool SamePerson(const Person& a, const Person& b) {
    return SameName(a.name, b.name) && a.formOfAddress == b.formOfAddress && Sorted(a.days) == Sorted(b.days) &&
           a.birthday == b.birthday;
}

People::People(std::vector<StoredPerson> stored) : read_(std::move(stored)) {
    for (const StoredPerson& s : read_) {
        people_.push_back(s.person);
        from_.push_back(s.valueName);
    }
}

namespace {

// The name in its kept spelling, the days once each in calendar order.
Person Tidied(Person person) {
    person.name = KeptName(person.name);
    std::sort(person.days.begin(), person.days.end());
    person.days.erase(std::unique(person.days.begin(), person.days.end()), person.days.end());
    return person;
}

}  // namespace

std::optional<PersonError> People::Add(Person person) {
    if (people_.size() >= kPeopleMax) return PersonError::Full;
    person = Tidied(std::move(person));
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
    person = Tidied(std::move(person));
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

bool BirthdayOn(const Person& person, const DateTime& date) {
    if (!person.birthday) return false;
    const Birthday& b = *person.birthday;
    if (b.month == date.month && b.day == date.day) return true;
    // Born on 29 February: in a common year the day before it is the birthday.
    return b.month == 2 && b.day == 29 && date.month == 2 && date.day == 28 && !IsLeapYear(date.year);
}

std::optional<DateTime> NextBirthday(const Person& person, const DateTime& today) {
    if (!person.birthday) return std::nullopt;
    const DateTime start{today.year, today.month, today.day};
    for (int k = 0; k <= 366; ++k) {
        const DateTime date = AddDays(start, k);
        if (BirthdayOn(person, date)) return date;
    }
    return std::nullopt;
}

int AgeOn(const Person& person, const DateTime& date) {
    if (!person.birthday || person.birthday->year == 0 || person.birthday->year >= date.year) return 0;
    return date.year - person.birthday->year;
}

std::optional<NextDay> NextDayOf(const Person& person, const DateTime& today) {
    const auto nameDay = NextNameDay(person, today);
    const auto birthday = NextBirthday(person, today);
    if (!nameDay && !birthday) return std::nullopt;
    if (!birthday) return NextDay{*nameDay, DayKind::NameDay};
    if (!nameDay) return NextDay{*birthday, DayKind::Birthday};
    auto key = [](const DateTime& d) { return DaysFromCivil(d.year, d.month, d.day); };
    if (key(*nameDay) == key(*birthday)) return NextDay{*nameDay, DayKind::Both};
    return key(*nameDay) < key(*birthday) ? NextDay{*nameDay, DayKind::NameDay} : NextDay{*birthday, DayKind::Birthday};
}

std::vector<std::size_t> OrderByNextDay(const std::vector<Person>& people, const DateTime& today) {
    std::vector<std::size_t> order(people.size());
    std::vector<std::int64_t> days(people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        order[i] = i;
        const auto next = NextDayOf(people[i], today);
        days[i] = next ? DaysFromCivil(next->date.year, next->date.month, next->date.day)
                       : std::numeric_limits<std::int64_t>::max();
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (days[a] != days[b]) return days[a] < days[b];
        return people[a].formOfAddress < people[b].formOfAddress;
    });
    return order;
}

bool AnyoneOn(const std::vector<Person>& people, const DateTime& date) {
    return std::any_of(people.begin(), people.end(),
                       [&](const Person& p) { return Keeps(p, date) || BirthdayOn(p, date); });
}

std::string BalloonLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                         std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

std::string TipLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                      std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

namespace {

std::string DaysText(const std::vector<MonthDay>& days) {
    std::string text;
    for (const MonthDay& d : days) {
        if (!text.empty()) text += ',';
        text += std::to_string(d.month * 100 + d.day);
    }
    return text;
}

bool AllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// "MMDD" or "YYYYMMDD".
std::optional<Birthday> BirthdayFromText(std::string_view text) {
    if ((text.size() != 4 && text.size() != 8) || !AllDigits(text)) return std::nullopt;
    const int code = std::stoi(std::string(text));
    return Birthday{code / 100 % 100, code % 100, text.size() == 8 ? code / 10000 : 0};
}

}  // namespace

std::string PersonValue(const Person& person) {
    const std::string fields = PercentEncode(person.name, NeedsEscape) + "|" +
                               PercentEncode(person.formOfAddress, NeedsEscape) + "|" + DaysText(person.days);
    // The forms earlier releases read where they hold the whole person.
    if (!person.birthday && !DaysOfName(person.name).empty()) {
        return (person.identity.empty() ? "1|" : "2|" + person.identity + "|") + fields;
    }
    std::string birthday;
    if (person.birthday) {
        const Birthday& b = *person.birthday;
        birthday = (b.year != 0 ? ZeroPadded(static_cast<std::uint64_t>(b.year), 4) : "") +
                   ZeroPadded(static_cast<std::uint64_t>(b.month), 2) + ZeroPadded(static_cast<std::uint64_t>(b.day), 2);
    }
    return "3|" + person.identity + "|" + fields + "|" + birthday;
}

std::optional<Person> PersonFromValue(std::string_view value) {
    std::string_view id;
    std::size_t fieldCount = 3;
    const std::string_view form = value.substr(0, 2);
    if (form == "2|" || form == "3|") {
        value.remove_prefix(2);
        const std::size_t bar = value.find('|');
        if (bar == std::string_view::npos) return std::nullopt;
        id = value.substr(0, bar);
        // The third form may be written before the person has an identity.
        if (!GoodIdentity(id) && !(form == "3|" && id.empty())) return std::nullopt;
        value.remove_prefix(bar + 1);
        if (form == "3|") fieldCount = 4;
    } else if (form == "1|") {  // kept: the form earlier releases wrote, read as it is
        value.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t bar = value.find('|');
        if ((bar == std::string_view::npos) != (i + 1 == fieldCount)) return std::nullopt;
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
        if (one.size() < 3 || one.size() > 4 || !AllDigits(one)) return std::nullopt;
        const int code = std::stoi(std::string(one));
        person.days.push_back({code / 100, code % 100});
        if (comma == std::string_view::npos) break;
        days.remove_prefix(comma + 1);
        if (days.empty()) return std::nullopt;
    }
    if (fieldCount == 4 && !fields[3].empty()) {
        person.birthday = BirthdayFromText(fields[3]);
        if (!person.birthday) return std::nullopt;
    }
    // The earlier forms hold only names of the register.
    if (fieldCount == 3 && DaysOfName(person.name).empty()) return std::nullopt;
    if (CheckPerson(person)) return std::nullopt;
    return person;
}

}  // namespace kurdop::people
