// The people's lines in the tip and the balloons: everyone whose day is today or tomorrow named or
// counted, each day naming one of its people while there is room for that, no bracket that only
// repeats the form of address, and the room measured in the units the shell counts.

#include "people/PeopleLines.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "namedays/DayTexts.h"
#include "people/TrayTexts.h"
#include "unit/people/RealCase.h"

namespace kurdop::people {
namespace {

TEST(PeopleLines, TheRealCaseNamesOrCountsEveryone) {
    const std::string tipDay = namedays::TipText(kNov24);
    const std::string balloonDay = namedays::DayBalloonText(namedays::DayAnnouncement(kNov24));
    ASSERT_EQ(ToUtf16(tipDay).size(), 52u);
    struct Row {
        const char* what;
        std::string text;
        std::string expected;
    } rows[] = {
        {"the tip: a line for both days, one of each named", TrayTipText(kRealCase, kNov24),
         tipDay + "\r\nMa Emi … és még 4, holnap Kati néni … és még 3 ismerőse ünnepel!"},
        {"the day balloon: today in one line, tomorrow's four named or counted", DayBalloonWithPeople(kRealCase, kNov24),
         balloonDay + "\r\nMa Emi (Emma), Hanna … és még 3 ismerőse ünnepel!"
                      "\r\nHolnap Kati néni (Katalin), Katica (Katalin) … és még 2 ismerőse névnapja lesz!"},
        {"the reminder: everyone named", ReminderBalloonText(kRealCase, kNov24),
         "Ma Emi (Emma), Hanna, Pötyike (Emma, 7.), Zoli (35.) és Gábor bácsi (50.) ünnepel!"
         "\r\nHolnap Kati néni (Katalin), Katica (Katalin), Kata (Katinka) és Kató mama (Katalin) névnapja lesz!"
         "\r\n\r\nMa Emma névnapja van.\r\nHolnap Katalin, Katinka névnapja lesz."},
    };
    for (const Row& r : rows) EXPECT_EQ(r.text, r.expected) << r.what;

    // The same people in less and less room: what each day keeps.
    struct Room {
        std::size_t room;
        std::string lines;
    } rooms[] = {
        {400,
         "\r\nMa Emi (Emma) és Hanna névnapja van!\r\nMa Pötyike névnapja és 7. születésnapja van (Emma)!"
         "\r\nMa Zoli (35.) és Gábor bácsi (50.) születésnapja van!"
         "\r\nHolnap Kati néni (Katalin), Katica (Katalin), Kata (Katinka) és Kató mama (Katalin) névnapja lesz!"},
        {131,
         "\r\nMa Emi (Emma), Hanna … és még 3 ismerőse ünnepel!\r\nHolnap Kati néni (Katalin) … és még 3 ismerőse "
         "névnapja lesz!"},
        {106, "\r\nMa Emi (Emma) … és még 4 ismerőse ünnepel!\r\nHolnap Kati néni (Katalin) … és még 3 ismerőse ünnepel!"},
        {100, "\r\nMa Emi … és még 4, holnap Kati néni … és még 3 ismerőse ünnepel!"},
        {61, "\r\nMa Emi … és még 4, holnap Kati… és még 3 ismerőse ünnepel!"},
        {53, "\r\nMa 5 ismerőse ünnepel!\r\nHolnap 4 ismerőse ünnepel!"},
        {51, "\r\nMa 5, holnap 4 ismerőse ünnepel!"},
        {33, "\r\nMa 5 ismerőse ünnepel!"},
        {23, ""},
    };
    for (const Room& r : rooms) EXPECT_EQ(BalloonLines(kRealCase, kNov24, 1000 - r.room, 1000), r.lines) << r.room;
}

// Whom the lines name or count on each day: a line's people are its names before the words of the
// day, split at the commas and the "és" outside brackets, and the counted rest ("… és még 3", "Ma 5
// ismerőse").
// The fixtures' forms of address hold no comma.
struct Told {
    std::size_t today = 0, tomorrow = 0;          // named or counted
    std::size_t todayNamed = 0, tomorrowNamed = 0;  // named
};

std::size_t Number(std::string_view text) {
    std::size_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// One day's part of a line: "Emi (Emma), Hanna … és még 3 ismerőse", "5"; returns {told, named}.
std::pair<std::size_t, std::size_t> Part(std::string_view part) {
    if (part.ends_with(" ismerőse")) part.remove_suffix(std::string_view(" ismerőse").size());
    if (!part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos) return {Number(part), 0};
    std::size_t counted = 0;
    if (const std::size_t rest = part.find(" és még "); rest != std::string_view::npos) {
        counted = Number(part.substr(rest + std::string_view(" és még ").size()));
        part = part.substr(0, rest);
    }
    std::size_t named = 1, depth = 0;
    for (std::size_t i = 0; i + 1 < part.size(); ++i) {
        if (part[i] == '(') ++depth;
        if (part[i] == ')') --depth;
        if (depth == 0 && part[i] == ',' && part[i + 1] == ' ') ++named;
        if (depth == 0 && part.substr(i).starts_with(" és ")) ++named;
    }
    return {named + counted, named};
}

Told WhoIsTold(const std::string& lines) {
    Told told;
    for (std::size_t at = 0; at < lines.size();) {
        EXPECT_EQ(lines.compare(at, 2, "\r\n"), 0) << lines;
        at += 2;
        const std::size_t end = std::min(lines.find("\r\n", at), lines.size());
        std::string_view line = std::string_view(lines).substr(at, end - at);
        at = end;
        const bool today = line.starts_with("Ma ");
        EXPECT_TRUE(today || line.starts_with("Holnap ")) << line;
        line.remove_prefix(today ? 3 : 7);
        // The words after the people: the longest ending that matches.
        for (const std::string_view words : {" ismerőse ünnepel!", " ünnepel!", " névnapja és születésnapja van!",
                                             " névnapja és születésnapja lesz!", " születésnapja van!", " születésnapja lesz!",
                                             " névnapja van!", " névnapja lesz!", "!"}) {
            if (line.ends_with(words)) {
                line.remove_suffix(words.size());
                break;
            }
        }
        if (const std::size_t both = line.find(", holnap "); today && both != std::string_view::npos) {
            const auto [t, tn] = Part(line.substr(0, both));
            const auto [m, mn] = Part(line.substr(both + std::string_view(", holnap ").size()));
            told.today += t;
            told.todayNamed += tn;
            told.tomorrow += m;
            told.tomorrowNamed += mn;
            continue;
        }
        // One person's own line: the name before its words ("Emi névnapja van (Emma)").
        if (const std::size_t cut = line.find(" névnapja"); cut != std::string_view::npos) line = line.substr(0, cut);
        const auto [n, named] = Part(line);
        (today ? told.today : told.tomorrow) += n;
        (today ? told.todayNamed : told.tomorrowNamed) += named;
    }
    return told;
}

// Many people on both days, in every room from none to plenty: the lines never pass the room; a
// day is told of whole or not at all, and from the room of the shortest count on everyone is; as
// the room grows a day never goes from named to unnamed.
TEST(PeopleLines, NobodyIsLeftOutWithoutBeingCounted) {
    std::vector<Person> many = kRealCase;
    for (int i = 0; i < 6; ++i) {
        many.push_back({"Katalin", "Katalin néni a " + std::to_string(i) + ". emeletről", {{11, 25}}, "",
                        i % 2 ? std::optional<Birthday>(Birthday{11, 25, 1950 + i}) : std::nullopt});
    }
    std::vector<Person> longOnes{{"Emma", "Emma a szomszéd lányka a földszintről", {{11, 24}}},
                                 {"Katalin", "Katalin néni a második emeletről", {{11, 25}}, "", Birthday{11, 25}}};
    struct Case {
        const char* what;
        const std::vector<Person>* people;
        std::size_t today, tomorrow;
    } cases[] = {{"the real case", &kRealCase, 5, 4}, {"more tomorrow", &many, 5, 10}, {"long forms of address", &longOnes, 1, 1}};
    for (const Case& c : cases) {
        const std::string counted = "\r\nMa " + std::to_string(c.today) + ", holnap " + std::to_string(c.tomorrow) +
                                    " ismerőse ünnepel!";
        Told before;
        for (std::size_t room = 0; room <= 600; ++room) {
            const std::string lines = BalloonLines(*c.people, kNov24, 1000 - room, 1000);
            ASSERT_LE(ToUtf16(lines).size(), room) << c.what;
            const Told told = WhoIsTold(lines);
            EXPECT_TRUE(told.today == 0 || told.today == c.today) << c.what << ", " << room << ":" << lines;
            EXPECT_TRUE(told.tomorrow == 0 || told.tomorrow == c.tomorrow) << c.what << ", " << room << ":" << lines;
            if (room >= ToUtf16(counted).size()) {
                EXPECT_EQ(told.today + told.tomorrow, c.today + c.tomorrow) << c.what << ", " << room << ":" << lines;
            }
            EXPECT_GE(told.todayNamed > 0, before.todayNamed > 0) << c.what << ", " << room << ":" << lines;
            EXPECT_GE(told.tomorrowNamed > 0, before.tomorrowNamed > 0) << c.what << ", " << room << ":" << lines;
            before = told;
        }
        EXPECT_EQ(before.todayNamed + before.tomorrowNamed, c.today + c.tomorrow) << c.what << ": in plenty of room";
    }
}

// The brackets say what the line's words do not: the register's name where the form of address
// is another, the age where it is known. A counted rest says who is counted.
TEST(PeopleLines, BracketsOnlyWhereTheyTellSomething) {
    const Person hanna{"Hanna", "Hanna", {{10, 4}}};
    const Person hannaBorn{"Hanna", "Hanna", {{10, 4}}, "", Birthday{10, 4, 2019}};
    const Person feri{"Ferenc", "Feri", {{10, 4}}, "", Birthday{10, 4, 1986}};
    const Person ferenc{"Ferenc", "ferenc", {{10, 4}}};
    const Person feriNameDay{"Ferenc", "Feri", {{10, 4}}};
    const Person agnes{"Ágnes", "Agnes", {{1, 21}}};
    struct Row {
        const char* what;
        std::vector<Person> people;
        std::size_t room;
        std::string lines;
        DateTime today = {2025, 10, 4};
    } rows[] = {
        {"an own name as its form of address", {hanna}, 155, "\r\nMa Hanna névnapja van!"},
        {"the register's name as its form of address, in another letter case", {ferenc}, 155, "\r\nMa ferenc névnapja van!"},
        {"accents count: the register's name is another", {agnes}, 155, "\r\nMa Agnes névnapja van (Ágnes)!", {2025, 1, 21}},
        {"both on one day", {hannaBorn}, 155, "\r\nMa Hanna névnapja és 6. születésnapja van!"},
        {"several", {hanna, ferenc, feriNameDay}, 155, "\r\nMa Hanna, ferenc és Feri (Ferenc) névnapja van!"},
        {"several with both", {hannaBorn, feri}, 155, "\r\nMa Hanna (6.) és Feri (Ferenc, 39.) névnapja és születésnapja van!"},
        {"the rest counted as the user's people", {hanna, ferenc, feriNameDay}, 44, "\r\nMa Hanna … és még 2 ismerőse névnapja van!"},
    };
    for (const Row& r : rows) EXPECT_EQ(BalloonLines(r.people, r.today, 255 - r.room, 255), r.lines) << r.what;
    // Such a form of address is not cut where the room is short: no bracket would say whose it is.
    EXPECT_EQ(BalloonLines({hanna}, {2025, 10, 3}, 255 - 29, 255), "\r\nHolnap Hanna névnapja lesz!");
    EXPECT_EQ(BalloonLines({hanna}, {2025, 10, 3}, 255 - 28, 255), "\r\nHolnap 1 ismerőse ünnepel!");
}

// The tip's room is counted as the shell counts it, in UTF-16 units: with many accented letters
// in the day's names and the people's, a count of bytes would leave out someone who fits.
TEST(PeopleLines, TheTipsRoomInUtf16Units) {
    const DateTime jan19{2025, 1, 19};  // "Ma:Sára, Márió …": 60 units, 68 bytes
    const std::vector<Person> people{{"Sára", "Sára", {{1, 19}}},
                                     {"Márió", "Márió", {{1, 19}}},
                                     {"Sára", "Sárika", {{1, 19}}},
                                     {"Márió", "Máriócskám", {{1, 19}}}};
    const std::string tip = TrayTipText(people, jan19);
    EXPECT_EQ(tip, namedays::TipText(jan19) + "\r\nMa Sára, Márió, Sárika (Sára) és Máriócskám (Márió) névnapja van!");
    EXPECT_EQ(ToUtf16(tip).size(), kTipTextMax) << "just fits";
    EXPECT_GT(tip.size(), kTipTextMax) << "in bytes it would not";
}

}  // namespace
}  // namespace kurdop::people
