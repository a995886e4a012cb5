// The user's people: the days of a name, what may be added, the next name days in order, the
// lines of the balloon and the tip with their shortening, and how a person is kept and read back.

#include <gtest/gtest.h>

#include "people/Due.h"
#include "people/People.h"
#include "people/PersonValue.h"
#include "people/PeopleLines.h"
#include "base/Utf16.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

TEST(People, TheDaysOfAName) {
    EXPECT_EQ(DaysOfName("Genovéva"), (std::vector<MonthDay>{{1, 3}}));
    EXPECT_EQ(DaysOfName("Katalin"), (std::vector<MonthDay>{{4, 30}, {11, 25}}));
    EXPECT_EQ(DaysOfName("Pál"), (std::vector<MonthDay>{{1, 25}, {6, 26}, {6, 29}, {6, 30}}));
    EXPECT_TRUE(DaysOfName("Nincsilyen").empty());
    EXPECT_TRUE(DaysOfName("").empty());
    EXPECT_TRUE(DaysOfName("Genovéva, Benjámin").empty()) << "a whole names text is no name";
}

TEST(People, WhatMayBeAdded) {
    struct Case {
        Person person;
        std::optional<PersonError> error;
    } cases[] = {
        {{"Katalin", "Kati", {{11, 25}}}, std::nullopt},
        {{"Nincsilyen", "X", {{1, 1}}}, std::nullopt},
        {{" \t", "X", {{1, 1}}}, PersonError::NoName},
        {{"Katalin", "  ", {{11, 25}}}, PersonError::NoFormOfAddress},
        {{"Katalin", std::string(501, 'x'), {{11, 25}}}, PersonError::TooLong},
        {{"Katalin", std::string(500, 'x'), {{11, 25}}}, std::nullopt},
        {{"Katalin", "Kati", {}}, PersonError::NoDay},
        {{"Katalin", "Kati", {{1, 3}}}, PersonError::NoDay},
        {{"Katalin", "Kati", {{2, 29}}}, PersonError::NoDay},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckPerson(c.person), c.error) << c.person.formOfAddress.substr(0, 10);
    People list;
    for (std::size_t i = 0; i < kPeopleMax; ++i) {
        ASSERT_EQ(list.Add({"Ábel", "Ábel " + std::to_string(i), {{1, 2}}}), std::nullopt);
    }
    EXPECT_EQ(list.Add({"Ábel", "one more", {{1, 2}}}), PersonError::Full);
    EXPECT_EQ(list.All().size(), 200u);
    list.Remove(0);
    EXPECT_EQ(list.All().front().formOfAddress, "Ábel 1");
    EXPECT_EQ(list.Change(0, {"Katalin", "Kati", {{11, 25}, {4, 30}}}), std::nullopt);
    EXPECT_EQ(list.All().front().days, (std::vector<MonthDay>{{4, 30}, {11, 25}})) << "kept in calendar order";
}

TEST(People, NextNameDaysSoonestFirst) {
    const std::vector<Person> people{
        {"Katalin", "Kati, csak ősszel", {{11, 25}}},
        {"Ábel", "Ábel bácsi", {{1, 2}}},
        {"Katalin", "Kati", {{4, 30}, {11, 25}}},
        {"Genovéva", "Geni", {{1, 3}}},
    };
    const DateTime jan3{2025, 1, 3, 10, 0, 0};
    EXPECT_EQ(NextNameDay(people[3], jan3), (DateTime{2025, 1, 3})) << "today's is today";
    EXPECT_EQ(NextNameDay(people[2], jan3), (DateTime{2025, 4, 30}));
    EXPECT_EQ(NextNameDay(people[1], jan3), (DateTime{2026, 1, 2})) << "yesterday's is next year's";
    EXPECT_EQ(OrderByDue(people, jan3), (std::vector<std::size_t>{3, 2, 0, 1}));
    EXPECT_EQ(NextNameDay(people[2], {2025, 5, 1}), (DateTime{2025, 11, 25})) << "the next of the person's days";
    // Across 29 February of a leap year, which has no names.
    EXPECT_EQ(NextNameDay(people[2], {2024, 2, 28}), (DateTime{2024, 4, 30}));
}

