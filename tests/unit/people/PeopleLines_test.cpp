// The people's lines in the tip and the balloons: everyone whose day is today or tomorrow named or
// counted, each day naming one of its people while there is room for that, no bracket that only
// repeats the form of address, and the room measured in the units the shell counts.

#include "people/PeopleLines.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "namedays/DayTexts.h"
#include "people/Due.h"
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
// ismerőse"). A line begins with its day: "Ma", "Holnap" or a date and how far it is ("Május
// 3-án, egy hét múlva"); a line of several days names each after a comma ("…, holnap …, május
// 3-án …").
// The fixtures' forms of address hold no comma.
struct Told {
    std::map<std::string, std::size_t> told;   // named or counted, by day ("ma", "holnap", "május 3-án")
    std::map<std::string, std::size_t> named;  // named
};

constexpr std::string_view kMonthNames[] = {"január", "február", "március", "április", "május", "június",
                                            "július", "augusztus", "szeptember", "október", "november", "december"};

// The day a text begins with ("Ma ", "holnap ", "Május 3-án, egy hét múlva ", "május 3-án "): its
// name as Told keys it, and its length with the blank after it; nothing where it begins with none.
std::optional<std::pair<std::string, std::size_t>> DayAt(std::string_view text) {
    for (const std::string_view word : {"Ma ", "ma ", "Holnap ", "holnap "}) {
        if (text.starts_with(word)) return std::pair{word.size() == 3 ? std::string("ma") : std::string("holnap"), word.size()};
    }
    for (const std::string_view month : kMonthNames) {
        std::string capital(month);
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        if (!text.starts_with(month) && !text.starts_with(capital)) continue;
        std::size_t at = month.size();
        if (text.substr(at, 1) != " ") return std::nullopt;
        const std::size_t blank = text.find(' ', at + 1);
        if (blank == std::string_view::npos) return std::nullopt;
        const std::string key = std::string(month) + std::string(text.substr(at, blank - at));
        at = blank + 1;
        if (text[blank - 1] == ',') {  // the date and how far: "3-án, egy hét múlva "
            const std::size_t later = text.find(" múlva ", at);
            if (later == std::string_view::npos) return std::nullopt;
            return std::pair{key.substr(0, key.size() - 1), later + std::string_view(" múlva ").size()};
        }
        return std::pair{key, at};
    }
    return std::nullopt;
}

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
        // The words after the people: the longest ending that matches.
        for (const std::string_view words : {" ismerőse ünnepel!", " ünnepel!", " névnapja és születésnapja van!",
                                             " névnapja és születésnapja lesz!", " születésnapja van!", " születésnapja lesz!",
                                             " névnapja van!", " névnapja lesz!", "!"}) {
            if (line.ends_with(words)) {
                line.remove_suffix(words.size());
                break;
            }
        }
        // Each day's part: from its day to the comma before the next day.
        std::vector<std::pair<std::string, std::string_view>> parts;
        for (;;) {
            const auto day = DayAt(line);
            EXPECT_TRUE(day.has_value()) << line;
            if (!day) break;
            line.remove_prefix(day->second);
            std::size_t next = std::string_view::npos;
            for (std::size_t comma = line.find(", "); comma != std::string_view::npos; comma = line.find(", ", comma + 1)) {
                if (DayAt(line.substr(comma + 2))) {
                    next = comma;
                    break;
                }
            }
            parts.emplace_back(day->first, line.substr(0, next));
            if (next == std::string_view::npos) break;
            line.remove_prefix(next + 2);
        }
        for (auto [day, part] : parts) {
            // One person's own line: the name before its words ("Emi névnapja van (Emma)").
            if (const std::size_t cut = part.find(" névnapja"); cut != std::string_view::npos) part = part.substr(0, cut);
            const auto [n, named] = Part(part);
            told.told[day] += n;
            told.named[day] += named;
        }
    }
    return told;
}

