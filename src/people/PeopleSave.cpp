#include "people/PeopleSave.h"

#include <algorithm>

#include "base/Digits.h"
#include "people/EventIdentity.h"
#include "people/PersonValue.h"

namespace kurdop::people {
namespace {

// A value's name as the registry tells names apart: without letter case.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

bool SameValueName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Folded(a) == Folded(b);
}

// The number of a value named "Person" (in any letter case) and digits; nothing for any other name.
std::optional<std::uint64_t> Number(std::string_view name) {
    if (Folded(name.substr(0, kPersonValuePrefix.size())) != Folded(kPersonValuePrefix)) return std::nullopt;
    const std::string_view digits = name.substr(kPersonValuePrefix.size());
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (const char c : digits) number = number * 10 + static_cast<std::uint64_t>(c - '0');
    return number;
}

std::string NameOf(std::uint64_t number) { return std::string(kPersonValuePrefix) + ZeroPadded(number, 3); }

// The lists are a few hundred entries at most: a plain search keeps the program small, where a
// map of strings would bring a tree's code of its own.
template <typename T, typename Name>
const T* Named(const std::vector<T>& list, std::string_view name, Name nameOf) {
    const auto at = std::find_if(list.begin(), list.end(), [&](const T& e) { return SameValueName(nameOf(e), name); });
    return at == list.end() ? nullptr : &*at;
}

const StoredValue* ValueNamed(const std::vector<StoredValue>& values, std::string_view name) {
    return Named(values, name, [](const StoredValue& v) -> const std::string& { return v.first; });
}

const StoredPerson* PersonNamed(const std::vector<StoredPerson>& people, std::string_view name) {
    return Named(people, name, [](const StoredPerson& p) -> const std::string& { return p.valueName; });
}

// Whether two copies that took in the same person at once (each from the same contact, say)
// stored one person: the same name and form of address, and birthdays that do not differ, whatever
// days each user chose. A person one copy read is compared exactly instead: the user may keep two
// people alike but for their days.
bool StoredByBoth(const Person& there, const Person& ours) {
    if (!SameName(there.name, ours.name)) return false;
    if (WithoutBlanksAround(there.formOfAddress) != WithoutBlanksAround(ours.formOfAddress)) return false;
    if (!there.birthday || !ours.birthday) return true;
    const Birthday& a = *there.birthday;
    const Birthday& b = *ours.birthday;
    return a.month == b.month && a.day == b.day && (a.year == 0 || b.year == 0 || a.year == b.year);
}

}  // namespace

std::vector<StoredPerson> PeopleFromValues(const std::vector<StoredValue>& values) { return PeopleFromValues(values, {}); }

std::vector<StoredPerson> PeopleFromValues(const std::vector<StoredValue>& values, const std::vector<StoredPerson>& before) {
    std::vector<StoredPerson> found;
    std::vector<std::uint64_t> numbers;
    std::size_t next = 0;  // the store lists its values in the same order each time: looked at first
    for (const auto& [name, text] : values) {
        const auto number = Number(name);
        if (!number || !text) continue;
        const StoredPerson* earlier = nullptr;
        for (std::size_t n = 0; n < before.size() && !earlier; ++n) {
            const StoredPerson& b = before[(next + n) % before.size()];
            if (b.valueName == name && b.value == *text) {
                earlier = &b;
                next = (next + n + 1) % before.size();
            }
        }
        if (earlier) {
            found.push_back(*earlier);
            numbers.push_back(*number);
        } else if (auto person = PersonFromValue(*text)) {
            found.push_back({name, *text, std::move(*person)});
            numbers.push_back(*number);
        }
    }
    // In the order of the numbers ("Ismeros7" and "Ismeros007" by their names); the order is
    // sorted as small indices, which keeps the program smaller than sorting the people.
    std::vector<std::size_t> order(found.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return numbers[a] != numbers[b] ? numbers[a] < numbers[b] : found[a].valueName < found[b].valueName;
    });
    std::vector<StoredPerson> people;
    people.reserve(found.size());
    for (const std::size_t i : order) people.push_back(std::move(found[i]));
    return people;
}

