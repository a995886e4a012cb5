// "Ismerőseim" round trips over the portable halves: a person stored in each form the program
// reads, chosen in the dialog, edited along each path a user has (one field, the name in another
// shape, the closing question's Igen, an import of the same person), saved into the store as
// another copy would find it. Every field the edit did not touch reads back byte for byte, a person
// the edit did not change keeps its stored value as it was, and the person's calendar events keep
// their names.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/TextCase.h"
#include "base/Utf16.h"
#include "dialogs/PeopleDialog.h"
#include "dialogs/PersonFields.h"
#include "people/CalendarFile.h"
#include "people/PeopleSave.h"
#include "people/PersonValue.h"

using namespace kurdop::people;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

const DateTime kToday{2025, 1, 3};

// A person as stored, and the shapes a user may type its name in.
struct Stored {
    const char* what;
    std::string value;
    std::string withoutAccents;
    std::string capitals;  // typed with Caps Lock on
};
const Stored kForms[] = {
    {"first form", "1|Ágota|Ági néni|111,205", "Agota", "ÁGOTA"},
    {"second form, one of the name's two days kept", "2|a1b2c3|Ágota|Ági néni|205", "Agota", "ÁGOTA"},
    {"second form, a blank after the form of address", "2|a1b2c3|Ágota|Ági néni |205", "Agota", "ÁGOTA"},
    {"third form, a birthday", "3|d4e5f6|Ágota|Ági néni|111|19800315", "Agota", "ÁGOTA"},
    {"third form, kept under a spelling of the user's own", "3|r7s8|Renata|Reni|315|0720", "Renata", "RENATA"},
    {"fourth form, a week's lead", "4|g1h2|Ágota|Ági néni|111,205||7|", "Agota", "ÁGOTA"},
    {"fourth form, on the day only, an address", "4|g1h2|Ágota|Ági néni|205|19800315|0|agi@pelda.hu", "Agota", "ÁGOTA"},
    {"fourth form, the default lead and an address", "4|g1h2|Ágota|Ági néni|205||1|a%7Cgi@pelda.hu", "Agota", "ÁGOTA"},
    {"fourth form, an own spelling, two weeks", "4|r7s8|Renata|Reni|315|0720|14|reni@pelda.hu", "Renata", "RENATA"},
};
// Another person in the store, whom no edit may touch.
const std::string kOther = "1|Ferenc|Feri|1004";

enum Field : unsigned { kName = 1, kAddress = 2, kDays = 4, kBirthday = 8, kLead = 16 };
enum class Way { Change, Enter, CloseYes, Import };

struct Edit {
    const char* what;
    std::function<void(PersonFields&, const Person& chosen, const Stored& form)> change;
    Way way;
    unsigned touched;  // the fields the edit changes
};

void Rename(PersonFields& f, const Person& chosen, std::string typed) { f = WithName(f, typed, &chosen); }

// One day changed: a register name's first unticked day ticked (else its first day unticked), an
// own name's first day moved.
void OneDay(PersonFields& f, const Person&, const Stored&) {
    if (f.own) {
        f.ownDays[0] = {4, 1};
        return;
    }
    const auto unticked = std::find(f.ticked.begin(), f.ticked.end(), false);
    if (unticked != f.ticked.end()) *unticked = true;
    else f.ticked[0] = false;
}

const Edit kEdits[] = {
    {"chosen, Módosítás unchanged", [](PersonFields&, const Person&, const Stored&) {}, Way::Change, 0},
    {"only the form of address", [](PersonFields& f, const Person&, const Stored&) { f.formOfAddress = u"Ági"; },
     Way::Change, kAddress},
    {"only a day", OneDay, Way::Change, kDays},
    {"only the birthday",
     [](PersonFields& f, const Person&, const Stored&) {
         f.birthday = {5, 6};
         f.birthYear = u"1990";
     },
     Way::Change, kBirthday},
    {"a blank after the name, Enter",
     [](PersonFields& f, const Person& c, const Stored&) { Rename(f, c, c.name + " "); }, Way::Enter, 0},
    {"a blank before the name, Módosítás",
     [](PersonFields& f, const Person& c, const Stored&) { Rename(f, c, " " + c.name); }, Way::Change, 0},
    {"the name in another letter case, Enter",
     [](PersonFields& f, const Person& c, const Stored&) { Rename(f, c, ToUtf8(LowerCase(ToUtf16(c.name)))); },
     Way::Enter, 0},
    {"the name in capitals, Enter", [](PersonFields& f, const Person& c, const Stored& s) { Rename(f, c, s.capitals); },
     Way::Enter, 0},
    {"the name without its accents, Enter",
     [](PersonFields& f, const Person& c, const Stored& s) { Rename(f, c, s.withoutAccents); }, Way::Enter, 0},
    {"the form of address changed, the closing question's Igen",
     [](PersonFields& f, const Person&, const Stored&) { f.formOfAddress = u"Ági"; }, Way::CloseYes, kAddress},
    {"an import of the same person", [](PersonFields&, const Person&, const Stored&) {}, Way::Import, 0},
    {"only the lead, Enter",
     [](PersonFields& f, const Person&, const Stored&) {
         f.lead = f.lead == people::Lead::Week ? people::Lead::TwoWeeks : people::Lead::Week;
     },
     Way::Enter, kLead},
};