TEST(People, BalloonAndTipLines) {
    const std::vector<Person> people{
        {"Benjámin", "Beni", {{1, 3}}},
        {"Genovéva", "Geni néni", {{1, 3}}},
        {"Titusz", "Titi", {{1, 4}}},
    };
    EXPECT_EQ(BalloonLines(people, {2025, 1, 3}, 100, 255),
              "\r\nMa Beni (Benjámin) és Geni néni (Genovéva) névnapja van!\r\nHolnap Titi névnapja lesz (Titusz)!");
    EXPECT_EQ(BalloonLines(people, {2025, 1, 2}, 100, 255),
              "\r\nHolnap Beni (Benjámin) és Geni néni (Genovéva) névnapja lesz!");
    EXPECT_EQ(BalloonLines(people, {2025, 1, 5}, 100, 255), "");
    // Room for the first person only: the others counted, as the user's people; then too little
    // for today's line and tomorrow's, and both days share one; then too little for anything.
    const std::string oneShown = "\r\nHolnap Beni (Benjámin) … és még 1 ismerőse névnapja lesz!";
    EXPECT_EQ(BalloonLines(people, {2025, 1, 2}, 255 - ToUtf16(oneShown).size(), 255), oneShown);
    const std::string bothDays = "\r\nMa Beni … és még 1 ismerőse, holnap Titi ünnepel!";
    EXPECT_EQ(BalloonLines(people, {2025, 1, 3}, 255 - ToUtf16(bothDays).size(), 255), bothDays);
    EXPECT_EQ(BalloonLines(people, {2025, 1, 3}, 250, 255), "");
    // The tip's lines follow the same rules within its own limit.
    EXPECT_EQ(TipLines(people, {2025, 1, 2}, 60, 127), "\r\nHolnap Beni (Benjámin) és Geni néni (Genovéva) névnapja lesz!");
    EXPECT_EQ(TipLines(people, {2025, 1, 3}, 127 - ToUtf16(bothDays).size(), 127), bothDays);
}

// A form of address too long for the room is shortened, never replaced by a bare count: the
// user still reads whose day it is.
TEST(People, ALongFormOfAddressIsShortenedNotLeftOut) {
    const std::string address = "Kati néni " + std::string(490, 'x');
    const std::vector<Person> people{{"Katalin", address, {{11, 25}}}};
    const std::u16string wide = ToUtf16(address);
    for (const std::size_t used : {100u, 150u, 200u, 212u}) {
        const std::size_t room = 255 - used;
        const std::size_t kept = room - ToUtf16("\r\nHolnap … névnapja lesz (Katalin)!").size();
        const std::string expected = "\r\nHolnap " + ToUtf8(wide.substr(0, kept)) + "… névnapja lesz (Katalin)!";
        EXPECT_EQ(BalloonLines(people, {2025, 11, 24}, used, 255), expected) << used;
        EXPECT_EQ(ToUtf16(expected).size(), room);
    }
    // The blank before the "…" goes.
    EXPECT_EQ(BalloonLines(people, {2025, 11, 24}, 215, 255), "\r\nHolnap Kati… névnapja lesz (Katalin)!");
    // The tip shortens it as well.
    EXPECT_EQ(TipLines(people, {2025, 11, 25}, 85, 127), "\r\nMa Kati néni xx… névnapja van (Katalin)!");
}

// Cut anywhere, a form of address of characters outside the basic plane never keeps half of one,
// and one written with combining accents never keeps a letter without its accent; every line stays
// within its room and names the register's name.
TEST(People, ShortenedAddressesNeverSplitACharacter) {
    std::string cakes, accents;
    for (int i = 0; i < 100; ++i) cakes += "\U0001F382";       // two UTF-16 units each
    for (int i = 0; i < 100; ++i) accents += "E\u0301\u030B";  // a letter and two accents, three units
    for (const auto& [address, least] : {std::pair{cakes, std::string("\U0001F382")}, std::pair{accents, std::string("E\u0301\u030B")}}) {
        const std::vector<Person> people{{"Katalin", address, {{11, 25}}}};
        // Down to the least room for one of them and the "…".
        for (std::size_t used = 150; used <= 255 - ToUtf16("\r\nMa " + least + "… névnapja van (Katalin)!").size(); ++used) {
            const std::string line = BalloonLines(people, {2025, 11, 25}, used, 255);
            ASSERT_FALSE(line.empty()) << used;
            EXPECT_LE(ToUtf16(line).size(), 255 - used) << used;
            EXPECT_EQ(ToUtf8(ToUtf16(line)), line) << used;
            EXPECT_EQ(line.find("\xEF\xBF\xBD"), std::string::npos) << "a replacement character at " << used;
            EXPECT_NE(line.find(least + "… névnapja van (Katalin)!"), std::string::npos) << line;
        }
    }
}

