// The person's fields of "Ismerőseim": the days a typed name shows and their ticks, the person
// the fields hold, when a save asks about the accents or about a new person, and where the chosen
// person stands after the list is read again.

#include "dialogs/PersonFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Utf16.h"

using namespace kurdop::people;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

const std::vector<MonthDay> kKatalinDays = {{4, 30}, {11, 25}};
const std::vector<MonthDay> kAgotaDays = {{1, 11}, {2, 5}};

// Kati néni keeps one of Katalin's two days, and has a birthday.
const Person kKati{"Katalin", "Kati néni", {{11, 25}}, "k1", Birthday{3, 8, 1950}};
// Ági keeps both of Ágota's days; Reni is kept under a spelling of her own.
const Person kAgi{"Ágota", "Ági", kAgotaDays, "a1"};
const Person kReni{"Renata", "Reni", {{3, 15}}, "r1"};
// László imported keeping his card's spelling, with one of László's days (27 June and 8 August).
const Person kLaszlo{"Laszlo", "Kiss Laszlo", {{8, 8}}, "l1"};

std::string Ticks(const PersonFields& f) {
    std::string out;
    for (const bool t : f.ticked) out += t ? 'x' : '-';
    return out;
}

// What the days show after the name field came to hold a text: the list's name, its ticks, and
// whether the own rows show instead.
TEST(PersonFields, TheDaysATypedNameShows) {
    struct Case {
        const char* what;
        const Person* chosen;
        const char* before;  // the name the fields showed (with the chosen person's ticks, if any)
        const char* typed;
        const char* listed;
        std::string ticks;
        bool own;
    } cases[] = {
        {"a blank after the chosen person's name: her days as she keeps them", &kKati, "Katalin", "Katalin ", "Katalin",
         "-x", false},
        {"a blank before it", &kKati, "Katalin", " Katalin", "Katalin", "-x", false},
        {"another letter case", &kKati, "Katalin", "KAtalin", "Katalin", "-x", false},
        {"all lower case", &kKati, "Katalin", "katalin", "Katalin", "-x", false},
        {"a tab and blanks around it", &kKati, "Katalin", "\t katalin  ", "Katalin", "-x", false},
        {"a new person typed with a blank after the name: all its days", nullptr, "", "Katalin ", "Katalin", "xx", false},
        {"a new person in lower case", nullptr, "", "katalin", "Katalin", "xx", false},
        {"another register name over the chosen person's: all its days", &kKati, "Katalin", "Ágota", "Ágota", "xx",
         false},
        {"the chosen person's name typed again after another: her days as she keeps them", &kKati, "Ferenc", "Katalin",
         "Katalin", "-x", false},
        {"the chosen person's name typed again after an own name", &kKati, "Kata", "katalin ", "Katalin", "-x", false},
        {"the chosen person's register name without its accents: kept as hers", &kAgi, "Ágota", "Agota", "Ágota", "xx",
         false},
        {"a register name without its accents for a new person: the own rows (the save asks)", nullptr, "", "agota",
         "", "", true},
        {"without its accents, someone else chosen", &kKati, "Katalin", "Agota", "", "", true},
        {"a name of the user's own", nullptr, "", "Hanna", "", "", true},
        {"the chosen person kept under a spelling of her own", &kReni, "Renata", "renata ", "", "", true},
        {"the register's spelling over a person kept without its accents: the days he keeps", &kLaszlo, "Laszlo",
         "László", "László", "-x", false},
        {"... over one who keeps none of its days: all of them, as a new name", &kReni, "Renata", "Renáta", "Renáta",
         "x", false},
        {"a name begun", nullptr, "", "Kat", "", "", true},
        {"blanks only", &kKati, "Katalin", "  ", "", "", false},
        {"nothing", nullptr, "Katalin", "", "", "", false},
    };
    for (const Case& c : cases) {
        const PersonFields before = c.chosen ? WithName(FieldsOf(*c.chosen), c.before, c.chosen)
                                             : WithName(PersonFields{}, c.before, nullptr);
        const PersonFields after = WithName(before, c.typed, c.chosen);
        EXPECT_EQ(after.name, c.typed) << c.what;
        EXPECT_EQ(after.listedName, c.listed) << c.what;
        EXPECT_EQ(after.listed, DaysOfName(c.listed)) << c.what;
        EXPECT_EQ(Ticks(after), c.ticks) << c.what;
        EXPECT_EQ(after.own, c.own) << c.what;
    }
}

