#pragma once
// The user's own people: whose name day and birthday to remember, by their given name and the
// words the user calls them by. A name of the register keeps the days the table gives it (those
// the person keeps); any other name keeps the days the user chose for it. What may be kept, the
// list the user edits, and each person's next days. (Their lines are PeopleLines.h, their stored
// value PersonValue.h.)

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "people/Names.h"

namespace kurdop::people {

// A birthday: the month and day, and the year where the user knows it (0 where not).
struct Birthday {
    int month;
    int day;
    int year = 0;
    friend bool operator==(const Birthday&, const Birthday&) = default;
};

// How early the user wants to hear of a person's day, for the name days and the birthday alike:
// on the day only, the day before too (the default, and all that earlier releases knew), a week
// or two weeks before too. The value is the number of days.
enum class Lead : std::uint8_t { OnTheDay = 0, DayBefore = 1, Week = 7, TwoWeeks = 14 };
inline constexpr Lead kDefaultLead = Lead::DayBefore;
inline constexpr int kLongestLead = 14;
constexpr int LeadDays(Lead lead) { return static_cast<int>(lead); }
// The lead of that many days, or nothing where there is none.
std::optional<Lead> LeadOfDays(int days);

// The leads as the user chooses them ("egy héttel előtte is") and as the list shows them in short
// ("1 héttel előtte"), in the order they are offered.
struct LeadText {
    Lead lead;
    std::string_view choice;
    std::string_view shortForm;
};
inline constexpr LeadText kLeadTexts[] = {
    {Lead::OnTheDay, "a napján", "csak a napján"},
    {Lead::DayBefore, "előtte való nap is", "1 nappal előtte"},
    {Lead::Week, "egy héttel előtte is", "1 héttel előtte"},
    {Lead::TwoWeeks, "két héttel előtte is", "2 héttel előtte"},
};
const LeadText& TextsOf(Lead lead);

struct Person {
    std::string name;            // the given name ("Katalin", "Hanna"), as KeptName gives it
    std::string formOfAddress;   // how the user calls the person ("Kati néni")
    std::vector<MonthDay> days;  // the name days the person keeps (none where the user knows none)
    // Who the person is, whatever the user changes: made once when the person is first saved
    // and kept in the stored value ever after, so that the calendar's events of the person keep
    // their identity. Empty for a person stored by an older release and not changed since.
    std::string identity = {};
    std::optional<Birthday> birthday = {};
    Lead lead = kDefaultLead;
    std::string email = {};  // the person's e-mail address, empty where the user gave none
    friend bool operator==(const Person&, const Person&) = default;
};

inline constexpr std::size_t kEmailMax = 254;  // bytes: the longest address mail servers take

// Whether the text can be an e-mail address, checked loosely (one "@" with something on each side,
// no blank or control character, not too long): it is only kept and given to the mail program,
// which says more.
bool GoodEmail(std::string_view email);

// The same person as far as the user can tell: the same name, form of address (blanks around it
// aside: "Kati néni " is "Kati néni"), days and birthday. (The lead and the e-mail address tell
// nobody apart.)
bool SamePerson(const Person& a, const Person& b);

// A person as the settings store holds it: the name of its value ("Ismeros001"; empty for one
// not stored yet), the value's text as it was read, and the person.
struct StoredPerson {
    std::string valueName;
    std::string value;
    Person person;
    friend bool operator==(const StoredPerson&, const StoredPerson&) = default;
};

inline constexpr std::size_t kPeopleMax = 200;
inline constexpr std::size_t kFormOfAddressMax = 500;  // UTF-16 units
inline constexpr std::size_t kNameMax = 50;            // UTF-16 units, of a name outside the register
inline constexpr std::size_t kOwnDaysMax = 3;          // name days chosen for a name outside the register
inline constexpr int kBirthYearMin = 1850;

// Why a person cannot be added or changed; nothing when they can. A person keeps at least one
// name day or a birthday; a register name only days of that name, any other name at most three
// days of the year but 29 February (which has no names).
enum class PersonError {
    NoName, NoFormOfAddress, TooLong, NoDay, Full, AlreadyListed, NameTooLong, TooManyDays, BadDay, BadBirthday, BadEmail
};
std::optional<PersonError> CheckPerson(const Person& person);
// Whether a birthday is a day of the calendar (29 February only with no year or a leap year), its
// year, where known, from kBirthYearMin to today's.
bool GoodBirthday(const Birthday& birthday, const DateTime& today);
// The Hungarian message for the user.
std::string_view PersonErrorText(PersonError error);
// What the user is told when a change of the list did not reach the settings store.
inline constexpr std::string_view kSaveFailedText =
    "Az ismerős adatait nem sikerült elmenteni, mert a beállításokat nem lehet írni.\r\n"
    "A listában az látható, ami valóban el van mentve.";

// The list the user edits: the people as read from the store (all of them, even past the limit),
// each remembering the value it came from, with the user's changes on top.
class People {
public:
    People() = default;
    explicit People(std::vector<StoredPerson> stored);

    const std::vector<Person>& All() const { return people_; }
    // A new person is refused when the list is full or holds the same person already; a changed
    // one keeps its identity, and the spelling its name is kept in where the name given is the
    // same but for letter case ("RENATA" for a person kept as "Renata").
    std::optional<PersonError> Add(Person person);
    std::optional<PersonError> Change(std::size_t index, Person person);
    void Remove(std::size_t index);

    // What was read, and the list now with each person's value (empty for a new person).
    const std::vector<StoredPerson>& AsRead() const { return read_; }
    std::vector<StoredPerson> AsEdited() const;

private:
    std::vector<StoredPerson> read_;
    std::vector<Person> people_;
    std::vector<std::string> from_;  // the value each person of people_ was read from
};

// Whether the date is one of the person's name days.
bool NameDayOn(const Person& person, const DateTime& date);

// A person's next name day from today on (today included): the date, or nothing for a person
// without days. 29 February has no names, so it never is one.
std::optional<DateTime> NextNameDay(const Person& person, const DateTime& today);

// Whether the date is the person's birthday: its month and day, and 28 February of a common year
// for one born on 29 February.
bool BirthdayOn(const Person& person, const DateTime& date);
// The person's next birthday from today on (today included), or nothing for one without.
std::optional<DateTime> NextBirthday(const Person& person, const DateTime& today);
// The age the person reaches on the birthday in that date's year: 0 where the year is unknown
// or not before it.
int AgeOn(const Person& person, const DateTime& date);

// The person's next day to remember: the sooner of the next name day and the next birthday.
enum class DayKind { NameDay, Birthday, Both };
struct NextDay {
    DateTime date;
    DayKind kind;
    friend bool operator==(const NextDay&, const NextDay&) = default;
};
std::optional<NextDay> NextDayOf(const Person& person, const DateTime& today);
// (Which of them are due, given the person's lead: Due.h.)

}  // namespace kurdop::people
