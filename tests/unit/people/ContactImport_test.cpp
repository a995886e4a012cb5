// Contacts as people to offer: the given name found in N and FN as Hungarians fill them in, the
// form of address, the days, duplicates and the ticks, and the people's limits.

#include <gtest/gtest.h>

#include "base/Utf16.h"
#include "people/ContactImport.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

constexpr DateTime kToday{2025, 1, 3};

TEST(ContactImport, TheGivenNameInHungarianOrderOrAnyOther) {
    struct Case {
        const char* family;
        const char* given;
        const char* formatted;
        const char* name;
    } cases[] = {
        {"Kovács", "Anna", "Kovács Anna", "Anna"},
        {"Kovács", "anna", "", "Anna"},                       // the register's spelling
        {"", "Kovács Anna", "", "Anna"},                      // the whole name in the given name's field
        {"Kovács Anna", "", "", "Anna"},                      // ... in the family name's, Hungarian order
        {"Anna Kovács", "", "", "Anna"},                      // ... in the family name's, the other order
        {"Anna", "Kovács", "Kovács Anna", "Anna"},            // the two swapped
        {"Anna", "Kovácsné", "", "Anna"},                     // a married woman's name as the given
        {"Balázs", "Hanna", "Balázs Hanna", "Hanna"},         // a given name outside the register still wins
        {"Pál", "Zoé", "", "Zoé"},
        {"Kiss", "Hanna Mária", "", "Hanna"},                 // the first of two given names
        {"Kovács", "Anna Mária", "", "Anna"},
        {"Nagy", "Ferenc", "Feri bácsi", "Ferenc"},
        {"", "", "Dr. Kovács Anna", "Anna"},                  // FN: its last word, the title left out
        {"", "", "Éva Kovács", "Éva"},                        // FN: its first word
        {"", "", "Győző (munka)", "Győző"},
        {"", "", "Kiss Hanna", "Hanna"},                      // no register name: the given name, either order
        {"", "", "Hanna Kiss", "Hanna"},
        {"", "", "kevin", "Kevin"},
        {"", "zoé", "", "Zoé"},
        {"Kiss", "", "", "Kiss"},
        {"", "", "dr.", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GivenNameOf({c.formatted, c.family, c.given, std::nullopt}), c.name)
            << c.family << " | " << c.given << " | " << c.formatted;
    }
}

TEST(ContactImport, RowsWithTheirDaysAndTicks) {
    const std::vector<Contact> contacts = {
        {"Kovács Anna", "Kovács", "Anna", std::nullopt},
        {"", "Kiss", "Hanna", Birthday{3, 14, 2015}},
        {"", "Szabó", "Zoé", std::nullopt},
        {"Erzsébet néni", "", "", Birthday{11, 19, 0}},
        {"Noémi", "", "Noémi", Birthday{5, 15, 2030}},
    };
    const std::vector<ImportRow> rows = ImportRows(contacts, {}, kToday);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].person, (Person{"Anna", "Kovács Anna", DaysOfName("Anna")}));
    EXPECT_FALSE(rows[0].person.days.empty());
    EXPECT_TRUE(rows[0].nameDayKnown && rows[0].ticked && !rows[0].duplicate);
    EXPECT_EQ(rows[1].person, (Person{"Hanna", "Kiss Hanna", {}, "", Birthday{3, 14, 2015}}))
        << "no FN: the family and given names in Hungarian order";
    EXPECT_TRUE(!rows[1].nameDayKnown && rows[1].ticked) << "a birthday is a day to remember";
    EXPECT_EQ(rows[2].person, (Person{"Zoé", "Szabó Zoé", {}}));
    EXPECT_TRUE(!rows[2].nameDayKnown && !rows[2].ticked && !rows[2].duplicate) << "no day known: the user chooses";
    EXPECT_EQ(rows[3].person, (Person{"Erzsébet", "Erzsébet néni", DaysOfName("Erzsébet"), "", Birthday{11, 19, 0}}));
    EXPECT_TRUE(rows[3].ticked);
    EXPECT_EQ(rows[4].person.birthday, (Birthday{5, 15, 0})) << "a year still to come: the day without the year";
}