// Many people on several days, in every room from none to plenty: the lines never pass the room; a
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
    // Leads of a week and two: 1 December (Elza), 3 December (Ferenc), 6 December (Miklós), 8
    // December (Mária's).
    std::vector<Person> ahead = kRealCase;
    ahead.push_back({"Elza", "Elzácska a harmadikról", {{12, 1}}, "", {}, Lead::Week});
    ahead.push_back({"Ferenc", "Feri", {{12, 3}}, "", Birthday{12, 3, 1980}, Lead::TwoWeeks});
    ahead.push_back({"Ferenc", "Ferkó", {{12, 3}}, "", {}, Lead::TwoWeeks});
    ahead.push_back({"Miklós", "Miki bácsi", {{12, 6}}, "", {}, Lead::TwoWeeks});
    ahead.push_back({"Miklós", "Miki", {{12, 6}}, "", {}, Lead::Week});  // 12 days off: not due
    using Days = std::map<std::string, std::size_t>;
    struct Case {
        const char* what;
        const std::vector<Person>* people;
        Days days;
    } cases[] = {{"the real case", &kRealCase, {{"ma", 5}, {"holnap", 4}}},
                 {"more tomorrow", &many, {{"ma", 5}, {"holnap", 10}}},
                 {"long forms of address", &longOnes, {{"ma", 1}, {"holnap", 1}}},
                 {"days further off", &ahead, {{"ma", 5}, {"holnap", 4}, {"december 1-jén", 1}, {"december 3-án", 2},
                                               {"december 6-án", 1}}}};
    for (const Case& c : cases) {
        std::string counted;
        std::size_t everyone = 0;
        for (const auto& [day, n] : c.days) everyone += n;
        for (const Due& d : {Due{kNov24, 0, DayKind::Both, 0}, Due{AddDays(kNov24, 1), 1, DayKind::Both, 0},
                             Due{{2025, 12, 1}, 7, DayKind::Both, 0}, Due{{2025, 12, 3}, 9, DayKind::Both, 0},
                             Due{{2025, 12, 6}, 12, DayKind::Both, 0}}) {
            const std::string day = WhenText(d, When::Later);
            if (!c.days.contains(day)) continue;
            counted += (counted.empty() ? WhenText(d, When::First) : ", " + day) + " " + std::to_string(c.days.at(day));
        }
        counted = "\r\n" + counted + " ismerőse ünnepel!";
        Told before;
        for (std::size_t room = 0; room <= 700; ++room) {
            const std::string lines = BalloonLines(*c.people, kNov24, 1000 - room, 1000);
            ASSERT_LE(ToUtf16(lines).size(), room) << c.what;
            const Told told = WhoIsTold(lines);
            std::size_t all = 0;
            for (const auto& [day, n] : told.told) {
                ASSERT_TRUE(c.days.contains(day)) << c.what << ", " << room << ": " << day << " in " << lines;
                EXPECT_EQ(n, c.days.at(day)) << c.what << ", " << room << ":" << lines;
                all += n;
            }
            if (room >= ToUtf16(counted).size()) {
                EXPECT_EQ(all, everyone) << c.what << ", " << room << ":" << lines;
            }
            for (const auto& [day, n] : before.named) {
                const auto now = told.named.find(day);
                if (n > 0) {
                    EXPECT_TRUE(now != told.named.end() && now->second > 0)
                        << c.what << ", " << room << ": " << day << " no longer named:" << lines;
                }
            }
            before = told;
        }
        std::size_t named = 0;
        for (const auto& [day, n] : before.named) named += n;
        EXPECT_EQ(named, everyone) << c.what << ": in plenty of room";
    }
}

// Further off than tomorrow a line says the date and how far it is; the days come nearest first,
// each person on each of their days within the lead.
TEST(PeopleLines, DaysFurtherOffSayTheDateAndHowFar) {
    const Person timi{"Tímea", "Timi", {{5, 3}}, "", {}, Lead::Week};  // Tímea: 3 May
    const Person feri{"Ferenc", "Feri", {}, "", Birthday{5, 5, 1986}, Lead::TwoWeeks};
    const Person zsiga{"Zsigmond", "Zsiga", {{5, 2}}, "", {}, Lead::OnTheDay};  // Zsigmond: 2 May
    const Person fulop{"Fülöp", "Fülöp", {{5, 1}}};                             // Fülöp: 1 May
    struct Row {
        const char* what;
        std::vector<Person> people;
        DateTime today;
        std::string lines;
    } rows[] = {
        {"a week before", {timi}, {2026, 4, 26}, "\r\nMájus 3-án, egy hét múlva Timi névnapja lesz (Tímea)!"},
        {"a day between", {timi}, {2026, 4, 29}, "\r\nMájus 3-án, négy nap múlva Timi névnapja lesz (Tímea)!"},
        {"two days before", {timi}, {2026, 5, 1}, "\r\nMájus 3-án, két nap múlva Timi névnapja lesz (Tímea)!"},
        {"the day before, as ever", {timi}, {2026, 5, 2}, "\r\nHolnap Timi névnapja lesz (Tímea)!"},
        {"on the day, as ever", {timi}, {2026, 5, 3}, "\r\nMa Timi névnapja van (Tímea)!"},
        {"eight days before a week's lead: nothing", {timi}, {2026, 4, 25}, ""},
        {"a birthday two weeks before, with the age", {feri}, {2026, 4, 21}, "\r\nMájus 5-én, két hét múlva Feri 40. születésnapja lesz!"},
        {"a lead of the day only: not the day before", {zsiga}, {2026, 5, 1}, ""},
        {"nearest first, each on their day", {feri, timi, zsiga, fulop}, {2026, 5, 1},
         "\r\nMa Fülöp névnapja van!\r\nMájus 3-án, két nap múlva Timi névnapja lesz (Tímea)!"
         "\r\nMájus 5-én, négy nap múlva Feri 40. születésnapja lesz!"},
        {"across New Year", {Person{"Fruzsina", "Fruzsi", {{1, 1}}, "", {}, Lead::TwoWeeks}}, {2025, 12, 20},
         "\r\nJanuár 1-jén, tizenkét nap múlva Fruzsi névnapja lesz (Fruzsina)!"},
    };
    for (const Row& r : rows) EXPECT_EQ(BalloonLines(r.people, r.today, 100, 255), r.lines) << r.what;
    // In little room the days share one line, the date alone saying when; with less, the farthest
    // day is left out.
    const std::vector<Person> three{fulop, timi, feri};
    EXPECT_EQ(BalloonLines(three, {2026, 5, 1}, 255 - 60, 255), "\r\nMa Fülöp, május 3-án Timi, május 5-én Feri ünnepel!");
    EXPECT_EQ(BalloonLines(three, {2026, 5, 1}, 255 - 45, 255), "\r\nMa Fülöp, május 3-án Timi ünnepel!");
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
