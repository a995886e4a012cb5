#include "dialogs/PersonFields.h"

#include <algorithm>

#include "base/Utf16.h"
#include "dialogs/PeopleDialog.h"

using namespace kurdop::people;

namespace kurdop::dialogs {
namespace {

bool Kept(const std::vector<MonthDay>& days, const MonthDay& d) {
    return std::find(days.begin(), days.end(), d) != days.end();
}

// The register name whose days the list shows for the typed name; empty where it shows none.
std::string ListedName(const TypedName& read, const Person* chosen) {
    if (read.kind == NameKind::Register) return read.name;
    // The chosen person's own register name, its accents left out: the person as kept, not a
    // new name to ask about.
    if (read.kind == NameKind::WithoutAccents && chosen && SameName(chosen->name, read.registerName)) {
        return read.registerName;
    }
    return {};
}

// Whether a name is the chosen person's: the same letter case aside, or the register's spelling of
// a person kept under that name without its accents ("László" for one kept as "Laszlo").
bool ChosensName(std::string_view name, const Person& chosen) {
    if (SameName(name, chosen.name)) return true;
    const TypedName kept = ReadTypedName(chosen.name);
    return kept.kind == NameKind::WithoutAccents && SameName(name, kept.registerName);
}

}  // namespace

PersonFields FieldsOf(const Person& person) {
    PersonFields fields = WithName(PersonFields{}, person.name, &person);
    fields.formOfAddress = ToUtf16(person.formOfAddress);
    if (fields.own) {
        for (std::size_t row = 0; row < fields.ownDays.size() && row < person.days.size(); ++row) {
            fields.ownDays[row] = {person.days[row].month, person.days[row].day};
        }
    }
    if (person.birthday) {
        fields.birthday = {person.birthday->month, person.birthday->day};
        if (person.birthday->year > 0) fields.birthYear = ToUtf16(std::to_string(person.birthday->year));
    }
    fields.lead = person.lead;
    fields.email = ToUtf16(person.email);
    return fields;
}

PersonFields WithName(PersonFields fields, std::string_view typed, const Person* chosen) {
    fields.name = std::string(typed);
    const TypedName read = ReadTypedName(typed);
    std::string listed = ListedName(read, chosen);
    fields.own = read.kind != NameKind::None && listed.empty();
    if (listed == fields.listedName) return fields;
    fields.listedName = std::move(listed);
    fields.listed = DaysOfName(fields.listedName);
    fields.ticked.assign(fields.listed.size(), true);
    if (!chosen || fields.listedName.empty() || !ChosensName(fields.listedName, *chosen)) return fields;
    // The person's days as kept; a person kept under a spelling of the user's own whose days are
    // none of the register name's gets all of them, as a new name would.
    const bool keepsAny = std::any_of(fields.listed.begin(), fields.listed.end(),
                                      [&](const MonthDay& d) { return Kept(chosen->days, d); });
    if (keepsAny || SameName(chosen->name, fields.listedName)) {
        for (std::size_t i = 0; i < fields.listed.size(); ++i) fields.ticked[i] = Kept(chosen->days, fields.listed[i]);
    }
    return fields;
}

Person PersonOf(const PersonFields& fields) {
    Person person;
    if (!fields.listedName.empty()) {
        person.name = fields.listedName;
        for (std::size_t i = 0; i < fields.listed.size() && i < fields.ticked.size(); ++i) {
            if (fields.ticked[i]) person.days.push_back(fields.listed[i]);
        }
    } else {
        person.name = KeptName(fields.name);
        if (fields.own) {
            for (const ChosenDay& d : fields.ownDays) {
                if (d.month != 0 || d.day != 0) person.days.push_back({d.month, d.day});
            }
        }
    }
    person.formOfAddress = ToUtf8(Utf16Prefix(fields.formOfAddress, kFormOfAddressMax));
    person.birthday = TypedBirthday(fields.birthday.month, fields.birthday.day, fields.birthYear);
    person.lead = fields.lead;
    // Blanks around an address are no part of it (a copied address often brings one along).
    const std::size_t first = fields.email.find_first_not_of(u" \t");
    if (first != std::u16string::npos) {
        const std::size_t last = fields.email.find_last_not_of(u" \t");
        person.email = ToUtf8(fields.email.substr(first, last - first + 1));
    }
    return person;
}

bool AsksAccents(const PersonFields& fields, const Person* chosen, std::string_view declined) {
    if (!fields.listedName.empty()) return false;
    const TypedName read = ReadTypedName(fields.name);
    if (read.kind != NameKind::WithoutAccents) return false;
    if (chosen && SameName(chosen->name, read.name)) return false;
    return read.name != declined;
}

SaveWay WayOfSaving(const Person& fields, const Person* chosen) {
    if (!chosen) return SaveWay::Add;
    const std::string name = KeptName(fields.name);
    if (name.empty() || ChosensName(name, *chosen)) return SaveWay::Change;
    return SaveWay::AskChangeOrAdd;
}

std::optional<PersonError> SaveFields(People& people, Person person, std::optional<std::size_t> change,
                                      const DateTime& today) {
    if (person.birthday && !GoodBirthday(*person.birthday, today)) return PersonError::BadBirthday;
    return change ? people.Change(*change, std::move(person)) : people.Add(std::move(person));
}

std::optional<std::size_t> FindAgain(const std::vector<Person>& people, const Person& was) {
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Person& p = people[i];
        if (was.identity.empty() ? p == was : p.identity == was.identity) return i;
    }
    return std::nullopt;
}

}  // namespace kurdop::dialogs
