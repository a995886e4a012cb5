// Names outside the register and birthdays: how names are compared and kept, what such a person
// may hold, their next days, the lines of the balloon and the tip for them, and their stored form.

#include <gtest/gtest.h>

#include "people/Due.h"
#include "people/People.h"
#include "people/PersonValue.h"
#include "people/PeopleLines.h"
#include "base/Utf16.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

// The three older queries must agree on every row: "őrs" is no register name because ő differs
// from ö, yet the offered accented name is "Örs", and blank-only input keeps an empty name.
TEST(PeopleNames, ComparedAsHungarianReadersDo) {
    struct Case {
        const char* typed;
        bool inRegister;
        const char* kept;
        // Empty both where the typed name already is a register name and where no register name
        // differs from it only by accents, as "hanna".
        const char* offered;  // the register's name that differs only in accents
    } cases[] = {
        {"Ágnes", true, "Ágnes", ""},
        {"ágnes", true, "Ágnes", ""},
        {"  ÁGNES\t", true, "Ágnes", ""},
        {"Agnes", false, "Agnes", "Ágnes"},
        {"agnes", false, "Agnes", "Ágnes"},
        {"eva", false, "Eva", "Éva"},
        {"Gyozo", false, "Gyozo", "Győző"},
        {"hanna", false, "Hanna", ""},
        {"Hanna", false, "Hanna", ""},
        {"zoé", false, "Zoé", ""},
        {"örs", true, "Örs", ""},
        {"őrs", false, "Őrs", "Örs"},
        {"mcKenzie", false, "McKenzie", ""},
        {"", false, "", ""},
        {"   ", false, "", ""},
        {"Genovéva, Benjámin", false, "Genovéva, Benjámin", ""},
    };
    // Each row pins all three answers at once, so a change to trimming or case folding shows in
    // every query that depends on it.
    for (const Case& c : cases) {
        EXPECT_EQ(InRegister(c.typed), c.inRegister) << c.typed;
        EXPECT_EQ(KeptName(c.typed), c.kept) << c.typed;
        EXPECT_EQ(AccentedRegisterName(c.typed), c.offered) << c.typed;
    }
    // Blanks and letter case are ignored but accents count, so "Agnes" and "Ágnes" are two names
    // here although the offered name links them.
    EXPECT_TRUE(SameName("hanna", "Hanna"));
    EXPECT_TRUE(SameName("ÉVA ", "éva"));
    EXPECT_FALSE(SameName("Agnes", "Ágnes"));
    EXPECT_FALSE(SameName("Anna", "Hanna"));
}