// While the name read stays the same, the ticks the user set stay: a blank typed after the name
// does not tick again a day the user unticked.
TEST(PersonFields, TicksStayWhileTheNameReadStaysTheSame) {
    PersonFields f = WithName(PersonFields{}, "Katalin", nullptr);
    ASSERT_EQ(Ticks(f), "xx");
    f.ticked = {true, false};
    for (const char* typed : {"Katalin ", " Katalin ", "KATALIN", "katalin"}) {
        f = WithName(f, typed, nullptr);
        EXPECT_EQ(Ticks(f), "x-") << typed;
    }
    // The own rows keep what is chosen in them while the name is typed.
    f = WithName(f, "Hanna", nullptr);
    f.ownDays[0] = {5, 15};
    f = WithName(f, "Hanna ", nullptr);
    EXPECT_TRUE(f.own);
    EXPECT_EQ(f.ownDays[0], (ChosenDay{5, 15}));
}

// The person the fields hold, as a save keeps it.
TEST(PersonFields, ThePersonTheFieldsHold) {
    // A new person typed "Katalin " with a birthday: the register's name with both its days.
    PersonFields katalin = WithName(PersonFields{}, "Katalin ", nullptr);
    katalin.formOfAddress = u"Kati";
    katalin.birthday = {3, 8};
    katalin.birthYear = u"1950";
    EXPECT_EQ(PersonOf(katalin), (Person{"Katalin", "Kati", kKatalinDays, "", Birthday{3, 8, 1950}}));

    // The chosen Kati néni with a blank after her name: as she is kept, her days included.
    Person kati = PersonOf(WithName(FieldsOf(kKati), "Katalin ", &kKati));
    kati.identity = kKati.identity;
    EXPECT_EQ(kati, kKati);

    // The chosen Ági with her name typed without its accents: kept as Ágota.
    EXPECT_EQ(PersonOf(WithName(FieldsOf(kAgi), "agota", &kAgi)).name, "Ágota");

    // A name of the user's own: the days of its rows, a row half chosen kept (to be refused).
    PersonFields hanna = WithName(PersonFields{}, " hanna", nullptr);
    hanna.formOfAddress = u"Panni";
    hanna.ownDays = {ChosenDay{5, 15}, ChosenDay{0, 0}, ChosenDay{7, 0}};
    EXPECT_EQ(PersonOf(hanna), (Person{"Hanna", "Panni", {{5, 15}, {7, 0}}}));

    // Unticked days are left out; the own rows count for nothing under a register name.
    PersonFields ticked = WithName(PersonFields{}, "Katalin", nullptr);
    ticked.ticked = {false, true};
    ticked.ownDays[0] = {5, 15};
    EXPECT_EQ(PersonOf(ticked).days, (std::vector<MonthDay>{{11, 25}}));

    // The form of address cut at its limit, a pair of UTF-16 units never split.
    PersonFields longer = WithName(PersonFields{}, "Katalin", nullptr);
    longer.formOfAddress = std::u16string(kFormOfAddressMax - 1, u'a') + u"\U0001F600";
    EXPECT_EQ(ToUtf16(PersonOf(longer).formOfAddress), std::u16string(kFormOfAddressMax - 1, u'a'));
}