// The person's calendar events, by their names.
std::set<std::string> EventNames(const Person& person) {
    std::string text = CalendarFileText({person}, 2025, DateTime{2025, 1, 3, 8, 0, 0});
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);  // unfolded
    std::set<std::string> names;
    for (std::size_t at = 0; (at = text.find("UID:ismeros-", at)) != std::string::npos; ++at) {
        names.insert(text.substr(at + 4, text.find("\r\n", at) - at - 4));
    }
    return names;
}

// Whether an event name is of a day the person no longer keeps ("…-0111@kurdop.hu").
bool OfADayLeft(const std::string& name, const Person& after) {
    for (const MonthDay& d : after.days) {
        const std::string code = (d.month < 10 ? "0" : "") + std::to_string(d.month) + (d.day < 10 ? "0" : "") +
                                 std::to_string(d.day);
        if (name.find("-" + code + "@") != std::string::npos) return false;
    }
    return name.find("-szuletesnap@") == std::string::npos;
}

// The values once the save's changes are written.
std::vector<StoredValue> Written(std::vector<StoredValue> values, const SavePlan& plan) {
    for (const ValueChange& change : plan.changes) {
        auto at = std::find_if(values.begin(), values.end(), [&](const StoredValue& v) { return v.first == change.valueName; });
        if (at == values.end()) values.push_back({change.valueName, change.value});
        else at->second = change.value;
    }
    return values;
}

TEST(PeopleRoundTrip, EveryEditPathKeepsWhatItDidNotTouch) {
    for (const Stored& form : kForms) {
        for (const Edit& edit : kEdits) {
            const std::string what = std::string(form.what) + ", " + edit.what;
            const std::vector<StoredValue> values = {{"Ismeros001", form.value}, {"Ismeros002", kOther}};
            const std::vector<StoredPerson> read = PeopleFromValues(values);
            ASSERT_EQ(read.size(), 2u) << what;
            People people(read);
            const Person chosen = people.All()[0];

            PersonFields fields = FieldsOf(chosen);
            edit.change(fields, chosen, form);
            const Person typed = PersonOf(fields);
            // A chosen person kept under its spelling is not asked about the accents again.
            EXPECT_FALSE(AsksAccents(fields, &chosen, "")) << what;
            std::optional<PersonError> error;
            switch (edit.way) {
                case Way::Change: error = SaveFields(people, typed, 0, kToday); break;
                case Way::Enter:
                    ASSERT_EQ(WayOfSaving(typed, &chosen), SaveWay::Change) << what;
                    error = SaveFields(people, typed, 0, kToday);
                    break;
                case Way::CloseYes:
                    ASSERT_EQ(UnsavedPerson(typed, &chosen), Unsaved::Changed) << what;
                    ASSERT_EQ(WayOfSaving(typed, &chosen), SaveWay::Change) << what;
                    error = SaveFields(people, typed, 0, kToday);
                    break;
                case Way::Import: {
                    // As the import reads the contact whose full name is the form of address.
                    const std::vector<MonthDay> days = DaysOfName(chosen.name).empty() ? chosen.days : DaysOfName(chosen.name);
                    const ImportCount count = AddImported(people, {Person{chosen.name, chosen.formOfAddress, days, "", chosen.birthday}});
                    EXPECT_EQ(count.already, 1u) << what;
                    break;
                }
            }
            ASSERT_FALSE(error) << what << ": " << PersonErrorText(*error);
            if (edit.touched == 0) {
                EXPECT_EQ(UnsavedPerson(typed, &chosen), Unsaved::None) << what << ": closing would ask";
            }

            int made = 0;
            const SavePlan plan = PlanSave(read, people.AsEdited(), values, [&] { return "new" + std::to_string(++made); });
            const std::vector<StoredValue> after = Written(values, plan);
            const std::vector<StoredPerson> back = PeopleFromValues(after);
            ASSERT_EQ(back.size(), 2u) << what;
            EXPECT_EQ(back[1].value, kOther) << what;
            const Person& p = back[0].person;
            if (!(edit.touched & kName)) {
                EXPECT_EQ(p.name, chosen.name) << what;
            }
            if (!(edit.touched & kAddress)) {
                EXPECT_EQ(p.formOfAddress, chosen.formOfAddress) << what;
            }
            if (!(edit.touched & kDays)) {
                EXPECT_EQ(p.days, chosen.days) << what;
            }
            if (!(edit.touched & kBirthday)) {
                EXPECT_EQ(p.birthday, chosen.birthday) << what;
            }
            if (!(edit.touched & kLead)) {
                EXPECT_EQ(p.lead, chosen.lead) << what;
            } else {
                EXPECT_EQ(p.lead, fields.lead) << what;
            }
            // No field shows the address: no edit may drop it.
            EXPECT_EQ(p.email, chosen.email) << what;
            if (edit.touched == 0) {
                EXPECT_EQ(back[0].value, form.value) << what << ": rewritten";
                EXPECT_TRUE(plan.changes.empty()) << what;
            }
            const std::set<std::string> names = EventNames(p);
            for (const std::string& name : EventNames(chosen)) {
                if (OfADayLeft(name, p)) continue;
                EXPECT_TRUE(names.count(name)) << what << ": the event " << name << " renamed";
            }
        }
    }
}

}  // namespace
}  // namespace kurdop
