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
        // Hungarian order in one field: the first given name after the family name.
        {"", "Kovács Anna Mária", "", "Anna"},
        {"Kovács Anna Mária", "", "", "Anna"},
        {"", "", "Kovács Anna Mária", "Anna"},
        {"", "", "Nagy Péter Pál", "Péter"},
        {"", "Szabó Kinga Zsófia", "", "Kinga"},
        {"", "", "Kiss Hanna Mária", "Hanna"},               // the first, though the register knows only the second
        {"", "", "Kovácsné Nagy Anna", "Anna"},              // a married name and a maiden name
        {"", "", "Simon Balázs", "Balázs"},                  // both register names: the second is the given one
        {"Simon Balázs", "", "", "Balázs"},
        {"Kiss", "", "Kiss Anna Mária", "Anna"},             // a family name alone in N: FN tells more
        {"", "", "Kovacs Laszlo", "Laszlo"},                 // written without accents, either order
        {"", "", "Laszlo Kovacs", "Laszlo"},
        {"Anna", "Kovacs", "", "Anna"},                      // swapped, without accents
        // Words beside a name that are no given names, wherever they stand.
        {"", "", "Kati neni", "Kati"},                       // a kinship word without its accents
        {"", "", "Feri bá", "Feri"},
        {"", "", "Keresztanya Zsuzsanna", "Zsuzsanna"},
        {"", "", "Kiss Anna szomszéd", "Anna"},
        {"", "", "Dr Kovács Anna", "Anna"},                   // a title without its dot
        {"Tóth", "Anna (suli)", "Tóth Anna (suli)", "Anna"},  // a note in N's given name
        {"", "", "Kiss Anna [régi szám]", "Anna"},
        {"", "", "Zoli (régi munkahely", "Zoli"},             // a bracket never closed
        {"", "", "Nagyi", ""},                               // a kinship word alone names nobody
        {"", "", "Mama (Debrecen)", ""},
        // Two given names and no family name: the first; a family name that is a given name too
        // before another given name is the family name.
        {"", "", "Zoltán Ákos", "Zoltán"},
        {"", "", "Simon Anna", "Anna"},
        {"", "", "Anna Simon", "Anna"},
        {"", "", "Virág Éva", "Éva"},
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

TEST(ContactImport, AnAddressIsKeptOnlyWhereItCanBeOne) {
    struct Case {
        std::string email;
        std::string kept;
    } cases[] = {
        {"anna@example.hu", "anna@example.hu"},
        {"", ""},
        {"anna.example.hu", ""},             // no @
        {"anna@home@example.hu", ""},        // two
        {"anna kovacs@example.hu", ""},      // a blank
        {std::string(250, 'a') + "@example.hu", ""},  // longer than any address
    };
    for (const Case& c : cases) {
        Contact contact{"Kovács Anna", "Kovács", "Anna", std::nullopt};
        contact.email = c.email;
        const std::vector<ImportRow> rows = ImportRows({contact}, {}, kToday);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].person.email, c.kept) << c.email;
        EXPECT_TRUE(rows[0].ticked) << "a bad address keeps nobody from being added: " << c.email;
    }
}