// A person chosen from the list shows in the fields as kept, and the fields give it back.
TEST(PersonFields, AChosenPersonShowsAndReadsBackAsKept) {
    const Person people[] = {
        kKati, kAgi, kReni,
        {"Hanna", "Hanna", {{6, 12}, {7, 26}, {9, 1}}, "h1", Birthday{2, 29, 2000}},
        {"Zoé", "Zoé", {}, "z1", Birthday{12, 24}},
        {"Ferenc", "Feri", {{12, 3}}},
        // The lead and the e-mail address show and read back as kept.
        {"Ferenc", "Feri", {{12, 3}}, "f1", {}, Lead::TwoWeeks, "feri@pelda.hu"},
        {"Zoé", "Zoé", {}, "z1", Birthday{12, 24}, Lead::OnTheDay},
    };
    for (const Person& p : people) {
        const PersonFields f = FieldsOf(p);
        EXPECT_EQ(f.name, p.name);
        Person back = PersonOf(f);
        back.identity = p.identity;
        EXPECT_EQ(back, p) << p.formOfAddress;
    }
    const PersonFields zoe = FieldsOf(people[4]);
    EXPECT_TRUE(zoe.own);
    EXPECT_EQ(zoe.birthday, (ChosenDay{12, 24}));
    EXPECT_EQ(zoe.birthYear, u"");
    EXPECT_EQ(FieldsOf(kKati).birthYear, u"1950");
}

// The offer of the register's spelling: asked for a name typed without its accents, never for a
// chosen person already kept under the typed spelling, nor again once declined.
TEST(PersonFields, WhenTheAccentsAreAskedAbout) {
    struct Case {
        const char* what;
        const char* typed;
        const Person* chosen;
        const char* declined;
        bool asks;
    } cases[] = {
        {"a new person typed without the accents", "Renata", nullptr, "", true},
        {"in another letter case, with blanks", " renata ", nullptr, "", true},
        {"the chosen Reni, kept as Renata", "Renata", &kReni, "", false},
        {"the chosen Reni, her name in lower case", "renata", &kReni, "", false},
        {"the chosen Reni, her name typed with Caps Lock on", "RENATA", &kReni, "", false},
        {"another person chosen", "Renata", &kKati, "", true},
        {"declined for this name", "renata", nullptr, "Renata", false},
        {"declined for another name", "Renata", nullptr, "Agota", true},
        {"the chosen Ági typed without the accents of her register name", "Agota", &kAgi, "", false},
        {"the register's spelling", "Renáta", nullptr, "", false},
        {"a name of the user's own", "Hanna", nullptr, "", false},
        {"nothing", "", nullptr, "", false},
    };
    for (const Case& c : cases) {
        const PersonFields f = WithName(c.chosen ? FieldsOf(*c.chosen) : PersonFields{}, c.typed, c.chosen);
        EXPECT_EQ(AsksAccents(f, c.chosen, c.declined), c.asks) << c.what;
    }
}

// Enter (and Igen of a closing question) with a chosen person whose name was changed to another
// name asks whether the user means someone new; the same name in another shape is the same.
TEST(PersonFields, WhenASaveAsksAboutANewPerson) {
    struct Case {
        const char* what;
        const char* name;
        const Person* chosen;
        SaveWay way;
    } cases[] = {
        {"nobody chosen", "Ferenc", nullptr, SaveWay::Add},
        {"the chosen person's name", "Katalin", &kKati, SaveWay::Change},
        {"the same name with blanks and in another case", " katalin ", &kKati, SaveWay::Change},
        {"another register name", "Ferenc", &kKati, SaveWay::AskChangeOrAdd},
        {"an own name over a register name", "Hanna", &kKati, SaveWay::AskChangeOrAdd},
        {"the chosen own name in lower case", "renata", &kReni, SaveWay::Change},
        {"the chosen own name with Caps Lock on", "RENATA", &kReni, SaveWay::Change},
        {"the register's spelling over a spelling without its accents: the person, mended", "Renáta", &kReni,
         SaveWay::Change},
        {"another register name over an own spelling", "Regina", &kReni, SaveWay::AskChangeOrAdd},
        {"the name emptied: a change, refused for the missing name", "", &kKati, SaveWay::Change},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WayOfSaving(Person{c.name, "Valaki", {}}, c.chosen), c.way) << c.what;
    }
}

