#pragma once
// The person's fields of "Ismerőseim" as the user leaves them, and what the dialog makes of them:
// which days the name shows and how they are ticked, the person the fields hold, and the
// questions a save may need (the register's spelling, this person or a new one). The Win32 half
// only copies the controls into PersonFields and back.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "people/People.h"

namespace kurdop::dialogs {

// A month and day pair of boxes as chosen: 0 for "—".
struct ChosenDay {
    int month = 0;
    int day = 0;
    friend bool operator==(const ChosenDay&, const ChosenDay&) = default;
};

struct PersonFields {
    std::string name;              // the name field as typed (UTF-8)
    std::u16string formOfAddress;  // as typed
    // The register's name whose days the list shows, in the register's spelling (empty: none),
    // its days and which of them are ticked.
    std::string listedName;
    std::vector<people::MonthDay> listed;
    std::vector<bool> ticked;
    bool own = false;  // the name is outside the register: the own rows show instead of the list
    std::array<ChosenDay, people::kOwnDaysMax> ownDays{};
    ChosenDay birthday;
    std::u16string birthYear;
    people::Lead lead = people::kDefaultLead;  // "Emlékeztető"
    std::u16string email;  // "E-mail:" as typed
    friend bool operator==(const PersonFields&, const PersonFields&) = default;
};

// The fields showing a person chosen from the list.
PersonFields FieldsOf(const people::Person& person);

// The fields after the name field came to hold `typed`. The list shows the days of the register
// name the typed one is (blanks around it and letter case aside), or of the chosen person's own
// register name typed without its accents; a name of the user's own shows the own rows instead.
// While the name read stays the same, the ticks stay as they were; a name that becomes the chosen
// person's (also the register's spelling of a person kept under the name without its accents)
// ticks the days the person keeps; any other register name ticks all its days. The own rows keep
// what is chosen in them.
PersonFields WithName(PersonFields fields, std::string_view typed, const people::Person* chosen);

// The person the fields hold: the name as it is kept (the register's spelling, the list's ticked
// days) or a name of the user's own with the days of its rows (a row half chosen is kept, to be
// refused rather than dropped), the form of address cut to its limit without splitting a
// character, the birthday as typed (TypedBirthday), and the e-mail address without the blanks
// around it.
people::Person PersonOf(const PersonFields& fields);

// Whether the save asks to take the register's spelling of a name typed without its accents:
// not for a chosen person already kept under the typed spelling (letter case aside), nor after
// the user declined the offer for it (`declined`: the name as it would be kept).
bool AsksAccents(const PersonFields& fields, const people::Person* chosen, std::string_view declined);

// What saving the fields does with a person chosen from the list (nullptr: none). A chosen
// person whose name was changed to another name is asked about: the user may mean someone new.
// The same name in another letter case, and the register's spelling typed over a person kept
// under the name without its accents ("László" over "Laszlo"), are the person, changed.
enum class SaveWay { Add, Change, AskChangeOrAdd };
SaveWay WayOfSaving(const people::Person& fields, const people::Person* chosen);

// The fields' person added to the list, or put in place of the person at `change`; the reason
// when the list refuses it (a birthday still to come, or not of the calendar, included).
std::optional<people::PersonError> SaveFields(people::People& people, people::Person person,
                                              std::optional<std::size_t> change, const DateTime& today);

// Where the person chosen before the list was read again stands in it now: by its identity, or
// (a person without one) as it was in every field. Nothing when another copy changed or removed it.
std::optional<std::size_t> FindAgain(const std::vector<people::Person>& people, const people::Person& was);

}  // namespace kurdop::dialogs
