// What is due, read as a user reads the lines and the list: a day far off in every month of the
// year (a month whose name begins with an accented letter too), and the list's people on one day
// in the order a Hungarian reader looks names up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Utf16.h"
#include "people/Due.h"
#include "people/TrayTexts.h"

namespace kurdop::people {
namespace {

// A line begins with its month, capitalised as a whole letter: "Április", not a broken byte.
TEST(DueAttack, EveryMonthBeginsItsLineWithACapitalLetter) {
    const char* const months[] = {"Január", "Február", "Március", "Április",   "Május",    "Június",
                                  "Július", "Augusztus", "Szeptember", "Október", "November", "December"};
    for (int month = 1; month <= 12; ++month) {
        const Due due{{2026, month, 10}, 7, DayKind::NameDay, 0};
        const std::string name = months[month - 1];
        EXPECT_EQ(WhenText(due, When::Line), name + " 10-én, egy hét múlva") << month;
        EXPECT_EQ(WhenText(due, When::First), name + " 10-én") << month;
    }
}

// The tip and the balloon of a day in April a week off are whole text, the date readable.
TEST(DueAttack, AWeekBeforeAnAprilDayTheTipAndBalloonSayIt) {
    // Katalin: 30 April; a week's lead, seen on 23 April.
    const Person kati{"Katalin", "Kati", {{4, 30}, {11, 25}}, "", {}, Lead::Week};
    const DateTime today{2026, 4, 23};
    for (const std::string& text : {DayBalloonWithPeople({kati}, today), ReminderBalloonText({kati}, today)}) {
        EXPECT_NE(text.find("Április 30-án, egy hét múlva Kati névnapja lesz (Katalin)!"), std::string::npos) << text;
    }
    // The tip may have less room, but what it says is whole text that reads back the same.
    const std::string tip = TrayTipText({kati}, today);
    EXPECT_EQ(ToUtf8(ToUtf16(tip)), tip);
    EXPECT_NE(tip.find("Kati"), std::string::npos) << tip;
}

// People whose next day is the same stand in Hungarian order of the words the user calls them by:
// Ágnes before Béla, Éva before Ferenc, "kati" (written small) before Laci, Ödön after Ottó.
TEST(DueAttack, OnOneDayThePeopleStandInHungarianOrder) {
    const std::vector<Person> people{
        {"Zoltán", "Zoli", {{5, 10}}},  {"Ágnes", "Ágnes", {{5, 10}}}, {"Ödön", "Ödön", {{5, 10}}},
        {"Béla", "Béla", {{5, 10}}},    {"Ottó", "Ottó", {{5, 10}}},   {"Katalin", "kati", {{5, 10}}},
        {"László", "Laci", {{5, 10}}},  {"Éva", "Éva", {{5, 10}}},     {"Ferenc", "Ferenc", {{5, 10}}},
    };
    std::vector<std::string> order;
    for (std::size_t i : OrderByDue(people, {2026, 3, 1})) order.push_back(people[i].formOfAddress);
    EXPECT_EQ(order, (std::vector<std::string>{"Ágnes", "Béla", "Éva", "Ferenc", "kati", "Laci", "Ottó", "Ödön", "Zoli"}));
}


// A lead that reaches across New Year or to 29 February says the right date, age and distance in
// the balloon, from the first day of the lead to the day itself.
TEST(DueAttack, ALeadAcrossNewYearAndTheLeapDayInTheBalloon) {
    const Person fruzsi{"Fruzsina", "Fruzsi", {{1, 1}}, "", Birthday{1, 1, 2000}, Lead::TwoWeeks};
    const Person szoki{"Hanna", "Szöki", {}, "", Birthday{2, 29, 2000}, Lead::Week};
    struct Row {
        const Person* person;
        DateTime today;
        const char* line;
    } rows[] = {
        {&fruzsi, {2025, 12, 18}, "Január 1-jén, két hét múlva Fruzsi névnapja és 26. születésnapja lesz (Fruzsina)!"},
        {&fruzsi, {2025, 12, 29}, "Január 1-jén, három nap múlva Fruzsi névnapja és 26. születésnapja lesz (Fruzsina)!"},
        {&fruzsi, {2025, 12, 31}, "Holnap Fruzsi névnapja és 26. születésnapja lesz (Fruzsina)!"},
        {&fruzsi, {2026, 1, 1}, "Ma Fruzsi névnapja és 26. születésnapja van (Fruzsina)!"},
        {&szoki, {2025, 2, 21}, "Február 28-án, egy hét múlva Szöki 25. születésnapja lesz!"},
        {&szoki, {2025, 2, 27}, "Holnap Szöki 25. születésnapja lesz!"},
        {&szoki, {2024, 2, 22}, "Február 29-én, egy hét múlva Szöki 24. születésnapja lesz!"},
        {&szoki, {2024, 2, 28}, "Holnap Szöki 24. születésnapja lesz!"},
    };
    for (const Row& r : rows) {
        const std::string text = ReminderBalloonText({*r.person}, r.today);
        EXPECT_NE(text.find(r.line), std::string::npos) << r.line << "\n" << text;
    }
    EXPECT_EQ(ReminderBalloonText({szoki}, {2024, 2, 28}).find("Február 28"), std::string::npos)
        << "in a leap year nothing on the 28th";
}

}  // namespace
}  // namespace kurdop::people