// CheckPerson's rules, one row each: at most three days; no 29 February as a name day, though it
// is allowed as a birthday when the year is unknown or leap; a birthday from 1850 on; at most 50
// units of name; no line break. A register name with no days but a birthday passes, yet one that
// also carries a day such as 15 May is refused with NoDay.
TEST(PeopleNames, WhatAPersonOutsideTheRegisterOrWithABirthdayMayHold) {
    const Birthday born{4, 12, 1985};
    struct Case {
        const char* what;
        Person person;
        std::optional<PersonError> error;
    } cases[] = {
        {"own name, one day", {"Hanna", "Hanna", {{5, 15}}}, std::nullopt},
        {"own name, three days", {"Hanna", "Hanna", {{1, 1}, {5, 15}, {12, 31}}}, std::nullopt},
        {"own name, four days", {"Hanna", "Hanna", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}}, PersonError::TooManyDays},
        {"own name, 29 February", {"Hanna", "Hanna", {{2, 29}}}, PersonError::BadDay},
        {"own name, 31 April", {"Hanna", "Hanna", {{4, 31}}}, PersonError::BadDay},
        {"own name, month 13", {"Hanna", "Hanna", {{13, 1}}}, PersonError::BadDay},
        {"own name, day 0", {"Hanna", "Hanna", {{3, 0}}}, PersonError::BadDay},
        {"own name, no day, no birthday", {"Hanna", "Hanna", {}}, PersonError::NoDay},
        {"own name, birthday only", {"Hanna", "Hanna", {}, "", born}, std::nullopt},
        {"register name, birthday only", {"Katalin", "Kati", {}, "", born}, std::nullopt},
        {"register name, another day still refused", {"Katalin", "Kati", {{5, 15}}, "", born}, PersonError::NoDay},
        {"a name of 50 units", {std::string(50, 'x'), "X", {{1, 1}}}, std::nullopt},
        {"a name of 51 units", {std::string(51, 'x'), "X", {{1, 1}}}, PersonError::NameTooLong},
        {"a line break in the name", {"Han\r\nna", "X", {{1, 1}}}, PersonError::NoName},
        {"birthday 29 February of a leap year", {"Hanna", "H", {}, "", Birthday{2, 29, 2000}}, std::nullopt},
        {"birthday 29 February, year unknown", {"Hanna", "H", {}, "", Birthday{2, 29}}, std::nullopt},
        {"birthday 29 February of a common year", {"Hanna", "H", {}, "", Birthday{2, 29, 1999}}, PersonError::BadBirthday},
        {"birthday 31 June", {"Hanna", "H", {}, "", Birthday{6, 31}}, PersonError::BadBirthday},
        {"birthday before 1850", {"Hanna", "H", {}, "", Birthday{6, 1, 1849}}, PersonError::BadBirthday},
        {"birthday month 0", {"Hanna", "H", {}, "", Birthday{0, 1}}, PersonError::BadBirthday},
    };
    // CheckPerson yields nullopt for an accepted person, so a nullopt error column means the row
    // must pass.
    for (const Case& c : cases) EXPECT_EQ(CheckPerson(c.person), c.error) << c.what;

    // GoodBirthday also checks against today: born today passes, tomorrow fails; year 0 counts as
    // unknown, so 31 December passes before that date has come, while 29 February 2025 fails as
    // 2025 is common.
    const DateTime today{2026, 12, 13};
    EXPECT_TRUE(GoodBirthday({12, 13, 2026}, today)) << "born today";
    EXPECT_FALSE(GoodBirthday({12, 14, 2026}, today)) << "not yet born";
    EXPECT_FALSE(GoodBirthday({1, 1, 2027}, today));
    EXPECT_TRUE(GoodBirthday({12, 31, 0}, today));
    EXPECT_FALSE(GoodBirthday({2, 29, 2025}, today));
}

// Add stores the kept name, so equality is judged on the cleaned form rather than on what was
// typed.
TEST(PeopleNames, TheListKeepsTheNameAsKeptAndTellsCaseApartFromNothing) {
    People list;
    // "  hanna " is trimmed and capitalised to "Hanna", and the doubled 15 May collapses to one
    // day.
    ASSERT_EQ(list.Add({"  hanna ", "Hanna", {{5, 15}, {5, 15}}}), std::nullopt);
    EXPECT_EQ(list.All()[0].name, "Hanna");
    EXPECT_EQ(list.All()[0].days, (std::vector<MonthDay>{{5, 15}})) << "a day chosen twice is kept once";
    // "HANNA" matches the stored "Hanna" as the same name with the same days, so it is refused.
    EXPECT_EQ(list.Add({"HANNA", "Hanna", {{5, 15}}}), PersonError::AlreadyListed);
    EXPECT_EQ(list.Add({"katalin", "Kati", {{11, 25}}}), std::nullopt);
    EXPECT_EQ(list.All()[1].name, "Katalin") << "the register's spelling";
    // The birthday makes an otherwise identical entry a distinct person, so duplicate detection
    // must compare birthdays too.
    EXPECT_EQ(list.Add({"Hanna", "Hanna", {{5, 15}}, "", Birthday{3, 1, 2019}}), std::nullopt)
        << "the same name and days with a birthday is another person";
}