SavePlan PlanSave(const std::vector<StoredPerson>& read, const std::vector<StoredPerson>& list,
                  const std::vector<StoredValue>& now, const std::function<std::string()>& newIdentity) {
    std::size_t stored = PeopleFromValues(now).size();
    SavePlan out;
    // The names the calendar gives the events of the people as read, made once when needed.
    std::vector<std::string> eventIds;
    auto EventIdentityAsRead = [&](std::size_t index) {
        if (eventIds.empty()) {
            std::vector<Person> asRead;
            for (const StoredPerson& r : read) asRead.push_back(r.person);
            eventIds = EventIdentities(asRead);
        }
        return eventIds[index];
    };
    auto holdsRead = [&](const StoredPerson& r) {
        const StoredValue* at = ValueNamed(now, r.valueName);
        return at && at->second == r.value;
    };

    // Removed: only the value as this copy read it.
    for (const StoredPerson& r : read) {
        if (PersonNamed(list, r.valueName) || !holdsRead(r)) continue;
        out.changes.push_back({r.valueName, std::nullopt});
        --stored;
    }

    struct Fresh {
        Person person;
        bool added;  // new in this copy's list, not a changed one
    };
    std::vector<Fresh> fresh;  // new people, and changed ones whose number is taken by another
    for (const StoredPerson& e : list) {
        const StoredPerson* r = e.valueName.empty() ? nullptr : PersonNamed(read, e.valueName);
        if (!r) {
            fresh.push_back({e.person, true});
            continue;
        }
        if (e.person == r->person) continue;
        Person person = e.person;
        // A person stored by an earlier release gets the identity its calendar events already
        // carry, so that a calendar that imported them does not get them a second time.
        if (person.identity.empty()) person.identity = EventIdentityAsRead(static_cast<std::size_t>(r - read.data()));
        const StoredValue* at = ValueNamed(now, e.valueName);
        bool inPlace = !at || at->second == r->value;
        if (!inPlace && at->second) {
            // The same person changed by another copy is still ours to change.
            const auto there = PersonFromValue(*at->second);
            inPlace = there && !there->identity.empty() && there->identity == r->person.identity;
        }
        if (!inPlace) {
            fresh.push_back({std::move(person), false});
            continue;
        }
        if (!at || !at->second || !PersonFromValue(*at->second)) ++stored;
        out.changes.push_back({e.valueName, PersonValue(person)});
    }

    // The people the store holds once the removals and changes above are written, each marked
    // where another copy stored it after this one read: a new person is not stored twice.
    std::vector<StoredValue> after = now;
    for (const ValueChange& v : out.changes) {
        auto at = std::find_if(after.begin(), after.end(), [&](const StoredValue& e) { return SameValueName(e.first, v.valueName); });
        if (at != after.end()) at->second = v.value;
        else after.push_back({v.valueName, v.value});
    }
    struct Held {
        Person person;
        bool meanwhile;  // stored by another copy since this one read
    };
    std::vector<Held> there;
    for (const StoredPerson& t : PeopleFromValues(after)) {
        const StoredPerson* r = PersonNamed(read, t.valueName);
        const bool written = std::any_of(out.changes.begin(), out.changes.end(),
                                         [&](const ValueChange& v) { return SameValueName(v.valueName, t.valueName); });
        there.push_back({t.person, !written && !(r && r->value == t.value)});
    }

    auto taken = [&](const std::string& name) {
        return ValueNamed(now, name) ||
               std::any_of(out.changes.begin(), out.changes.end(), [&](const ValueChange& v) { return SameValueName(v.valueName, name); });
    };
    std::uint64_t number = 1;
    for (Fresh& entry : fresh) {
        // Named, not bound: a lambda cannot capture a structured binding in every compiler we use.
        Person& person = entry.person;
        const bool added = entry.added;
        const bool storedAlready = std::any_of(there.begin(), there.end(), [&](const Held& h) {
            return h.meanwhile && added ? StoredByBoth(h.person, person) : SamePerson(h.person, person);
        });
        if (storedAlready) continue;
        if (stored >= kPeopleMax) {
            ++out.refused;
            continue;
        }
        while (taken(NameOf(number))) ++number;
        if (person.identity.empty()) person.identity = newIdentity();
        out.changes.push_back({NameOf(number), PersonValue(person)});
        there.push_back({person, false});
        ++stored;
    }
    return out;
}

std::string MakeIdentity(std::uint64_t moment, std::uint32_t counter, std::uint64_t randomBits) {
    // 48 bits of the moment, 16 of the counter, 64 random.
    return ZeroPadded(moment & 0xFFFFFFFFFFFFull, 12, 16) + ZeroPadded(counter & 0xFFFFu, 4, 16) +
           ZeroPadded(randomBits, 16, 16);
}

}  // namespace kurdop::people