// One person only where the full names agree (letter case, accents and the words' order aside; the
// given name, read from them or chosen by the user, tells nobody apart) and the birthdays do not differ (one unknown, or the year of one unknown, is
// no difference); a kept person is matched as a row before.
TEST(ContactImport, Duplicates) {
    const std::vector<Person> kept = {
        {"Anna", "kovács anna", {{7, 26}}},
        {"Ferenc", "Feri", {}, "", Birthday{5, 5, 1960}},
        {"Ágnes", "Ági", {{1, 21}}, "", Birthday{1, 21, 0}},
        {"Laszlo", "Kiss Laszlo", {{6, 27}}},  // kept in the card's spelling, as an own name
    };
    struct Case {
        const char* what;
        std::vector<Contact> before;  // earlier in the same file
        Contact contact;
        bool duplicate;
    } cases[] = {
        {"the same name and address but for letter case", {}, {"KOVÁCS ANNA", "", "", std::nullopt}, true},
        {"the same words in the other order", {}, {"Anna Kovács", "", "", std::nullopt}, true},
        {"the same name, another address", {}, {"Kovács Anna Mária", "", "", std::nullopt}, false},
        {"the same address and birthday, no year on the card", {}, {"Feri", "", "Ferenc", Birthday{5, 5, 0}}, true},
        {"the same address, another year", {}, {"Feri", "", "Ferenc", Birthday{5, 5, 1961}}, false},
        {"the same address, another day", {}, {"Feri", "", "Ferenc", Birthday{5, 6, 1960}}, false},
        {"the same address, no birthday on the card", {}, {"Feri", "", "Ferenc", std::nullopt}, true},
        {"another given name, the same address and birthday", {}, {"Feri", "", "Ferdinánd", Birthday{5, 5, 1960}}, true},
        {"the same name and birthday, another address", {}, {"Tóth Ferenc", "Tóth", "Ferenc", Birthday{5, 5, 1960}}, false},
        {"no year kept, a year on the card", {}, {"Ági", "", "Ágnes", Birthday{1, 21, 1975}}, true},
        {"the card's name without accents is the register's", {}, {"Ági", "", "Agnes", std::nullopt}, true},
        {"a person kept in the card's spelling", {}, {"Kiss Laszlo", "Kiss", "Laszlo", std::nullopt}, true},
        {"... and with its accents", {}, {"Kiss László", "Kiss", "László", std::nullopt}, true},
        {"two Nagy Péters with different birthdays",
         {{"Nagy Péter", "Nagy", "Péter", Birthday{3, 1, 1970}}},
         {"Nagy Péter", "Nagy", "Péter", Birthday{9, 30, 1985}}, false},
        {"two Nagy Péters, one year unknown",
         {{"Nagy Péter", "Nagy", "Péter", Birthday{3, 1, 0}}},
         {"Nagy Péter", "Nagy", "Péter", Birthday{3, 1, 1970}}, true},
        {"the same given name and birthday, other family names",
         {{"Nagy Ábel", "Nagy", "Ábel", Birthday{1, 2, 0}}},
         {"Gál-Kis Ábel", "Gál-Kis", "Ábel", Birthday{1, 2, 0}}, false},
        {"the same person by the two shapes of the name: N's fields, and one field",
         {{"", "Kovács", "Anna Mária", Birthday{4, 2, 1990}}},
         {"", "", "Kovács Anna Mária", Birthday{4, 2, 0}}, true},
        {"... FN alone, and N with a middle name",
         {{"Szabó Kinga Zsófia", "", "", std::nullopt}},
         {"", "Szabó", "Kinga", std::nullopt, "Zsófia"}, true},
        {"... all in the family name's field, and FN",
         {{"", "Simon Balázs", "", std::nullopt}},
         {"Simon Balázs", "", "", Birthday{8, 8, 1988}}, true},
        {"the row before was one of the same address but another person",
         {{"Nagy Éva", "", "", Birthday{12, 24, 1970}}, {"Nagy Éva", "", "", Birthday{12, 25, 1970}}},
         {"nagy éva", "", "", Birthday{12, 25, 0}}, true},
    };
    for (const Case& c : cases) {
        std::vector<Contact> contacts = c.before;
        contacts.push_back(c.contact);
        const std::vector<ImportRow> rows = ImportRows(contacts, kept, kToday);
        ASSERT_EQ(rows.size(), contacts.size());
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_FALSE(rows[i].duplicate) << c.what << ": row " << i;
        EXPECT_EQ(rows.back().duplicate, c.duplicate) << c.what;
        EXPECT_FALSE(c.duplicate && rows.back().ticked) << c.what << ": a duplicate is not ticked";
    }
}

// Phones hold "Laszlo", "Agnes", "Istvan": the register's name is offered with its days, and the
// card's spelling is kept beside it for the user to keep instead.
TEST(ContactImport, ARegisterNameWithoutItsAccentsIsOfferedWithItsDays) {
    const std::vector<ImportRow> rows = ImportRows({{"Kiss Laszlo", "Kiss", "Laszlo", Birthday{2, 3, 1980}},
                                                    {"Agnes", "", "", std::nullopt},
                                                    {"", "", "Szabo Istvan", std::nullopt},
                                                    {"Nagy László", "Nagy", "László", std::nullopt}},
                                                   {}, kToday);
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        const char* name;
        const char* cardSpelling;
    } cases[] = {{"László", "Laszlo"}, {"Ágnes", "Agnes"}, {"István", "Istvan"}, {"László", ""}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].person.name, cases[i].name) << i;
        EXPECT_EQ(rows[i].cardSpelling, cases[i].cardSpelling) << i;
        EXPECT_EQ(rows[i].person.days, DaysOfName(cases[i].name)) << i;
        EXPECT_TRUE(rows[i].nameDayKnown && rows[i].ticked) << i;
    }
    EXPECT_EQ(rows[0].person.formOfAddress, "Kiss Laszlo") << "the form of address is the card's";
}

// A name or form of address holding a replacement character (a byte no character set could read)
// or a control character is never offered ticked.
TEST(ContactImport, UnreadableTextIsNeverOfferedTicked) {
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        Contact contact;
        bool ticked;
    } cases[] = {
        {"a clean card", {"Kőszegi Ödön", "Kőszegi", "Ödön", std::nullopt}, true},
        {"the form of address", {"K" + bad + "szegi Ödön", "Kőszegi", "Ödön", std::nullopt}, false},
        {"the given name", {"Kőszegi Ödön", "Kőszegi", bad + "d" + bad + "n", Birthday{1, 1, 1990}}, false},
        {"a control character", {"Kőszegi\x7F Ödön", "", "", std::nullopt}, false},
        {"a C1 control character", {"Kőszegi \xC2\x85Ödön", "", "", std::nullopt}, false},
    };
    for (const Case& c : cases) {
        const std::vector<ImportRow> rows = ImportRows({c.contact}, {}, kToday);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].ticked, c.ticked) << c.what;
        EXPECT_EQ(UnreadableText(rows[0].person.name) || UnreadableText(rows[0].person.formOfAddress), !c.ticked) << c.what;
    }
    EXPECT_FALSE(UnreadableText("Kőszegi Ödön \xF0\x9F\x98\x80 \xC2\xA0"));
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