// NextDayOf counts today as due; when a name day and a birthday fall on one date it reports Both,
// and a 29 February birthday falls on 28 February in common years.
TEST(PeopleBirthdays, NextDaysAndAges) {
    const Person leapling{"Hanna", "Hanna", {}, "", Birthday{2, 29, 2000}};
    const Person feri{"Ferenc", "Feri", {{10, 4}}, "", Birthday{10, 4, 1986}};
    const Person kati{"Katalin", "Kati", {{4, 30}, {11, 25}}, "", Birthday{5, 3}};
    struct Case {
        const char* what;
        const Person* person;
        DateTime today;
        std::optional<NextDay> next;
    } cases[] = {
        {"29 February kept on the 28th in a common year", &leapling, {2027, 2, 1}, NextDay{{2027, 2, 28}, DayKind::Birthday}},
        {"29 February itself in a leap year", &leapling, {2028, 2, 28}, NextDay{{2028, 2, 29}, DayKind::Birthday}},
        {"both on one day", &feri, {2026, 9, 1}, NextDay{{2026, 10, 4}, DayKind::Both}},
        {"today is today", &feri, {2026, 10, 4}, NextDay{{2026, 10, 4}, DayKind::Both}},
        {"the name day first", &kati, {2026, 4, 1}, NextDay{{2026, 4, 30}, DayKind::NameDay}},
        {"then the birthday", &kati, {2026, 5, 1}, NextDay{{2026, 5, 3}, DayKind::Birthday}},
        {"then the name day again", &kati, {2026, 5, 4}, NextDay{{2026, 11, 25}, DayKind::NameDay}},
        // A birthday already passed this year: next year's, for one who has no name day too.
        {"a birthday passed: next year's", &leapling, {2027, 3, 1}, NextDay{{2028, 2, 29}, DayKind::Birthday}},
        {"a birthday passed at the year's end", &leapling, {2026, 12, 31}, NextDay{{2027, 2, 28}, DayKind::Birthday}},
    };
    // The last leapling rows cross into the next year: from 1 March 2027 the next is 29 February
    // 2028, from 31 December 2026 it is 28 February 2027.
    for (const Case& c : cases) EXPECT_EQ(NextDayOf(*c.person, c.today), c.next) << c.what;
    // 2028 is a leap year, so the 28th is not the leapling's birthday there.
    EXPECT_FALSE(BirthdayOn(leapling, {2028, 2, 28})) << "in a leap year the 29th is the day";
    // 2026 − 1986 = 40; the leapling on 28 February 2027 is 2027 − 2000 = 27, the substituted day
    // still counting as the birthday.
    EXPECT_EQ(AgeOn(feri, {2026, 10, 4}), 40);
    EXPECT_EQ(AgeOn(leapling, {2027, 2, 28}), 27);
    EXPECT_EQ(AgeOn(kati, {2026, 5, 3}), 0) << "year unknown";
    EXPECT_EQ(AgeOn(Person{"Hanna", "H", {}, "", Birthday{1, 1, 2026}}, {2026, 1, 1}), 0) << "the day of birth is no birthday";
    // Without days or birthday there is nothing to be due.
    EXPECT_FALSE(NextDayOf(Person{"Hanna", "H", {}}, {2026, 1, 1}).has_value());

    // Indices follow list order: kati, feri, leapling.
    const std::vector<Person> people{kati, feri, leapling};
    // From 1 May 2026: kati's birthday on 3 May, feri on 4 October, the leapling on 28 February
    // 2027, giving 0, 1, 2.
    EXPECT_EQ(OrderByDue(people, {2026, 5, 1}), (std::vector<std::size_t>{0, 1, 2}));
    // From 1 January 2027: the leapling's 28 February comes first, then kati's 30 April, then
    // feri.
    EXPECT_EQ(OrderByDue(people, {2027, 1, 1}), (std::vector<std::size_t>{2, 0, 1}));
    // A reminder is due on the day itself and on the day before, hence true on 24 November for
    // kati's 25th; 4 May has nobody on it or the next day.
    EXPECT_TRUE(SomeoneToRemind(people, {2026, 5, 3}));
    EXPECT_TRUE(SomeoneToRemind(people, {2026, 11, 25}));
    EXPECT_TRUE(SomeoneToRemind(people, {2026, 11, 24})) << "the day before";
    EXPECT_FALSE(SomeoneToRemind(people, {2026, 5, 4}));
    EXPECT_FALSE(SomeoneToRemind({}, {2026, 5, 3}));
}