// Several people on one day: their forms of address are shortened before anyone is left out, and
// however little room there is, the first person is named, or the day's people are counted, or
// the line is left out whole.
TEST(People, SeveralPeopleShortenedBeforeAnyoneIsLeftOut) {
    const std::vector<Person> people{
        {"Katalin", "Kati néni, a szomszéd a harmadikról", {{11, 25}}},
        {"Katalin", "Katica, a kis unokahúgom", {{11, 25}}},
        {"Katalin", "Kata, az osztályfőnök", {{11, 25}}},
    };
    const DateTime nov25{2025, 11, 25};
    EXPECT_EQ(BalloonLines(people, nov25, 150, 255),
              "\r\nMa Kati néni, a sz… (Katalin), Katica, a kis u… (Katalin) és Kata, az osztál… (Katalin) "
              "névnapja van!");
    EXPECT_EQ(BalloonLines(people, nov25, 190, 255), "\r\nMa Kati néni, a sz… (Katalin) … és még 2 ismerőse névnapja van!");
    const std::string counted = "\r\nMa 3 ismerőse ünnepel!";
    bool told = false, named = false;
    for (std::size_t used = 255; used-- > 0;) {
        const std::string line = BalloonLines(people, nov25, used, 255);
        EXPECT_LE(ToUtf16(line).size(), 255 - used);
        if (line.empty()) {
            EXPECT_FALSE(told) << "more room, and the line went: " << used;
            continue;
        }
        told = true;
        if (line == counted) {
            EXPECT_FALSE(named) << "more room, and the people named went: " << used;
            continue;
        }
        named = true;
        EXPECT_NE(line.find("(Katalin)"), std::string::npos) << line;
        EXPECT_EQ(line.find("Ma …"), std::string::npos) << "nobody named: " << line;
    }
    EXPECT_TRUE(named);
}

// The most people the list holds, all on one day, each with the longest form of address.
TEST(People, AFullListOnOneDay) {
    std::vector<Person> people;
    for (std::size_t i = 0; i < kPeopleMax; ++i) {
        people.push_back({"Katalin", std::to_string(i) + std::string(kFormOfAddressMax - 3, 'k'), {{11, 25}}});
    }
    const std::string line = BalloonLines(people, {2025, 11, 25}, 150, 255);
    EXPECT_LE(ToUtf16(line).size(), 105u);
    EXPECT_EQ(line.rfind("\r\nMa 0kkk", 0), 0u) << line;
    EXPECT_NE(line.find("… és még "), std::string::npos) << line;
}

// Today's long line does not crowd tomorrow's out: each day gets a share of the room.
TEST(People, TodayAndTomorrowShareTheRoom) {
    const std::vector<Person> people{
        {"Benjámin", "Beni, " + std::string(300, 'b'), {{1, 3}}},
        {"Titusz", "Titi, " + std::string(300, 't'), {{1, 4}}},
    };
    const std::string lines = BalloonLines(people, {2025, 1, 3}, 150, 255);
    EXPECT_LE(ToUtf16(lines).size(), 105u);
    EXPECT_EQ(lines.rfind("\r\nMa Beni, bbb", 0), 0u) << lines;
    EXPECT_NE(lines.find("… névnapja van (Benjámin)!\r\nHolnap Titi, ttt"), std::string::npos) << lines;
    EXPECT_NE(lines.find("… névnapja lesz (Titusz)!"), std::string::npos) << lines;
}

TEST(People, AnyTextComesBackExactly) {
    const std::string hostile[] = {
        "Kati néni",  "Feri a könyvelésről", "a|b||c", "\"idéző\" 'jelek'", [] {
            std::string s;
            for (int i = 0; i < 500; ++i) s += "é";  // 500 characters, 1000 bytes
            return s;
        }(),
        "%41%%", "sor\r\ntörés\tés\x01vezérlő\x7f", "|1|Ábel|102",
    };
    for (const std::string& label : hostile) {
        const Person person{"Katalin", label, {{4, 30}, {11, 25}}};
        const std::string value = PersonValue(person);
        EXPECT_EQ(std::count(value.begin(), value.end(), '|'), 3) << label;
        const auto back = PersonFromValue(value);
        ASSERT_TRUE(back.has_value()) << label;
        EXPECT_EQ(*back, person) << label;
    }
}

TEST(People, DamagedOrUnknownValuesReadAsNothing) {
    for (const char* value : {"", "1|Benjámin|Beni", "2|Benjámin|Beni|103", "1|Benjámin|Beni|", "1|Benjámin|Beni|103,",
                              "1|Benjámin|Beni|0229", "1|Nincsilyen|X|101", "1|Benjámin|%4|103", "1|Benjámin|%zz|103",
                              "1|Benjámin|Beni|abc", "1|Benjámin|Beni|103|x", "1|Benjámin||103"}) {
        EXPECT_FALSE(PersonFromValue(value).has_value()) << value;
    }
    EXPECT_TRUE(PersonFromValue("1|Katalin|Kati|430,1125").has_value());
}

