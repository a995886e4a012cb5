// The people's store shared by several running copies: which values a save writes and deletes,
// given what this copy read, its list now and what the store holds at the moment of saving.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "people/CalendarFile.h"
#include "people/PeopleSave.h"
#include "people/PersonValue.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

// "Ábel N" on 2 January, the first form (as earlier releases stored people).
std::string Abel(int n) { return "1|Ábel|Ábel " + std::to_string(n) + "|102"; }
const std::string kKati = "1|Katalin|Kati|430,1125";
// The name that the calendar gave kKati's events: a fingerprint of "Katalin" and "Kati".
const std::string kKatiEvents = "66cab743d39b1618";
const std::string kKatiV2 = "2|k1|Katalin|Kati|430,1125";
const std::string kFeri = "1|Ferenc|Feri|1004";
const std::string kPali = "1|Pál|Pali|125";

}  // namespace
}  // namespace kurdop

namespace kurdop::people {
void PrintTo(const ValueChange& v, std::ostream* out) { *out << v.valueName << "=" << v.value.value_or("<deleted>"); }
}  // namespace kurdop::people

namespace kurdop {
namespace {

std::string Numbered(int n) {
    const std::string digits = std::to_string(n);
    return "Ismeros" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// This copy's list: what it read, with the people of `changed` replacing, `removed` left out,
// and `added` new.
struct Edit {
    std::vector<std::pair<std::string, Person>> changed;
    std::vector<std::string> removed;
    std::vector<Person> added;
};

std::vector<StoredPerson> Apply(const std::vector<StoredPerson>& read, const Edit& edit) {
    std::vector<StoredPerson> list;
    for (StoredPerson r : read) {
        if (std::count(edit.removed.begin(), edit.removed.end(), r.valueName)) continue;
        for (const auto& [name, person] : edit.changed) {
            if (name == r.valueName) r.person = person;
        }
        list.push_back(r);
    }
    for (const Person& p : edit.added) list.push_back({"", "", p});
    return list;
}

TEST(PeopleSave, WhatASaveWritesAndDeletes) {
    const Person feri{"Ferenc", "Feri", {{10, 4}}};
    const Person katiNeni{"Katalin", "Kati néni", {{4, 30}, {11, 25}}};
    // Noel from a contact file, as two copies importing it at once take him: one user chose him a
    // day, the other did not.
    const Person noel{"Noel", "Tóth Noel", {}, "", Birthday{5, 5, 1990}};
    const std::string noelWithADay = "3|x9|Noel|Tóth Noel|315|19900505";
    std::vector<StoredValue> two01;
    for (int i = 1; i <= 201; ++i) two01.push_back({Numbered(i), Abel(i)});
    std::vector<StoredValue> full = two01;
    full.pop_back();
    struct Case {
        const char* what;
        std::vector<StoredValue> read;
        Edit edit;
        std::vector<StoredValue> now;
        std::vector<ValueChange> expected;
        std::size_t refused = 0;
    } cases[] = {
        {"another copy added a person after this one read: the new one takes the next free number",
         {{"Ismeros001", kKati}}, {{}, {}, {feri}}, {{"Ismeros001", kKati}, {"Ismeros002", kPali}},
         {{"Ismeros003", "2|id1|Ferenc|Feri|1004"}}},
        {"201 stored, one removed: that value only", two01, {{}, {"Ismeros001"}, {}}, two01,
         {{"Ismeros001", std::nullopt}}},
        {"removed here, changed by another copy meanwhile: the other copy's change stays",
         {{"Ismeros001", kKati}}, {{}, {"Ismeros001"}, {}}, {{"Ismeros001", "1|Katalin|Katika|430"}}, {}},
        {"removed here and already gone: nothing", {{"Ismeros001", kKati}}, {{}, {"Ismeros001"}, {}}, {}, {}},
        {"changed: its own value in place, the first form given the identity its calendar events carry",
         {{"Ismeros001", kKati}, {"Ismeros002", kFeri}}, {{{"Ismeros001", katiNeni}}, {}, {}},
         {{"Ismeros001", kKati}, {"Ismeros002", kFeri}},
         {{"Ismeros001", "2|" + kKatiEvents + "|Katalin|Kati néni|430,1125"}}},
        {"changed, the second form: the identity kept", {{"Ismeros001", kKatiV2}},
         {{{"Ismeros001", {"Katalin", "Kati néni", {{4, 30}, {11, 25}}, "k1"}}}, {}, {}},
         {{"Ismeros001", kKatiV2}}, {{"Ismeros001", "2|k1|Katalin|Kati néni|430,1125"}}},
        {"changed here and by another copy: the same person, so in place",
         {{"Ismeros001", kKatiV2}}, {{{"Ismeros001", {"Katalin", "Kati néni", {{4, 30}, {11, 25}}, "k1"}}}, {}, {}},
         {{"Ismeros001", "2|k1|Katalin|Katika|430,1125"}}, {{"Ismeros001", "2|k1|Katalin|Kati néni|430,1125"}}},
        {"changed, but its number now holds another person: a number of its own",
         {{"Ismeros001", kKati}}, {{{"Ismeros001", katiNeni}}, {}, {}}, {{"Ismeros001", kPali}},
         {{"Ismeros002", "2|" + kKatiEvents + "|Katalin|Kati néni|430,1125"}}},
        {"changed, its value deleted by another copy meanwhile: written again",
         {{"Ismeros001", kKati}}, {{{"Ismeros001", katiNeni}}, {}, {}}, {},
         {{"Ismeros001", "2|" + kKatiEvents + "|Katalin|Kati néni|430,1125"}}},
        {"nothing changed: nothing written, the first form stays", {{"Ismeros001", kKati}}, {}, {{"Ismeros001", kKati}},
         {}},
        {"values this copy did not read (damaged, no text, another program's) are neither deleted nor reused",
         {{"Ismeros002", kKati}}, {{}, {"Ismeros002"}, {feri}},
         {{"Ismeros001", "1|Nincsilyen|X|101"}, {"Ismeros002", kKati}, {"Ismeros003", std::nullopt},
          {"IsmerosLista", "x"}, {"Ismeros004", "9|jövő|változat"}},
         {{"Ismeros002", std::nullopt}, {"Ismeros005", "2|id1|Ferenc|Feri|1004"}}},
        {"the store already holds 200 (another copy filled it): a new one is refused", {}, {{}, {}, {feri}}, full, {},
         1},
        {"201 stored, one removed and one added: still full, the new one refused", two01,
         {{}, {"Ismeros005"}, {feri}}, two01, {{"Ismeros005", std::nullopt}}, 1},
        {"199 stored, two added: one fits", {full.begin(), full.end() - 1}, {{}, {}, {feri, katiNeni}},
         {full.begin(), full.end() - 1}, {{"Ismeros200", "2|id1|Ferenc|Feri|1004"}}, 1},
        {"another copy stored the same person meanwhile (name, address, days): not stored twice",
         {{"Ismeros001", kKati}}, {{}, {}, {feri}}, {{"Ismeros001", kKati}, {"Ismeros002", "2|x9|Ferenc|Feri|1004"}},
         {}},
        {"another copy stored him meanwhile with a day this one did not choose: not stored twice", {},
         {{}, {}, {noel}}, {{"Ismeros001", noelWithADay}}, {}},
        {"... his name in capitals, a blank after the address, the birthday without its year: the same",
         {}, {{}, {}, {noel}}, {{"Ismeros001", "3|x9|NOEL|Tóth Noel |315|0505"}}, {}},
        {"... or without a birthday: none that differs", {}, {{}, {}, {noel}}, {{"Ismeros001", "3|x9|Noel|Tóth Noel|315|"}},
         {}},
        {"... another birthday: someone else", {}, {{}, {}, {noel}}, {{"Ismeros001", "3|x9|Noel|Tóth Noel|315|19910505"}},
         {{"Ismeros002", "3|id1|Noel|Tóth Noel||19900505"}}},
        {"... another form of address: someone else", {}, {{}, {}, {noel}},
         {{"Ismeros001", "3|x9|Noel|Noel bácsi|315|19900505"}}, {{"Ismeros002", "3|id1|Noel|Tóth Noel||19900505"}}},
        {"one this copy read, alike but for the days: the user keeps both", {{"Ismeros001", noelWithADay}},
         {{}, {}, {noel}}, {{"Ismeros001", noelWithADay}}, {{"Ismeros002", "3|id1|Noel|Tóth Noel||19900505"}}},
        {"changed here, its number taken by one alike but for the days: a number of its own",
         {{"Ismeros001", "3|n1|Noel|Tóth Noel|101|19900505"}}, {{{"Ismeros001", Person{noel.name, noel.formOfAddress, {}, "n1", noel.birthday}}}, {}, {}},
         {{"Ismeros001", noelWithADay}}, {{"Ismeros002", "3|n1|Noel|Tóth Noel||19900505"}}},
        {"the same person stored by another copy but removed here in this save: added again",
         {{"Ismeros001", kFeri}}, {{}, {"Ismeros001"}, {feri}}, {{"Ismeros001", kFeri}},
         {{"Ismeros001", std::nullopt}, {"Ismeros002", "2|id1|Ferenc|Feri|1004"}}},
        {"a value named in other letters' case is the same value to the registry: its number is not taken",
         {}, {{}, {}, {feri}}, {{"ISMEROS001", kKati}, {"ismeros002", std::nullopt}},
         {{"Ismeros003", "2|id1|Ferenc|Feri|1004"}}},
    };
    for (const Case& c : cases) {
        int made = 0;
        const std::vector<StoredPerson> read = PeopleFromValues(c.read);
        const SavePlan m = PlanSave(read, Apply(read, c.edit), c.now, [&] { return "id" + std::to_string(++made); });
        EXPECT_EQ(m.changes, c.expected) << c.what;
        EXPECT_EQ(m.refused, c.refused) << c.what;
    }
}

TEST(PeopleSave, EveryStoredPersonIsReadInNumberOrder) {
    std::vector<StoredValue> values;
    for (int i = 250; i >= 1; --i) values.push_back({Numbered(i), Abel(i)});
    values.push_back({"Ismeros1000", kFeri});
    values.push_back({"Ismeros0x1", kPali});  // not a number
    values.push_back({"Ismeros251", std::nullopt});
    values.push_back({"Ismeros252", "2|rossz azonosító|Ferenc|Feri|1004"});
    // The registry's value names know no letter case: this is the 253rd value.
    values.push_back({"ISMEROS253", kKati});
    const std::vector<StoredPerson> people = PeopleFromValues(values);
    ASSERT_EQ(people.size(), 252u) << "none hidden past the list's limit";
    EXPECT_EQ(people.front().valueName, "Ismeros001");
    EXPECT_EQ(people.front().value, Abel(1));
    EXPECT_EQ(people[249].valueName, "Ismeros250");
    EXPECT_EQ(people[250].valueName, "ISMEROS253");
    EXPECT_EQ(people.back().person.formOfAddress, "Feri");
}

// Reading the store again: a value unchanged since an earlier reading gives the person read then
// (a planted one here, so that reading the text again would show), anything else is read afresh,
// and the result is what a reading from nothing gives.
TEST(PeopleSave, AReadingAgainTakesOnlyTheUnchangedValuesFromTheEarlierOne) {
    const std::vector<StoredValue> earlier{{"Ismeros001", kKati}, {"Ismeros002", kFeri}, {"Ismeros003", kPali}};
    std::vector<StoredPerson> before = PeopleFromValues(earlier);
    ASSERT_EQ(before.size(), 3u);
    for (StoredPerson& p : before) p.person.identity = "earlier";
    struct Case {
        std::string what;
        std::vector<StoredValue> now;
        std::vector<std::string> identities;  // of the people read, in number order
    };
    const Case cases[] = {
        {"nothing changed", earlier, {"earlier", "earlier", "earlier"}},
        {"listed in another order", {earlier[2], earlier[0], earlier[1]}, {"earlier", "earlier", "earlier"}},
        {"one changed", {earlier[0], {"Ismeros002", "1|Ferenc|Feri bácsi|1004"}, earlier[2]}, {"earlier", "", "earlier"}},
        {"one moved to another number", {earlier[0], {"Ismeros007", kFeri}, earlier[2]}, {"earlier", "earlier", ""}},
        {"one removed, one added", {earlier[0], earlier[2], {"Ismeros004", Abel(4)}}, {"earlier", "earlier", ""}},
        {"a name in another letter case", {{"ISMEROS001", kKati}, earlier[1], earlier[2]}, {"", "earlier", "earlier"}},
    };
    for (const Case& c : cases) {
        const std::vector<StoredPerson> again = PeopleFromValues(c.now, before);
        const std::vector<StoredPerson> fresh = PeopleFromValues(c.now);
        ASSERT_EQ(again.size(), c.identities.size()) << c.what;
        ASSERT_EQ(fresh.size(), again.size()) << c.what;
        for (std::size_t i = 0; i < again.size(); ++i) {
            EXPECT_EQ(again[i].person.identity, c.identities[i]) << c.what << ", person " << i;
            StoredPerson read = again[i];
            read.person.identity = fresh[i].person.identity;
            EXPECT_EQ(read, fresh[i]) << c.what << ", person " << i;
        }
    }
    // A value damaged since is no person any more, whatever was read from it before.
    EXPECT_TRUE(PeopleFromValues({{"Ismeros001", "1|Katalin|Kati|1301"}}, before).empty());
}

// Each save: the dialog's list built from the store, one edit, the changes applied to the store.
// A second list that read before the first saved still keeps the first one's person.
TEST(PeopleSave, TwoCopiesSavingInTurn) {
    std::map<std::string, std::optional<std::string>> store{{"Ismeros001", kKati}};
    auto values = [&] { return std::vector<StoredValue>(store.begin(), store.end()); };
    auto save = [&](const People& list) {
        int made = 0;
        for (const ValueChange& v : PlanSave(list.AsRead(), list.AsEdited(), values(),
                                            [&] { return "c" + std::to_string(++made); })
                                     .changes) {
            if (v.value) store[v.valueName] = v.value; else store.erase(v.valueName);
        }
    };
    People a(PeopleFromValues(values()));
    People b(PeopleFromValues(values()));
    ASSERT_EQ(a.Add({"Ferenc", "Feri", {{10, 4}}}), std::nullopt);
    save(a);
    ASSERT_EQ(b.Add({"Pál", "Pali", {{1, 25}}}), std::nullopt);
    b.Remove(0);  // Kati
    save(b);
    std::set<std::string> left;
    for (const StoredPerson& p : PeopleFromValues(values())) left.insert(p.person.formOfAddress);
    EXPECT_EQ(left, (std::set<std::string>{"Feri", "Pali"}));
}

// A change of the list is exactly the values it concerns: removing the middle of three deletes that
// value and touches no other (the people after it keep the values they came from).
TEST(PeopleSave, ARemovalIsOneValueDeleted) {
    const std::vector<StoredValue> values = {{"Ismeros001", kKati}, {"Ismeros002", kFeri}, {"Ismeros003", kPali}};
    for (std::size_t removed = 0; removed < values.size(); ++removed) {
        People list(PeopleFromValues(values));
        list.Remove(removed);
        const SavePlan plan = PlanSave(list.AsRead(), list.AsEdited(), values, [] { return std::string("x1"); });
        EXPECT_EQ(plan.changes, (std::vector<ValueChange>{{values[removed].first, std::nullopt}})) << removed;
    }
}

// The calendar's event names of a person stored by an earlier release (the first form, with no
// identity) come from a fingerprint of the person; a change gives the person the identity that its
// events already carry, so a calendar that imported the earlier file gets no second events.
TEST(PeopleSave, AFirstFormPersonKeepsItsEventNamesThroughAChange) {
    auto uids = [](const std::vector<Person>& people) {
        std::vector<std::string> found;
        const std::string text = CalendarFileText(people, 2026, DateTime{2026, 1, 1, 12, 0, 0});
        for (std::size_t at = text.find("UID:ismeros-"); at != std::string::npos; at = text.find("UID:ismeros-", at + 1)) {
            found.push_back(text.substr(at, text.find("\r\n", at) - at));
        }
        return found;
    };
    auto without = [](std::vector<std::string> all, std::string_view part) {
        std::erase_if(all, [&](const std::string& uid) { return uid.find(part) != std::string::npos; });
        return all;
    };
    struct Case {
        const char* what;
        std::vector<StoredValue> values;
        std::size_t changed;
        std::function<void(Person&)> edit;
        std::string dropped = "";  // the end of the one event the edit takes away
    } cases[] = {
        {"a new form of address", {{"Ismeros001", kKati}}, 0, [](Person& p) { p.formOfAddress = "Kati néni"; }},
        {"a birthday added", {{"Ismeros001", kKati}}, 0, [](Person& p) { p.birthday = Birthday{3, 8, 1950}; }},
        {"one day of two dropped", {{"Ismeros001", kKati}}, 0, [](Person& p) { p.days = {{4, 30}}; }, "-1125@kurdop.hu"},
        {"two alike in name and address, the second changed", {{"Ismeros001", kKati}, {"Ismeros002", "1|Katalin|Kati|430"}}, 1,
         [](Person& p) { p.formOfAddress = "Kati, a szomszéd"; }},
        {"two alike, the first changed", {{"Ismeros001", kKati}, {"Ismeros002", "1|Katalin|Kati|430"}}, 0,
         [](Person& p) { p.formOfAddress = "Kati, a szomszéd"; }},
    };
    for (const Case& c : cases) {
        People list(PeopleFromValues(c.values));
        const std::vector<std::string> before = uids(list.All());
        Person person = list.All()[c.changed];
        c.edit(person);
        ASSERT_EQ(list.Change(c.changed, person), std::nullopt) << c.what;
        std::vector<StoredValue> store = c.values;
        for (const ValueChange& v : PlanSave(list.AsRead(), list.AsEdited(), c.values, [] { return std::string("new1"); }).changes) {
            for (StoredValue& s : store) {
                if (s.first == v.valueName) s.second = v.value;
            }
        }
        std::vector<Person> after;
        for (const StoredPerson& p : PeopleFromValues(store)) after.push_back(p.person);
        ASSERT_EQ(after.size(), c.values.size()) << c.what;
        // The events the person had are there under the same names (a birthday adds one, a day
        // dropped takes one away), and no other person's events changed their names.
        std::vector<std::string> now = uids(after);
        EXPECT_EQ(without(now, "szuletesnap"), c.dropped.empty() ? before : without(before, c.dropped)) << c.what;
    }
}

TEST(PeopleSave, IdentitiesDiffer) {
    std::set<std::string> seen;
    for (std::uint32_t counter = 0; counter < 3; ++counter) {
        for (std::uint64_t random : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull}) {
            const std::string id = MakeIdentity(0x0123456789ABCDEFull, counter, random);
            EXPECT_EQ(id.size(), 32u);
            EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
            EXPECT_TRUE(seen.insert(id).second) << id;
            EXPECT_TRUE(PersonFromValue("2|" + id + "|Ferenc|Feri|1004").has_value()) << "an identity the store takes";
        }
    }
}

}  // namespace
}  // namespace kurdop