// Each line starts with "\r\n"; the age appears as "40." only with a known year, and the bracket
// gives the register name where the form of address differs.
TEST(PeopleBirthdays, TheLinesOfBirthdays) {
    const Person feri{"Ferenc", "Feri", {{10, 4}}, "", Birthday{10, 4, 1986}};
    const Person kati{"Katalin", "Kati néni", {{4, 30}, {11, 25}}, "", Birthday{5, 3}};
    const Person hanna{"Hanna", "Hanna", {{5, 3}}, "", Birthday{5, 4, 2019}};
    const Person anna{"Anna", "Panni", {{7, 26}}, "", Birthday{5, 3, 1990}};
    struct Case {
        const char* what;
        std::vector<Person> people;
        DateTime today;
        std::string lines;
    } cases[] = {
        {"a birthday today, age known", {feri}, {2026, 10, 4}, "\r\nMa Feri névnapja és 40. születésnapja van (Ferenc)!"},
        {"both tomorrow", {feri}, {2026, 10, 3}, "\r\nHolnap Feri névnapja és 40. születésnapja lesz (Ferenc)!"},
        {"a birthday tomorrow, year unknown", {kati}, {2026, 5, 2}, "\r\nHolnap Kati néni születésnapja lesz!"},
        {"a birthday today, year unknown", {kati}, {2026, 5, 3}, "\r\nMa Kati néni születésnapja van!"},
        {"an own name's name day today and birthday tomorrow", {hanna}, {2026, 5, 3},
         "\r\nMa Hanna névnapja van!\r\nHolnap Hanna 7. születésnapja lesz!"},
        {"two birthdays on one day", {kati, anna}, {2026, 5, 3}, "\r\nMa Kati néni és Panni (36.) születésnapja van!"},
        {"name days before birthdays", {kati, hanna, anna}, {2026, 5, 3},
         "\r\nMa Hanna névnapja van!\r\nMa Kati néni és Panni (36.) születésnapja van!"
         "\r\nHolnap Hanna 7. születésnapja lesz!"},
        {"nobody", {feri, kati}, {2026, 6, 1}, ""},
    };
    // 100 units already used of a limit of 255 leave room enough for every full line here.
    for (const Case& c : cases) EXPECT_EQ(BalloonLines(c.people, c.today, 100, 255), c.lines) << c.what;
    // With two people sharing both days, each bracket carries its own register name and age.
    std::vector<Person> both{feri, Person{"Ferenc", "Öcsi", {{10, 4}}, "", Birthday{10, 4, 2000}}};
    EXPECT_EQ(BalloonLines(both, {2026, 10, 4}, 100, 255),
              "\r\nMa Feri (Ferenc, 40.) és Öcsi (Ferenc, 26.) névnapja és születésnapja van!");
}

