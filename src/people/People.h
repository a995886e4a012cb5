#pragma once
// The user's own people: whose name day to remember, by a name of the register and the words the
// user calls them by, on the days of that name the person keeps. Their next name days, the line
// the day balloon and the tip get for them, and how each is kept in the settings store.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"

namespace kurdop::people {

struct MonthDay {
    int month;
    int day;
    friend bool operator==(const MonthDay&, const MonthDay&) = default;
    friend auto operator<=>(const MonthDay&, const MonthDay&) = default;
};

// The days of the year whose names text holds the name, in calendar order (none for a name the
// table does not have).
std::vector<MonthDay> DaysOfName(std::string_view name);

struct Person {
    std::string name;              // a name of the register ("Katalin")
    std::string formOfAddress;          // how the user calls the person ("Kati néni")
    std::vector<MonthDay> days;  // the days of the name the person keeps
    // Who the person is, whatever the user changes: made once when the person is first saved
    // and kept in the stored value ever after, so that the calendar's events of the person keep
    // their identity. Empty for a person stored by an older release and not changed since.
    std::string identity = {};
    friend bool operator==(const Person&, const Person&) = default;
};

// The same person as far as the user can tell: the same name, form of address and days.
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

// Why a person cannot be added or changed; nothing when they can.
enum class PersonError { NoName, NoFormOfAddress, TooLong, NoDay, Full, AlreadyListed };
std::optional<PersonError> CheckPerson(const Person& person);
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
    // one keeps its identity.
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

// A person's next name day from today on (today included): the date, or nothing for a person
// without days. 29 February has no names, so it never is one.
std::optional<DateTime> NextNameDay(const Person& person, const DateTime& today);

// The people's positions, soonest name day first (then by the words the user calls them by).
std::vector<std::size_t> OrderByNextNameDay(const std::vector<Person>& people, const DateTime& today);

// The day balloon's lines for the people whose name day is today ("Ma Feri névnapja van
// (Ferenc)!") and tomorrow ("Holnap Kati néni névnapja lesz (Katalin)!"), several joined with
// commas, each line after a CR LF, all within the limit of UTF-16 units that the text before
// them (usedUnits, never cut) leaves. Where the whole lines do not fit, the forms of address are
// shortened first ("Kati néni, a szo… (Katalin)"; the register name always stays), then people
// are left out from the end ("… és még 2"), but a day keeps at least its first person, and each
// day gets its share of the room; a line is left out only where not even that fits.
std::string BalloonLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                         std::size_t limitUnits);

// The same lines for the tip, within its own limit.
std::string TipLines(const std::vector<Person>& people, const DateTime& today, std::size_t usedUnits,
                      std::size_t limitUnits);

// How a person is kept in one text value of the settings store, and read back: any text the user
// types comes back exactly. A damaged or unknown value reads as nothing. A person with an
// identity is written in the second form ("2|identity|name|address|days"), one without in the
// first ("1|name|address|days"), which earlier releases wrote; both are read.
std::string PersonValue(const Person& person);
std::optional<Person> PersonFromValue(std::string_view value);

}  // namespace kurdop::people
