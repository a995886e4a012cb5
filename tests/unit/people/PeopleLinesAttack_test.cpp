// The people's lines read as a Hungarian reader reads them, at the edges a hostile user finds:
// lists of names, a form of address cut inside a letter, the year's end and the leap day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Utf16.h"
#include "people/Due.h"
#include "people/PeopleLines.h"
#include "people/TrayTexts.h"
#include "unit/people/RealCase.h"

namespace kurdop::people {
namespace {

// A list of people named whole reads "A, B és C", as Hungarian joins the last two: "Ma Kati
// néni, Panni születésnapja van!" reads as a list cut short. (Where the rest is counted, its "és
// még" already joins the last.)
TEST(PeopleLinesAttack, ANamedListJoinsItsLastTwoWithAnd) {
    const Person kati{"Katalin", "Kati néni", {{4, 30}, {11, 25}}, "", Birthday{5, 3}};
    const Person panni{"Anna", "Panni", {{7, 26}}, "", Birthday{5, 3, 1990}};
    const Person hanna{"Hanna", "Hanna", {{10, 4}}};
    const Person ferenc{"Ferenc", "ferenc", {{10, 4}}};
    const Person feri{"Ferenc", "Feri", {{10, 4}}};
    const Person szoki{"Hanna", "Szöki", {}, "", Birthday{2, 29, 2000}};
    const Person elemer{"Elemér", "Elemér", {{2, 28}}, "", Birthday{2, 29, 2000}};
    struct Row {
        const char* what;
        std::vector<Person> people;
        DateTime today;
        std::size_t room;
        std::string lines;
    } rows[] = {
        {"two birthdays", {kati, panni}, {2026, 5, 3}, 155, "\r\nMa Kati néni és Panni (36.) születésnapja van!"},
        {"three name days", {hanna, ferenc, feri}, {2025, 10, 4}, 155, "\r\nMa Hanna, ferenc és Feri (Ferenc) névnapja van!"},
        {"two birthdays tomorrow, on the leap day", {szoki, elemer}, {2024, 2, 28}, 155,
         "\r\nMa Elemér névnapja van!\r\nHolnap Szöki (24.) és Elemér (24.) születésnapja lesz!"},
    };
    for (const Row& r : rows) EXPECT_EQ(BalloonLines(r.people, r.today, 255 - r.room, 255), r.lines) << r.what;

    // The user's real case of a busy 24 November: the reminder names all nine.
    const std::string reminder = ReminderBalloonText(kRealCase, kNov24);
    EXPECT_EQ(reminder.substr(0, reminder.find("\r\n\r\n")),
              "Ma Emi (Emma), Hanna, Pötyike (Emma, 7.), Zoli (35.) és Gábor bácsi (50.) ünnepel!"
              "\r\nHolnap Kati néni (Katalin), Katica (Katalin), Kata (Katinka) és Kató mama (Katalin) névnapja lesz!");
}

// Where a form of address is cut, it ends with a whole letter and not with a comma hanging
// before the "…" (blanks there go already): typed with combining accents (as some phones and Macs
// export "é": "e" and U+0301), "Kati ne…" would show an "e" the user did not write; "Ma Kati
// néni,… névnapja van (Katalin)!" reads as a typing error.
TEST(PeopleLinesAttack, TheCutEndsWithAWholeLetterAndNoComma) {
    for (const std::string address : {"Kati ne\u0301ni, a szomsze\u0301d a harmadik emeletro\u030bl",
                                      "Kati néni, a szomszéd a harmadik emeletről"}) {
        const std::u16string wide = ToUtf16(address);
        const Person kati{"Katalin", address, {{11, 24}}};
        for (std::size_t room = 30; room <= 80; ++room) {
            const std::string lines = BalloonLines({kati}, {2025, 11, 24}, 1000 - room, 1000);
            const std::size_t cut = lines.find("…");
            if (lines.rfind("\r\nMa ", 0) != 0 || cut == std::string::npos) continue;
            EXPECT_EQ(lines.find(",…"), std::string::npos) << room << ": " << lines;
            const std::u16string kept = ToUtf16(lines.substr(5, cut - 5));
            ASSERT_EQ(wide.compare(0, kept.size(), kept), 0) << room << ": " << lines;
            ASSERT_LT(kept.size(), wide.size());
            const char16_t next = wide[kept.size()];
            EXPECT_FALSE(next >= 0x0300 && next <= 0x036F) << room << ": " << lines << " (the accent of its last letter cut off)";
        }
    }
}

// The bracket never repeats the form of address: not where the user's text is the name written
// with combining accents (a card from a phone: "O" and U+0308 for "Ö"), "Ma Ödön névnapja van
// (Ödön)!".
TEST(PeopleLinesAttack, NoBracketRepeatsTheNameInAnotherShape) {
    struct Row {
        const char* what;
        Person person;
    } rows[] = {
        {"Ödön with combining diaereses", {"Ödön", "O\u0308do\u0308n", {{11, 24}}}},
        {"Ágnes with a combining acute", {"Ágnes", "A\u0301gnes", {{11, 24}}}},
    };
    for (const Row& r : rows) {
        const std::string lines = BalloonLines({r.person}, {2025, 11, 24}, 100, 255);
        EXPECT_TRUE(lines.starts_with("\r\nMa ") && lines.ends_with(" névnapja van!")) << r.what << ": " << lines;
    }
}

// The lines and the reminder over the year's end and around 29 February: the age is that of the
// day's own year, one born on 29 February is remembered on 28 February of a common year, and the
// reminder's day lines keep the leap days' own breaks out.
TEST(PeopleLinesAttack, TheYearsEndAndTheLeapDay) {
    const Person fruzsi{"Fruzsina", "Fruzsi", {{1, 1}}, "", Birthday{1, 1, 2000}};
    const Person szoki{"Hanna", "Szöki", {}, "", Birthday{2, 29, 2000}};
    const Person elemer{"Elemér", "Elemér", {{2, 28}}, "", Birthday{2, 29, 2000}};
    struct Row {
        DateTime today;
        std::vector<Person> people;
        std::string reminder;
    } rows[] = {
        {{2025, 12, 31}, {fruzsi},
         "Holnap Fruzsi névnapja és 26. születésnapja lesz (Fruzsina)!\r\n\r\nMa Szilveszter névnapja van.\r\nHolnap "
         "Fruzsina névnapja lesz."},
        {{2026, 1, 1}, {fruzsi},
         "Ma Fruzsi névnapja és 26. születésnapja van (Fruzsina)!\r\n\r\nMa Fruzsina névnapja van.\r\nHolnap Ábel "
         "névnapja lesz."},
        {{2025, 2, 27}, {szoki},
         "Holnap Szöki 25. születésnapja lesz!\r\n\r\nMa Ákos, Bátor névnapja van.\r\nHolnap Elemér névnapja lesz."},
        {{2025, 2, 28}, {elemer},
         "Ma Elemér névnapja és 25. születésnapja van!\r\n\r\nMa Elemér névnapja van.\r\nHolnap Albin névnapja lesz."},
        {{2024, 2, 28}, {elemer},
         "Ma Elemér névnapja van!\r\nHolnap Elemér 24. születésnapja lesz!\r\n\r\nMa Elemér névnapja van.\r\nHolnap "
         "szökőnap lesz."},
        {{2024, 2, 29}, {szoki},
         "Ma Szöki 24. születésnapja van!\r\n\r\nMa szökőnap van.\r\nHolnap Albin névnapja lesz."},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(SomeoneToRemind(r.people, r.today)) << r.today.year << "-" << r.today.month << "-" << r.today.day;
        EXPECT_EQ(ReminderBalloonText(r.people, r.today), r.reminder)
            << r.today.year << "-" << r.today.month << "-" << r.today.day;
    }
    EXPECT_FALSE(SomeoneToRemind({szoki, elemer}, {2024, 3, 1}));
    EXPECT_FALSE(SomeoneToRemind({szoki}, {2025, 3, 1}));
}

}  // namespace
}  // namespace kurdop::people
