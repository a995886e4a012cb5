#pragma once
// How the user's people are kept in the settings store, one value each ("Ismeros001" …), when
// several running copies of the program read and write the same values. A save changes only what
// this copy changed, applied to what the store holds at the moment of saving, so that a person
// another copy saved meanwhile, a value this copy could not read and a value past the list's
// limit are never lost; and each change is one value written or deleted, so that a save ended
// halfway loses at most the person being saved.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "people/People.h"

namespace kurdop::people {

inline constexpr std::string_view kPersonValuePrefix = "Ismeros";

// A value of the store as listed: its name and its text (nothing for a value that is no text).
using StoredValue = std::pair<std::string, std::optional<std::string>>;

// The people the values hold, every one of them (the list's limit hides none), in the order of
// the values' numbers; values that are damaged, unknown or not the people's are left out. Value
// names are told apart without letter case, as the registry does.
std::vector<StoredPerson> PeopleFromValues(const std::vector<StoredValue>& values);
// The same, where `before` holds the people of an earlier reading: a value that still has the
// name and text it had then gives the person read then, without reading the text again (the
// register's checks of every name are most of a reading's work).
std::vector<StoredPerson> PeopleFromValues(const std::vector<StoredValue>& values, const std::vector<StoredPerson>& before);

// One value written (its text) or deleted (nothing).
struct ValueChange {
    std::string valueName;
    std::optional<std::string> value;
    friend bool operator==(const ValueChange&, const ValueChange&) = default;
};

struct SavePlan {
    std::vector<ValueChange> changes;
    std::size_t refused = 0;  // new people not written: the store holds the most it may
};

// What a save writes and deletes. `olvasott` is what this copy read, `lista` its list now (each
// person with the value it was read from; a new one with none), `most` the store's values now.
// - A person removed from the list deletes its own value, if the value still holds what was read
//   (another copy's later change of that person stays).
// - A changed person overwrites its value in place, unless the value now holds another person
//   (another copy removed ours and stored someone else under that number): then, and for a new
//   person, the lowest number that no value uses now is taken, while the store holds fewer than
//   200 people.
// - A new person that the store holds already is not written again: the same person (name,
//   address, days, birthday) as one this copy read or wrote, or one another copy stored meanwhile
//   with the same name (letter case aside), address (blanks around it aside) and a birthday that
//   does not differ, whatever its days (two copies importing one file, each user choosing days).
// - A person that was not changed is not written: a value of the first form stays as it is.
// - Nothing else is touched.
// A new person gets an identity from `newIdentity`; a person of the first form (none yet) gets
// the name its calendar events already carry (EventIdentity.h), so that they keep it.
SavePlan PlanSave(const std::vector<StoredPerson>& read, const std::vector<StoredPerson>& list,
                  const std::vector<StoredValue>& now, const std::function<std::string()>& newIdentity);

// An identity for a new person: 32 lower-case hexadecimal digits from the moment (in any unit
// that grows), a counter of this process and random bits, so that two made at the same moment,
// in one process or in two, differ.
std::string MakeIdentity(std::uint64_t moment, std::uint32_t counter, std::uint64_t randomBits);

// What a save of the people list came to.
struct PeopleSaveResult {
    bool allWritten = true;  // every change reached the store
    bool full = false;   // a new person was not stored: the store already holds the most it may
    std::vector<StoredPerson> stored;  // what the store holds after the save
};

}  // namespace kurdop::people
