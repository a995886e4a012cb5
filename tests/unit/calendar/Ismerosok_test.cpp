// The user's people: the days of a name, what may be added, the next name days in order, the
// lines of the balloon and the tip with their shortening, and how a person is kept and read back.

#include <gtest/gtest.h>

#include "calendar/Ismerosok.h"
#include "common/Utf16.h"

namespace kurdop {
namespace {

// NevNapjai gives a name's days as month and day, ordered by month and then by day. Pál's four
// days come out in ascending order. An unknown name, empty text or a comma-joined list of names
// gives none.
TEST(Ismerosok, TheDaysOfAName) {
    EXPECT_EQ(NevNapjai("Genovéva"), (std::vector<NapDatum>{{1, 3}}));
    EXPECT_EQ(NevNapjai("Katalin"), (std::vector<NapDatum>{{4, 30}, {11, 25}}));
    EXPECT_EQ(NevNapjai("Pál"), (std::vector<NapDatum>{{1, 25}, {6, 26}, {6, 29}, {6, 30}}));
    EXPECT_TRUE(NevNapjai("Nincsilyen").empty());
    EXPECT_TRUE(NevNapjai("").empty());
    EXPECT_TRUE(NevNapjai("Genovéva, Benjámin").empty()) << "a whole names text is no name";
}

TEST(Ismerosok, WhatMayBeAdded) {
    struct Case {
        Ismeros person;
        // Nothing here means Ellenoriz accepts the person. A form of address of 500 characters
        // passes and one of 501 gives TulHosszu. One made only of blanks counts as none. An empty
        // day list gives NincsNap, and so does any day that is not among the name's own, such as 3
        // January or 29 February for Katalin.
        std::optional<IsmerosHiba> error;
    } cases[] = {
        {{"Katalin", "Kati", {{11, 25}}}, std::nullopt},
        {{"Nincsilyen", "X", {{1, 1}}}, IsmerosHiba::NincsNev},
        {{"Katalin", "  ", {{11, 25}}}, IsmerosHiba::NincsBecenev},
        {{"Katalin", std::string(501, 'x'), {{11, 25}}}, IsmerosHiba::TulHosszu},
        {{"Katalin", std::string(500, 'x'), {{11, 25}}}, std::nullopt},
        {{"Katalin", "Kati", {}}, IsmerosHiba::NincsNap},
        {{"Katalin", "Kati", {{1, 3}}}, IsmerosHiba::NincsNap},
        {{"Katalin", "Kati", {{2, 29}}}, IsmerosHiba::NincsNap},
    };
    // Only the first ten characters are streamed, so the 500- and 501-character cases stay
    // readable in a failure message.
    for (const Case& c : cases) EXPECT_EQ(Ellenoriz(c.person), c.error) << c.person.becenev.substr(0, 10);
    Ismerosok list;
    // Each person gets a different becenev, so none of them is refused as the same person twice.
    for (std::size_t i = 0; i < kIsmerosokMax; ++i) {
        ASSERT_EQ(list.Hozzaad({"Ábel", "Ábel " + std::to_string(i), {{1, 2}}}), std::nullopt);
    }
    // One past kIsmerosokMax gives Tele, and the list still holds the 200 added before it.
    EXPECT_EQ(list.Hozzaad({"Ábel", "one more", {{1, 2}}}), IsmerosHiba::Tele);
    EXPECT_EQ(list.Mind().size(), 200u);
    // Removing index 0 shifts the rest down, so the second person added, "Ábel 1", now stands
    // first.
    list.Torol(0);
    EXPECT_EQ(list.Mind().front().becenev, "Ábel 1");
    // The days are handed over out of order (25 November before 30 April). Mind gives them back
    // sorted.
    EXPECT_EQ(list.Modosit(0, {"Katalin", "Kati", {{11, 25}, {4, 30}}}), std::nullopt);
    EXPECT_EQ(list.Mind().front().napok, (std::vector<NapDatum>{{4, 30}, {11, 25}})) << "kept in calendar order";
}

TEST(Ismerosok, NextNameDaysSoonestFirst) {
    const std::vector<Ismeros> people{
        {"Katalin", "Kati, csak ősszel", {{11, 25}}},
        {"Ábel", "Ábel bácsi", {{1, 2}}},
        {"Katalin", "Kati", {{4, 30}, {11, 25}}},
        {"Genovéva", "Geni", {{1, 3}}},
    };
    // The reference time is 10:00 on 3 January, so a name day on that date still counts as
    // today's, not next year's.
    const DateTime jan3{2025, 1, 3, 10, 0, 0};
    EXPECT_EQ(KovetkezoNevnap(people[3], jan3), (DateTime{2025, 1, 3})) << "today's is today";
    EXPECT_EQ(KovetkezoNevnap(people[2], jan3), (DateTime{2025, 4, 30}));
    EXPECT_EQ(KovetkezoNevnap(people[1], jan3), (DateTime{2026, 1, 2})) << "yesterday's is next year's";
    // Sorrend orders indices by next name day: index 3 on 3 January 2025, index 2 on 30 April,
    // index 0 on 25 November, index 1 on 2 January 2026.
    EXPECT_EQ(Sorrend(people, jan3), (std::vector<std::size_t>{3, 2, 0, 1}));
    // On 1 May, 30 April has passed, so the person's other day, 25 November of the same year, is
    // the next one.
    EXPECT_EQ(KovetkezoNevnap(people[2], {2025, 5, 1}), (DateTime{2025, 11, 25})) << "the next of the person's days";
    // Across 29 February of a leap year, which has no names.
    EXPECT_EQ(KovetkezoNevnap(people[2], {2024, 2, 28}), (DateTime{2024, 4, 30}));
}

TEST(Ismerosok, BalloonAndTipLines) {
    const std::vector<Ismeros> people{
        {"Benjámin", "Beni", {{1, 3}}},
        {"Genovéva", "Geni néni", {{1, 3}}},
        {"Titusz", "Titi", {{1, 4}}},
    };
    // Each line starts with CR LF. Today's people are joined by commas in the order of the input,
    // and tomorrow's get a line of their own after them.
    EXPECT_EQ(BuborekSorok(people, {2025, 1, 3}, 100, 255),
              "\r\nMa Beni (Benjámin), Geni néni (Genovéva) névnapja van!\r\nHolnap Titi névnapja lesz (Titusz)!");
    // On 2 January both 3-January people are tomorrow's, so there is no line for today.
    EXPECT_EQ(BuborekSorok(people, {2025, 1, 2}, 100, 255),
              "\r\nHolnap Beni (Benjámin), Geni néni (Genovéva) névnapja lesz!");
    // On 5 January nobody has a name day today or tomorrow (Titusz's day was yesterday), which
    // gives empty text.
    EXPECT_EQ(BuborekSorok(people, {2025, 1, 5}, 100, 255), "");
    // Room for the first person only; then for none by name; then for nothing at all.
    const std::string oneShown = "\r\nMa Beni (Benjámin) … és még 1 névnapja van!";
    // Passing 255 minus the length of a line as the third argument leaves room for exactly that
    // line. Today's line keeps Beni and counts Geni as one more, and tomorrow's line is left out
    // for lack of room.
    EXPECT_EQ(BuborekSorok(people, {2025, 1, 3}, 255 - ToUtf16(oneShown).size(), 255), oneShown);
    const std::string noneShown = "\r\nMa … és még 2 névnapja van!";
    // With room only for the shortened line with no one named, both of today's people are counted
    // as 2 more.
    EXPECT_EQ(BuborekSorok(people, {2025, 1, 3}, 255 - ToUtf16(noneShown).size(), 255), noneShown);
    // 255 minus 250 leaves only 5 units, fewer than even the shortest line needs, so nothing is
    // shown.
    EXPECT_EQ(BuborekSorok(people, {2025, 1, 3}, 250, 255), "");
    // The tip takes a line only whole.
    EXPECT_EQ(TippSorok(people, {2025, 1, 3}, 255 - ToUtf16(oneShown).size(), 255),
              "\r\nHolnap Titi névnapja lesz (Titusz)!") << "the whole of today's line does not fit; tomorrow's does";
    // 127 minus 60 leaves 67 units, and tomorrow's line is 61 (CR LF plus 59 characters), so it
    // fits whole.
    EXPECT_EQ(TippSorok(people, {2025, 1, 2}, 60, 127), "\r\nHolnap Beni (Benjámin), Geni néni (Genovéva) névnapja lesz!");
}

TEST(Ismerosok, AnyTextComesBackExactly) {
    const std::string hostile[] = {
        "Kati néni",  "Feri a könyvelésről", "a|b||c", "\"idéző\" 'jelek'", [] {
            std::string s;
            for (int i = 0; i < 500; ++i) s += "é";  // 500 characters, 1000 bytes
            return s;
        }(),
        "%41%%", "sor\r\ntörés\tés\x01vezérlő\x7f", "|1|Ábel|102",
    };
    for (const std::string& label : hostile) {
        const Ismeros person{"Katalin", label, {{4, 30}, {11, 25}}};
        const std::string value = IsmerosErtek(person);
        // Exactly three separators remain whatever pipes the label holds, because IsmerosErtek
        // escapes the label's own pipes.
        EXPECT_EQ(std::count(value.begin(), value.end(), '|'), 3) << label;
        const auto back = IsmerosBol(value);
        ASSERT_TRUE(back.has_value()) << label;
        EXPECT_EQ(*back, person) << label;
    }
}

TEST(Ismerosok, DamagedOrUnknownValuesReadAsNothing) {
    // Each value is refused for one fault: too few fields, form 2 without its identity, empty or
    // badly ended days, 29 February, an unknown name, a percent escape that is cut short or not
    // hexadecimal, days that are not digits, an extra field, or an empty form of address.
    for (const char* value : {"", "1|Benjámin|Beni", "2|Benjámin|Beni|103", "1|Benjámin|Beni|", "1|Benjámin|Beni|103,",
                              "1|Benjámin|Beni|0229", "1|Nincsilyen|X|101", "1|Benjámin|%4|103", "1|Benjámin|%zz|103",
                              "1|Benjámin|Beni|abc", "1|Benjámin|Beni|103|x", "1|Benjámin||103"}) {
        EXPECT_FALSE(IsmerosBol(value).has_value()) << value;
    }
    // The same shape with days valid for Katalin reads, so each refusal above comes from its
    // single fault.
    EXPECT_TRUE(IsmerosBol("1|Katalin|Kati|430,1125").has_value());
}

// The second form carries the person's identity; the first (earlier releases') still reads, with
// none; whatever text the user typed comes back in either.
TEST(Ismerosok, TheSecondFormKeepsTheIdentity) {
    const Ismeros person{"Katalin", "a|b%7C\r\nc", {{4, 30}, {11, 25}}, "0123456789abcdef0123456789abcdef"};
    const std::string value = IsmerosErtek(person);
    // Form 2 puts the identity between the 2 and the name. In the label, | becomes %7C, % becomes
    // %25 and CR LF becomes %0D%0A, so the literal "%7C" is stored as "%257C" and reads back as
    // text, not as a pipe.
    EXPECT_EQ(value, "2|0123456789abcdef0123456789abcdef|Katalin|a%7Cb%257C%0D%0Ac|430,1125");
    EXPECT_EQ(IsmerosBol(value), person);
    Ismeros older = person;
    // With an empty azonosito, IsmerosErtek writes form 1, and reading form 1 gives an empty
    // azonosito back.
    older.azonosito.clear();
    EXPECT_EQ(IsmerosErtek(older), "1|Katalin|a%7Cb%257C%0D%0Ac|430,1125");
    EXPECT_EQ(IsmerosBol("1|Katalin|a%7Cb%257C%0D%0Ac|430,1125"), older);
    // Refused form-2 values: a missing identity field, an empty identity, an identity with a blank
    // or an escape in it, an extra field, and the unknown form 3.
    for (const char* damaged : {"2|Katalin|Kati|430", "2||Katalin|Kati|430", "2|a b|Katalin|Kati|430",
                                "2|a%7C|Katalin|Kati|430", "2|abc|Katalin|Kati|430|x", "3|abc|Katalin|Kati|430"}) {
        EXPECT_FALSE(IsmerosBol(damaged).has_value()) << damaged;
    }
    EXPECT_FALSE(IsmerosBol("2|" + std::string(65, 'a') + "|Katalin|Kati|430").has_value()) << "too long an identity";
}

// The same person (name, form of address and days) is refused a second time, when added and when
// another is changed into it; a change keeps the person's identity.
TEST(Ismerosok, TheSamePersonTwiceIsRefused) {
    // Two stored people, with value names Ismeros001 and Ismeros002 and identities k1 and f1.
    Ismerosok list(std::vector<TaroltIsmeros>{
        {"Ismeros001", "", {"Katalin", "Kati", {{4, 30}, {11, 25}}, "k1"}},
        {"Ismeros002", "", {"Ferenc", "Feri", {{10, 4}}, "f1"}},
    });
    struct Case {
        const char* what;
        std::optional<std::size_t> change;  // which to change; nothing: add
        Ismeros person;
        std::optional<IsmerosHiba> error;
    } cases[] = {
        {"the same", std::nullopt, {"Katalin", "Kati", {{4, 30}, {11, 25}}}, IsmerosHiba::MarVan},
        {"the same, days in another order", std::nullopt, {"Katalin", "Kati", {{11, 25}, {4, 30}}},
         IsmerosHiba::MarVan},
        {"other days", std::nullopt, {"Katalin", "Kati", {{11, 25}}}, std::nullopt},
        {"another form of address", std::nullopt, {"Katalin", "Kati néni", {{4, 30}, {11, 25}}}, std::nullopt},
        {"another changed into an existing one", 1, {"Katalin", "Kati", {{4, 30}, {11, 25}}}, IsmerosHiba::MarVan},
        {"a person changed into itself", 0, {"Katalin", "Kati", {{4, 30}, {11, 25}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case works on a copy, so an add or change that succeeds does not alter the list the
        // next case starts from.
        Ismerosok copy = list;
        // The same person means the same name, form of address and set of days, in any order.
        // Changing index 0 into its own content is allowed, but changing index 1 into index 0's
        // content is refused.
        EXPECT_EQ(c.change ? copy.Modosit(*c.change, c.person) : copy.Hozzaad(c.person), c.error) << c.what;
    }
    // This change is made on the original list, with a new form of address and fewer days.
    // Afterwards the person at index 0 still has identity k1 and value name Ismeros001.
    EXPECT_EQ(list.Modosit(0, {"Katalin", "Kati néni", {{11, 25}}}), std::nullopt);
    EXPECT_EQ(list.Mind()[0].azonosito, "k1") << "a change keeps who the person is";
    EXPECT_EQ(list.Lista()[0].ertekNev, "Ismeros001");
    EXPECT_EQ(HibaSzoveg(IsmerosHiba::MarVan),
              "Ez az ismerős már szerepel a listán ugyanezzel a névvel, megszólítással és napokkal.");
}

}  // namespace
}  // namespace kurdop