// The second form carries the person's identity; the first (earlier releases') still reads, with
// none; whatever text the user typed comes back in either.
TEST(People, TheSecondFormKeepsTheIdentity) {
    const Person person{"Katalin", "a|b%7C\r\nc", {{4, 30}, {11, 25}}, "0123456789abcdef0123456789abcdef"};
    const std::string value = PersonValue(person);
    EXPECT_EQ(value, "2|0123456789abcdef0123456789abcdef|Katalin|a%7Cb%257C%0D%0Ac|430,1125");
    EXPECT_EQ(PersonFromValue(value), person);
    Person older = person;
    older.identity.clear();
    EXPECT_EQ(PersonValue(older), "1|Katalin|a%7Cb%257C%0D%0Ac|430,1125");
    EXPECT_EQ(PersonFromValue("1|Katalin|a%7Cb%257C%0D%0Ac|430,1125"), older);
    for (const char* damaged : {"2|Katalin|Kati|430", "2||Katalin|Kati|430", "2|a b|Katalin|Kati|430",
                                "2|a%7C|Katalin|Kati|430", "2|abc|Katalin|Kati|430|x", "3|abc|Katalin|Kati|430"}) {
        EXPECT_FALSE(PersonFromValue(damaged).has_value()) << damaged;
    }
    EXPECT_FALSE(PersonFromValue("2|" + std::string(65, 'a') + "|Katalin|Kati|430").has_value()) << "too long an identity";
}

// The same person (name, form of address and days) is refused a second time, when added and when
// another is changed into it, blanks around the form of address aside; a change keeps the
// person's identity and the form of address as typed.
TEST(People, TheSamePersonTwiceIsRefused) {
    People list(std::vector<StoredPerson>{
        {"Ismeros001", "", {"Katalin", "Kati", {{4, 30}, {11, 25}}, "k1"}},
        {"Ismeros002", "", {"Ferenc", "Feri", {{10, 4}}, "f1"}},
    });
    struct Case {
        const char* what;
        std::optional<std::size_t> change;  // which to change; nothing: add
        Person person;
        std::optional<PersonError> error;
    } cases[] = {
        {"the same", std::nullopt, {"Katalin", "Kati", {{4, 30}, {11, 25}}}, PersonError::AlreadyListed},
        {"the same, days in another order", std::nullopt, {"Katalin", "Kati", {{11, 25}, {4, 30}}},
         PersonError::AlreadyListed},
        {"other days", std::nullopt, {"Katalin", "Kati", {{11, 25}}}, std::nullopt},
        {"another form of address", std::nullopt, {"Katalin", "Kati néni", {{4, 30}, {11, 25}}}, std::nullopt},
        {"a blank after the form of address", std::nullopt, {"Katalin", "Kati ", {{4, 30}, {11, 25}}},
         PersonError::AlreadyListed},
        {"a no-break space and a tab around it", std::nullopt, {"Katalin", "\xC2\xA0Kati\t", {{4, 30}, {11, 25}}},
         PersonError::AlreadyListed},
        {"a blank inside it", std::nullopt, {"Katalin", "Ka ti", {{4, 30}, {11, 25}}}, std::nullopt},
        {"another changed into an existing one but for a blank", 1, {"Katalin", " Kati", {{4, 30}, {11, 25}}},
         PersonError::AlreadyListed},
        {"another changed into an existing one", 1, {"Katalin", "Kati", {{4, 30}, {11, 25}}}, PersonError::AlreadyListed},
        {"a person changed into itself", 0, {"Katalin", "Kati", {{4, 30}, {11, 25}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        People copy = list;
        EXPECT_EQ(c.change ? copy.Change(*c.change, c.person) : copy.Add(c.person), c.error) << c.what;
    }
    EXPECT_EQ(list.Change(0, {"Katalin", "Kati néni ", {{11, 25}}}), std::nullopt);
    EXPECT_EQ(list.All()[0].formOfAddress, "Kati néni ") << "kept as typed";
    EXPECT_EQ(list.All()[0].identity, "k1") << "a change keeps who the person is";
    EXPECT_EQ(list.AsEdited()[0].valueName, "Ismeros001");
    EXPECT_EQ(PersonErrorText(PersonError::AlreadyListed),
              "Ez az ismerős már szerepel a listán ugyanezzel a névvel, megszólítással, napokkal és születésnappal.");
}

}  // namespace
}  // namespace kurdop
