// "Ismerőseim" edited as a careless or hostile user does it: the chosen person's own spelling typed
// with Caps Lock on, a form of address with a stray blank after it. The same person stays one
// person, and a question the user has answered for the person is not asked again.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dialogs/ImportDialog.h"
#include "dialogs/PeopleDialog.h"
#include "dialogs/PersonFields.h"
#include "people/ContactImport.h"

using namespace kurdop::people;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

// Reni is kept under a spelling of her own, "Renata", on purpose.
const Person kRenataKept{"Renata", "Reni", {{3, 15}}, "r1"};

// Her name typed again in other letter cases (Caps Lock on, or its first letter lower case): the
// register's "Renáta" is not offered again, since "letter case does not count" and she is kept
// under her spelling already.
TEST(PeopleEditAttack, TheAccentsAreNotAskedForTheChosenPersonsOwnSpellingInAnotherLetterCase) {
    for (const char* typed : {"Renata", "renata", "RENATA", "rENATA", " RENATA "}) {
        const PersonFields fields = WithName(FieldsOf(kRenataKept), typed, &kRenataKept);
        EXPECT_TRUE(fields.own) << typed;
        EXPECT_FALSE(AsksAccents(fields, &kRenataKept, "")) << typed;
    }
}

// László was imported keeping his card's spelling, "Laszlo", as a name of his own. The user later
// types the register's spelling to mend it: that is his name with its accents (the one reading
// of a typed name takes "Laszlo" for László), not another person's, so Enter changes him rather
// than asking whether he is someone new, whose default would store a second Kiss Laszlo.
TEST(PeopleEditAttack, TheRegistersSpellingOfAPersonsOwnSpellingIsNoOtherName) {
    const Person laszlo{"Laszlo", "Kiss Laszlo", {{6, 27}, {8, 8}}, "l1", Birthday{2, 3, 1980}};
    for (const char* typed : {"László", "lászló", " LÁSZLÓ"}) {
        const PersonFields fields = WithName(FieldsOf(laszlo), typed, &laszlo);
        EXPECT_EQ(WayOfSaving(PersonOf(fields), &laszlo), SaveWay::Change) << typed;
    }
}

// A form of address with a blank after it (or before it) is the person the list holds already:
// the dialog refuses it as one listed, as the import takes it for the same person.
TEST(PeopleEditAttack, AFormOfAddressWithAStrayBlankIsThePersonListedAlready) {
    for (const char* address : {"Kati néni ", " Kati néni", "Kati néni  "}) {
        People people;
        ASSERT_FALSE(people.Add({"Katalin", "Kati néni", {{4, 30}, {11, 25}}}).has_value());
        const Person again{"Katalin", address, {{4, 30}, {11, 25}}};
        EXPECT_TRUE(OnePerson(again, people.All()[0])) << "the import's rule: '" << address << "'";
        EXPECT_EQ(people.Add(again), std::optional<PersonError>(PersonError::AlreadyListed)) << "'" << address << "'";
        EXPECT_EQ(people.All().size(), 1u) << "'" << address << "'";
    }
}

// A contact whose name no character set could read is never offered ticked: choosing a day for it
// in the import list does not tick it either (the user would be told at once that a row the
// program ticked cannot be added).
TEST(PeopleEditAttack, ADayChosenForAnUnreadableNameDoesNotTickIt) {
    const std::string bad = "\xEF\xBF\xBD";
    const std::vector<ImportRow> rows =
        ImportRows({{"K" + bad + "szegi Noel", "K" + bad + "szegi", "Noel", std::nullopt},
                    {"Tóth No" + bad + "l", "Tóth", "No" + bad + "l", std::nullopt}},
                   {}, kurdop::DateTime{2025, 1, 3});
    ImportList list(rows, MonthNames{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_FALSE(list.Row(i).ticked) << i;
        list.SetDayBox(i, 0, MonthDay{3, 15});
        EXPECT_FALSE(list.Row(i).ticked) << i << ": " << list.Row(i).person.formOfAddress;
    }
    EXPECT_EQ(list.TickedCount(), 0u);
}

}  // namespace
}  // namespace kurdop