TEST(ContactImport, Duplicates) {
    const std::vector<Person> kept = {
        {"Anna", "kovács anna", {{7, 26}}},
        {"Ferenc", "Feri", {}, "", Birthday{5, 5, 1960}},
        {"Ágnes", "Ági", {{1, 21}}, "", Birthday{1, 21, 0}},
    };
    struct Case {
        const char* what;
        Contact contact;
        bool duplicate;
    } cases[] = {
        {"the same name and address but for letter case", {"KOVÁCS ANNA", "", "", std::nullopt}, true},
        {"the same name, another address", {"Anna Kovács", "", "", std::nullopt}, false},
        {"the same name and birthday, no year on the card", {"Tóth Ferenc", "Tóth", "Ferenc", Birthday{5, 5, 0}}, true},
        {"the same name and birthday", {"Tóth Ferenc", "Tóth", "Ferenc", Birthday{5, 5, 1960}}, true},
        {"another year", {"Tóth Ferenc", "Tóth", "Ferenc", Birthday{5, 5, 1961}}, false},
        {"another name, the same address", {"Feri", "", "Ferdinánd", Birthday{5, 5, 1960}}, false},
        {"the same name and birthday, no year kept", {"Varga Ágnes", "Varga", "Ágnes", Birthday{1, 21, 1975}}, true},
        {"accents count", {"Ági", "", "Agnes", std::nullopt}, false},
    };
    for (const Case& c : cases) {
        const std::vector<ImportRow> rows = ImportRows({c.contact}, kept, kToday);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].duplicate, c.duplicate) << c.what;
        EXPECT_FALSE(c.duplicate && rows[0].ticked) << c.what << ": a duplicate is not ticked";
    }

    // Within one file: the second of the same person, however its card spells it.
    const std::vector<ImportRow> twice = ImportRows(
        {{"Nagy Éva", "Nagy", "Éva", std::nullopt}, {"nagy éva", "", "", std::nullopt},
         {"Éva", "", "Éva", Birthday{12, 24, 1970}}, {"Évike", "", "Éva", Birthday{12, 24, 0}}},
        {}, kToday);
    ASSERT_EQ(twice.size(), 4u);
    EXPECT_TRUE(twice[0].ticked && !twice[0].duplicate);
    EXPECT_TRUE(twice[1].duplicate && !twice[1].ticked);
    EXPECT_TRUE(twice[2].ticked && !twice[2].duplicate);
    EXPECT_TRUE(twice[3].duplicate) << "the same name and birthday as the row before";
}

TEST(ContactImport, TextsWithinThePeoplesLimits) {
    std::string longName = "Zs";
    for (int i = 0; i < 30; ++i) longName += "\xF0\x9F\x98\x80";  // two UTF-16 units each
    std::string longAddress;
    for (int i = 0; i < 600; ++i) longAddress += "ő";
    const std::vector<ImportRow> rows = ImportRows({{longAddress, "", longName, std::nullopt}}, {}, kToday);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ToUtf16(rows[0].person.name).size(), kNameMax);
    EXPECT_EQ(rows[0].person.name, longName.substr(0, 2 + 24 * 4)) << "cut between characters";
    EXPECT_EQ(ToUtf16(rows[0].person.formOfAddress).size(), kFormOfAddressMax);
    EXPECT_EQ(rows[0].person.formOfAddress, longAddress.substr(0, 2 * kFormOfAddressMax));

    std::string oddName = "Zs";
    for (int i = 0; i < 23; ++i) oddName += "\xF0\x9F\x98\x80";
    oddName += "a\xF0\x9F\x98\x80";  // the 50th unit would be half a character
    EXPECT_EQ(GivenNameOf({"", "", oddName, std::nullopt}), oddName.substr(0, 2 + 23 * 4 + 1));
}

}  // namespace
}  // namespace kurdop