TEST(PersonFields, SavingTheFieldsChecksTheBirthday) {
    People people;
    const DateTime today{2025, 1, 3};
    EXPECT_EQ(SaveFields(people, {"Katalin", "Kati", kKatalinDays, "", Birthday{5, 3, 2030}}, std::nullopt, today),
              PersonError::BadBirthday);
    EXPECT_EQ(SaveFields(people, {"Katalin", "Kati", kKatalinDays, "", Birthday{2, 29, 2001}}, std::nullopt, today),
              PersonError::BadBirthday);
    EXPECT_EQ(SaveFields(people, {"Katalin", "Kati", kKatalinDays, "", Birthday{2, 29, 2000}}, std::nullopt, today),
              std::nullopt);
    EXPECT_EQ(SaveFields(people, {"Katalin", "Kati néni", {{11, 25}}}, 0, today), std::nullopt);
    ASSERT_EQ(people.All().size(), 1u);
    EXPECT_EQ(people.All()[0].formOfAddress, "Kati néni");
}

// The e-mail field as shown is what is kept: a change keeps the chosen person's address, a new
// person typed over the chosen one takes the address the field still shows (the user saw it), an
// address emptied is removed; blanks around an address are left out, and one that fails the loose
// check is refused with its message.
TEST(PersonFields, TheAddressAsTheFieldShowsIt) {
    People people;
    const DateTime today{2025, 1, 3};
    Person kati{"Katalin", "Kati néni", kKatalinDays};
    kati.email = "kati@example.hu";  // as an import keeps it
    ASSERT_EQ(people.Add(kati), std::nullopt);
    PersonFields fields = FieldsOf(people.All()[0]);
    EXPECT_EQ(fields.email, u"kati@example.hu");
    fields.formOfAddress = u"Kati";
    ASSERT_EQ(SaveFields(people, PersonOf(fields), 0, today), std::nullopt);
    EXPECT_EQ(people.All()[0].email, "kati@example.hu") << "a change keeps the address";

    fields = WithName(FieldsOf(people.All()[0]), "Ferenc", &people.All()[0]);
    fields.formOfAddress = u"Feri";
    fields.email = u" \tferi@példa.hu  ";
    ASSERT_EQ(SaveFields(people, PersonOf(fields), std::nullopt, today), std::nullopt);
    ASSERT_EQ(people.All().size(), 2u);
    EXPECT_EQ(people.All()[1].email, "feri@példa.hu");

    fields = FieldsOf(people.All()[0]);
    fields.email = u"";
    ASSERT_EQ(SaveFields(people, PersonOf(fields), 0, today), std::nullopt);
    EXPECT_EQ(people.All()[0].email, "") << "an address emptied is removed";

    for (const std::u16string bad : {u"kati", u"kati@", u"@example.hu", u"kati@@example.hu", u"kati néni@example.hu",
                                     u"kati@exa\u00A0mple.hu", u"kati@example.hu\r\nx"}) {
        fields = FieldsOf(people.All()[0]);
        fields.email = bad;
        EXPECT_EQ(SaveFields(people, PersonOf(fields), 0, today), PersonError::BadEmail);
        EXPECT_EQ(people.All()[0].email, "") << "a refused address changes nothing";
    }
    EXPECT_NE(PersonErrorText(PersonError::BadEmail).find("e-mail"), std::string_view::npos);
}

// The chosen person after the list is read again (an import stored, midnight passed): found by
// its identity, or as it was in every field where it has none.
TEST(PersonFields, TheChosenPersonFoundAgain) {
    const Person old{"Ferenc", "Feri", {{12, 3}}};  // an earlier release's, without identity
    Person kati2 = kKati;
    kati2.formOfAddress = "Kati";  // changed by another copy: the same person
    Person oldChanged = old;
    oldChanged.formOfAddress = "Feri bácsi";
    struct Case {
        const char* what;
        std::vector<Person> people;
        Person was;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"moved down the list", {kAgi, kReni, kKati}, kKati, 2},
        {"changed by another copy, found by its identity", {kAgi, kati2}, kKati, 1},
        {"removed by another copy", {kAgi, kReni}, kKati, std::nullopt},
        {"without identity, as it was", {kAgi, old}, old, 1},
        {"without identity, changed by another copy", {kAgi, oldChanged}, old, std::nullopt},
        {"without identity, given one by another copy's change", {{"Ferenc", "Feri", {{12, 3}}, "f1"}}, old,
         std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindAgain(c.people, c.was), c.expected) << c.what;
}

}  // namespace
}  // namespace kurdop