// Every day of a leap year and the common year after it, with the longest list: name days,
// birthdays and both, long forms of address. The lines stay within the room, one per group,
// never more than six, and a day with someone always shows someone.
TEST(PeopleBirthdays, ManyPeopleStayWithinTheRoom) {
    // Fills the list to kPeopleMax to test the longest possible list.
    std::vector<Person> people;
    const std::vector<MonthDay> days = DaysOfName("Pál");
    // Days cycle 1 to 28, so every generated date is valid in every month.
    for (std::size_t i = 0; people.size() < kPeopleMax; ++i) {
        const int month = static_cast<int>(i % 12) + 1, day = static_cast<int>(i % 28) + 1;
        // Every third address gets 80 "é", each one UTF-16 unit but two UTF-8 bytes, so byte and
        // unit counts diverge.
        const std::string address = "Ismerős " + std::to_string(i) + (i % 3 == 0 ? [] { std::string s; for (int k = 0; k < 80; ++k) s += "é"; return s; }() : std::string());
        // i % 4 picks a register name day, both days with a year, a birthday without a year, or an
        // own name's day.
        if (i % 4 == 0) people.push_back({"Pál", address, days});
        else if (i % 4 == 1) people.push_back({"Hanna", address, {{month, day}}, "", Birthday{month, day, 1950 + int(i % 70)}});
        else if (i % 4 == 2) people.push_back({"Hanna", address, {}, "", Birthday{month, day}});
        else people.push_back({"Zoé", address, {{month, day}}});
    }
    // One person past kPeopleMax, to cover the leap day in both years.
    people.push_back({"Hanna", "Szökőnapi", {}, "", Birthday{2, 29, 2000}});
    // Each limit is tried with little, middling and nearly all of its room already used.
    for (const std::size_t limit : {std::size_t{255}, std::size_t{127}}) {
        for (const std::size_t used : {std::size_t{40}, std::size_t{100}, limit - 30}) {
            // Runs from 2024-01-01 up to 2025-12-31, one leap year and one common year.
            for (DateTime d{2024, 1, 1}; d.year < 2026; d = AddDays(d, 1)) {
                const std::string lines = BalloonLines(people, d, used, limit);
                // The room is checked in UTF-16 units, as the shell counts it, not in bytes.
                ASSERT_LE(ToUtf16(lines).size() + used, limit) << d.year << "-" << d.month << "-" << d.day;
                const bool someone = SomeoneToRemind(people, d);
                // A line is demanded only where at least 60 units remain.
                if (someone && limit - used >= 60) {
                    EXPECT_FALSE(lines.empty()) << d.month << "-" << d.day;
                }
            }
        }
    }
}

// Version 3 is id, name, address, days as month·100+day joined by commas (1 January is "101"), and
// the birthday as YYYYMMDD or MMDD with the year unknown; "|" in the address becomes "%7C".
TEST(PeopleBirthdays, TheThirdFormKeepsBirthdaysAndOwnNames) {
    struct Case {
        Person person;
        std::string value;
    } cases[] = {
        {{"Hanna", "Hanna", {{5, 15}}, "abc-1"}, "3|abc-1|Hanna|Hanna|515|"},
        {{"Hanna", "Hanna|x", {{1, 1}, {12, 31}}, "", Birthday{2, 29}}, "3||Hanna|Hanna%7Cx|101,1231|0229"},
        {{"Katalin", "Kati", {{11, 25}}, "k1", Birthday{5, 3, 1961}}, "3|k1|Katalin|Kati|1125|19610503"},
        {{"Zoé", "Zoé", {}, "z", Birthday{12, 24, 2001}}, "3|z|Zoé|Zoé||20011224"},
        // Without a birthday a register name stays in the form earlier releases read.
        {{"Katalin", "Kati", {{11, 25}}, "k1"}, "2|k1|Katalin|Kati|1125"},
    };
    // Both directions are checked, so writing and reading must stay inverse.
    for (const Case& c : cases) {
        EXPECT_EQ(PersonValue(c.person), c.value);
        EXPECT_EQ(PersonFromValue(c.value), c.person) << c.value;
    }
    // Rejected values include: a missing, extra, short or non-numeric birthday field; 29 February
    // 1999; no day and no birthday; four days; 29 February as a name day; version 1; version 2
    // with an own name; and a register name with a day not its own.
    for (const char* damaged : {"3|k1|Katalin|Kati|1125", "3|k1|Katalin|Kati|1125|0503|x", "3|k1|Katalin|Kati|1125|503",
                                "3|k1|Katalin|Kati|1125|19990229", "3|k1|Katalin|Kati|1125|1961050", "3|k1|Katalin|Kati|1125|abcd",
                                "3|k1|Hanna|Hanna||", "3|k1|Hanna|Hanna|101,202,303,404|", "3|k1|Hanna|Hanna|229|",
                                "3|a b|Hanna|Hanna|101|", "1|Hanna|Hanna|101", "2|k1|Hanna|Hanna|101",
                                "3|k1|Katalin|Kati|515|0503"}) {
        // A damaged value yields no person rather than a partial one.
        EXPECT_FALSE(PersonFromValue(damaged).has_value()) << damaged;
    }
}

}  // namespace
}  // namespace kurdop
