/*
 * Checks a person's entries, keeps the list being edited, and works out when each person's name
 * days and birthdays fall. Add and Change tidy a person, then guard it with CheckPerson and
 * SamePerson. people_ holds the edited people and from_, at the same positions, the value name
 * each was read from, so AsEdited can pair them with the records in read_. Dates are compared
 * across years by their DaysFromCivil numbers.
 */
#include "people/People.h"

#include <algorithm>
#include <limits>

#include "base/Utf16.h"

namespace kurdop::people {
namespace {

// Lets a birthday without a year, or a day of the user's own, be checked against a month length
// that includes 29 February.
constexpr int kLeapYear = 2024;  // a leap year: its days are every day the table has

// Lengths are counted in UTF-16 units, so a character outside the Basic Multilingual Plane counts
// as two against the limits.
std::size_t Units(std::string_view text) { return ToUtf16(text).size(); }

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::vector<MonthDay> Sorted(std::vector<MonthDay> days) {
    std::sort(days.begin(), days.end());
    return days;
}

// A year of 0 means unknown, and the day is then checked against the leap year, so 29 February
// passes without a year but fails with 2023.
bool GoodDayOfBirth(const Birthday& b) {
    if (b.month < 1 || b.month > 12 || b.day < 1) return false;
    if (b.year != 0 && (b.year < kBirthYearMin || b.year > 9999)) return false;
    return b.day <= DaysInMonth(b.year != 0 ? b.year : kLeapYear, b.month);
}

}  // namespace

std::optional<Lead> LeadOfDays(int days) {
    for (const LeadText& t : kLeadTexts) {
        if (LeadDays(t.lead) == days) return t.lead;
    }
    return std::nullopt;
}

const LeadText& TextsOf(Lead lead) {
    for (const LeadText& t : kLeadTexts) {
        if (t.lead == lead) return t;
    }
    return kLeadTexts[1];  // not reached: every lead has its texts
}

// Needs exactly one @ with at least one byte before and after it, a size within kEmailMax, and no
// control character or blank: "a@b" passes, while "@b", "a@" and "a@b@c" fail.
bool GoodEmail(std::string_view email) {
    if (email.size() > kEmailMax) return false;
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == email.size() || email.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    // Blanks of any kind: ASCII ones, and the no-break and other spaces of Unicode as UTF-8
    // (U+00A0, U+2000..U+200B, U+202F, U+205F, U+3000, U+FEFF).
    if (HasControlCharacter(email) || email.find(' ') != std::string_view::npos) return false;
    for (const std::string_view blank : {"\xC2\xA0", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
                                         "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
                                         "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\x8B", "\xE2\x80\xAF", "\xE2\x81\x9F",
                                         "\xE3\x80\x80", "\xEF\xBB\xBF", "\xC2\x85"}) {
        if (email.find(blank) != std::string_view::npos) return false;
    }
    return true;
}

// A known year must not put the birthday after today; a birthday dated today passes, as the day
// numbers compare with <=.
bool GoodBirthday(const Birthday& birthday, const DateTime& today) {
    if (!GoodDayOfBirth(birthday)) return false;
    if (birthday.year == 0) return true;
    return DaysFromCivil(birthday.year, birthday.month, birthday.day) <= DaysFromCivil(today.year, today.month, today.day);
}

// Checks run in this order and the first failure is returned, so a blank name with a bad email
// reports only NoName. Blank here means spaces and tabs only.
std::optional<PersonError> CheckPerson(const Person& person) {
    if (person.name.find_first_not_of(" \t") == std::string::npos || HasControlCharacter(person.name)) return PersonError::NoName;
    if (person.formOfAddress.find_first_not_of(" \t") == std::string::npos) return PersonError::NoFormOfAddress;
    if (Units(person.formOfAddress) > kFormOfAddressMax) return PersonError::TooLong;
    if (person.birthday && !GoodDayOfBirth(*person.birthday)) return PersonError::BadBirthday;
    const std::vector<MonthDay> all = DaysOfName(person.name);
    // A register name may take any of its own days, with no length or count limit; an own name is
    // capped, and its days must exist in a leap year, 29 February excepted.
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
    // Checked after the days themselves, so an empty day list passes with a birthday, and a name
    // may be kept for its birthday alone.
    if (person.days.empty() && !person.birthday) return PersonError::NoDay;
    if (!person.email.empty() && !GoodEmail(person.email)) return PersonError::BadEmail;
    return std::nullopt;
}

std::string_view PersonErrorText(PersonError error) {
    switch (error) {
        case PersonError::NoName: return "Írja be az ismerős nevét, vagy válassza ki a névnaptárból!";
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
        case PersonError::BadEmail:
            return "Az e-mail-cím nem jó: egyetlen @ legyen benne, előtte és utána is valami, szóköz nélkül.";
    }
    return {};
}

// The name ignores letter case and the form of address only the blanks around it. Days compare
// sorted, so their order does not count but a repeated day does.
bool SamePerson(const Person& a, const Person& b) {
    return SameName(a.name, b.name) && WithoutBlanksAround(a.formOfAddress) == WithoutBlanksAround(b.formOfAddress) &&
           Sorted(a.days) == Sorted(b.days) && a.birthday == b.birthday;
}

// read_ keeps the records as read; people_ and from_ start as their people and value names,
// position for position.
People::People(std::vector<StoredPerson> stored) : read_(std::move(stored)) {
    for (const StoredPerson& s : read_) {
        people_.push_back(s.person);
        from_.push_back(s.valueName);
    }
}

namespace {

// The name in its kept spelling, the days once each in calendar order.
Person Tidied(Person person) {
    // KeptName gives the register's spelling or a first capital, so "ágnes" becomes "Ágnes" before
    // the checks and the duplicate test.
    person.name = KeptName(person.name);
    std::sort(person.days.begin(), person.days.end());
    // Sorting first lets unique drop every repeat: {5 March, 2 January, 5 March} becomes {2
    // January, 5 March}.
    person.days.erase(std::unique(person.days.begin(), person.days.end()), person.days.end());
    return person;
}

}  // namespace

std::optional<PersonError> People::Add(Person person) {
    // Capacity is tested first, so a full list reports Full even for a person that would fail
    // CheckPerson.
    if (people_.size() >= kPeopleMax) return PersonError::Full;
    person = Tidied(std::move(person));
    if (const auto error = CheckPerson(person)) return error;
    for (const Person& p : people_) {
        if (SamePerson(p, person)) return PersonError::AlreadyListed;
    }
    std::sort(person.days.begin(), person.days.end());
    person.identity.clear();  // made when the person is first stored
    people_.push_back(std::move(person));
    // An empty value name marks a person not read from storage; AsEdited gives it an empty value.
    from_.emplace_back();
    return std::nullopt;
}

std::optional<PersonError> People::Change(std::size_t index, Person person) {
    // An index past the end is reported as NoName.
    if (index >= people_.size()) return PersonError::NoName;
    person = Tidied(std::move(person));
    if (const auto error = CheckPerson(person)) return error;
    // The person's own position is skipped, so saving it unchanged is no duplicate.
    for (std::size_t i = 0; i < people_.size(); ++i) {
        if (i != index && SamePerson(people_[i], person)) return PersonError::AlreadyListed;
    }
    std::sort(person.days.begin(), person.days.end());
    // The identity is carried over, so EventIdentities keeps giving this person's events the same
    // name.
    person.identity = people_[index].identity;
    // Caps Lock on, or a first letter typed small, changes nothing of what is kept.
    if (SameName(person.name, people_[index].name)) person.name = people_[index].name;
    people_[index] = std::move(person);
    return std::nullopt;
}

// Indexes out of range are ignored; both vectors lose the same position, so from_ stays aligned
// with people_.
void People::Remove(std::size_t index) {
    if (index >= people_.size()) return;
    people_.erase(people_.begin() + static_cast<std::ptrdiff_t>(index));
    from_.erase(from_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Takes the first read record whose value name equals from_[i] and keeps its value; a person added
// since has no value name and gets an empty value.
std::vector<StoredPerson> People::AsEdited() const {
    std::vector<StoredPerson> list;
    for (std::size_t i = 0; i < people_.size(); ++i) {
        const auto read = std::find_if(read_.begin(), read_.end(),
                                       [&](const StoredPerson& r) { return r.valueName == from_[i]; });
        list.push_back({from_[i], read != read_.end() && !from_[i].empty() ? read->value : std::string(), people_[i]});
    }
    return list;
}

namespace {

std::int64_t DayNumber(int year, int month, int day) { return DaysFromCivil(year, month, day); }

// The day's date in the year, or nothing where the year has no such day (29 February).
std::optional<DateTime> InYear(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return DateTime{year, month, day};
}

// The birthday's date in the year: 29 February is the 28th in a common year.
std::optional<DateTime> BirthdayIn(const Birthday& b, int year) {
    if (b.month == 2 && b.day == 29 && !IsLeapYear(year)) return DateTime{year, 2, 28};
    return InYear(year, b.month, b.day);
}

}  // namespace

bool NameDayOn(const Person& person, const DateTime& date) {
    return std::find(person.days.begin(), person.days.end(), MonthDay{date.month, date.day}) != person.days.end();
}

// For each day, the first year from today's on that has the date and is not yet past is taken, and
// the earliest over all days wins; seen on 1 March 2025, 29 February gives 2028.
std::optional<DateTime> NextNameDay(const Person& person, const DateTime& today) {
    const std::int64_t from = DayNumber(today.year, today.month, today.day);
    std::optional<DateTime> next;
    for (const MonthDay& d : person.days) {
        // This year's, else the next year that has the day.
        for (int year = today.year; year <= today.year + 8; ++year) {
            const auto date = InYear(year, d.month, d.day);
            if (!date || DayNumber(date->year, date->month, date->day) < from) continue;
            if (!next || DayNumber(date->year, date->month, date->day) < DayNumber(next->year, next->month, next->day)) {
                next = date;
            }
            break;
        }
    }
    return next;
}

bool BirthdayOn(const Person& person, const DateTime& date) {
    if (!person.birthday) return false;
    const auto day = BirthdayIn(*person.birthday, date.year);
    return day && day->month == date.month && day->day == date.day;
}

// Two years suffice because BirthdayIn gives 29 February a date in every year: on 10 March 2025, a
// 5 March birthday gives 5 March 2026.
std::optional<DateTime> NextBirthday(const Person& person, const DateTime& today) {
    if (!person.birthday) return std::nullopt;
    const std::int64_t from = DayNumber(today.year, today.month, today.day);
    for (int year = today.year; year <= today.year + 1; ++year) {
        const auto date = BirthdayIn(*person.birthday, year);
        if (date && DayNumber(date->year, date->month, date->day) >= from) return date;
    }
    return std::nullopt;
}

// Only the years are subtracted: on any day of 2025, someone born in 1985 is 40, the age reached
// that year. An unknown year or a date not after the birth year gives 0.
int AgeOn(const Person& person, const DateTime& date) {
    if (!person.birthday || person.birthday->year == 0 || person.birthday->year >= date.year) return 0;
    return date.year - person.birthday->year;
}

// Takes the nearer of the next name day and the next birthday; when both fall on the same date,
// the kind is Both.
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

}  // namespace kurdop::people
