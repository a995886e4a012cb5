// What is due on a day for each lead: the window from today to the lead's last day, across the
// year's end and 29 February; the days a reminder comes; the list's order; and how a day far off
// is said.

#include "people/Due.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "people/Names.h"

namespace kurdop::people {
namespace {

constexpr Lead kLeads[] = {Lead::OnTheDay, Lead::DayBefore, Lead::Week, Lead::TwoWeeks};

Person With(Person p, Lead lead) {
    p.lead = lead;
    return p;
}

// The in-days of the person's due days from today.
std::vector<int> InDays(const Person& p, const DateTime& today) {
    std::vector<int> in;
    for (const Due& d : DueOf(p, today)) in.push_back(d.inDays);
    return in;
}

TEST(Due, EveryLeadAtTheYearsEndAndOn29February) {
    // Fruzsina's name day is 1 January; Szöki was born on 29 February 2000 (the 28th in a common
    // year); Szilveszter's name day is 31 December.
    const Person fruzsi{"Fruzsina", "Fruzsi", {{1, 1}}};
    const Person szoki{"Hanna", "Szöki", {}, "", Birthday{2, 29, 2000}};
    const Person szilveszter{"Szilveszter", "Szilvi", {{12, 31}}};
    struct Case {
        const char* what;
        const Person* person;
        DateTime today;
        std::vector<int> byLead[4];  // for a napján, előtte való nap, egy hét, két hét
    } cases[] = {
        {"1 January seen from 31 December", &fruzsi, {2025, 12, 31}, {{}, {1}, {1}, {1}}},
        {"1 January seen from 25 December: a week's lead crosses New Year", &fruzsi, {2025, 12, 25}, {{}, {}, {7}, {7}}},
        {"1 January seen from 18 December: only two weeks reach it", &fruzsi, {2025, 12, 18}, {{}, {}, {}, {14}}},
        {"1 January seen from 17 December: too far for any lead", &fruzsi, {2025, 12, 17}, {{}, {}, {}, {}}},
        {"1 January on the day", &fruzsi, {2026, 1, 1}, {{0}, {0}, {0}, {0}}},
        {"31 December on the day, the next one a year off", &szilveszter, {2025, 12, 31}, {{0}, {0}, {0}, {0}}},
        {"31 December from 1 January: a year off", &szilveszter, {2026, 1, 1}, {{}, {}, {}, {}}},
        {"29 February in a common year is the 28th", &szoki, {2025, 2, 28}, {{0}, {0}, {0}, {0}}},
        {"the 28th, a week before, in a common year", &szoki, {2025, 2, 21}, {{}, {}, {7}, {7}}},
        {"in a leap year the 29th itself", &szoki, {2024, 2, 28}, {{}, {1}, {1}, {1}}},
        {"in a leap year a week before the 29th", &szoki, {2024, 2, 22}, {{}, {}, {7}, {7}}},
        {"two weeks before the 28th of a common year", &szoki, {2027, 2, 14}, {{}, {}, {}, {14}}},
        {"the day after: next year's", &szoki, {2025, 3, 1}, {{}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(InDays(With(*c.person, kLeads[i]), c.today), c.byLead[i]) << c.what << ", lead " << LeadDays(kLeads[i]);
        }
    }
    // The date and age of what is due.
    EXPECT_EQ(DueOf(With(szoki, Lead::Week), {2025, 2, 21}),
              (std::vector<Due>{{{2025, 2, 28}, 7, DayKind::Birthday, 25}}));
    EXPECT_EQ(DueOf(With(fruzsi, Lead::TwoWeeks), {2025, 12, 20}), (std::vector<Due>{{{2026, 1, 1}, 12, DayKind::NameDay, 0}}));
}

TEST(Due, EveryDayOfTheLeadNearestFirstAndBothOnOneDay) {
    // Katalin: name days 30 April and 25 November; born on 3 May 1990, and on her name day in the
    // second case.
    const Person kati{"Katalin", "Kati", {{4, 30}, {11, 25}}, "", Birthday{5, 3, 1990}, Lead::TwoWeeks};
    EXPECT_EQ(DueOf(kati, {2026, 4, 25}), (std::vector<Due>{{{2026, 4, 30}, 5, DayKind::NameDay, 0},
                                                             {{2026, 5, 3}, 8, DayKind::Birthday, 36}}));
    const Person both{"Katalin", "Kati", {{11, 25}}, "", Birthday{11, 25}, Lead::Week};
    EXPECT_EQ(DueOf(both, {2026, 11, 20}), (std::vector<Due>{{{2026, 11, 25}, 5, DayKind::Both, 0}}));
    EXPECT_TRUE(DueOf(Person{"Hanna", "H", {}}, {2026, 1, 1}).empty()) << "no days, nothing due";
}

// A reminder comes on the lead's first day, the day before and on the day, not every day between;
// with no lead only on the day.
TEST(Due, TheDaysARemindersComes) {
    const Person timi{"Tímea", "Timi", {{5, 3}}};  // Tímea: 3 May
    const DateTime may3{2026, 5, 3};
    for (const Lead lead : kLeads) {
        std::vector<int> reminded;
        for (int before = 20; before >= -1; --before) {
            if (RemindOf(With(timi, lead), AddDays(may3, -before))) reminded.push_back(before);
        }
        const std::vector<int> expected = lead == Lead::OnTheDay    ? std::vector<int>{0}
                                          : lead == Lead::DayBefore ? std::vector<int>{1, 0}
                                          : lead == Lead::Week      ? std::vector<int>{7, 1, 0}
                                                                    : std::vector<int>{14, 1, 0};
        EXPECT_EQ(reminded, expected) << "lead " << LeadDays(lead);
    }
    EXPECT_TRUE(SomeoneToRemind({With(timi, Lead::OnTheDay), With(timi, Lead::Week)}, {2026, 4, 26}));
    EXPECT_FALSE(SomeoneToRemind({With(timi, Lead::OnTheDay), With(timi, Lead::Week)}, {2026, 4, 28}));
}

// Due people first, nearest first; the others by their next day after them.
TEST(Due, TheListsOrder) {
    const std::vector<Person> people{
        {"Tímea", "Timi, a napján", {{5, 3}}, "", {}, Lead::OnTheDay},           // 3 May, not due on 1 May
        {"Katalin", "Kati, két hét", {{4, 30}, {11, 25}}, "", {}, Lead::TwoWeeks},  // due: 30 April past, 25 Nov far
        {"Zsigmond", "Zsiga, egy hét", {{5, 2}}, "", {}, Lead::Week},             // 2 May, due
        {"Mónika", "Móni, két hét", {{5, 4}}, "", {}, Lead::TwoWeeks},            // 4 May, due
        {"Fülöp", "Fülöp, előtte", {{5, 1}}},                                     // today, due
    };
    EXPECT_EQ(OrderByDue(people, {2026, 5, 1}), (std::vector<std::size_t>{4, 2, 3, 0, 1}));
    // With every lead the default, the order of the next days.
    std::vector<Person> plain = people;
    for (Person& p : plain) p.lead = kDefaultLead;
    EXPECT_EQ(OrderByDue(plain, {2026, 5, 1}), (std::vector<std::size_t>{4, 2, 0, 3, 1}));
}

TEST(Due, HowADayFarOffIsSaid) {
    // Every day of the month with its ending.
    const char* const endings[] = {"1-jén",  "2-án",  "3-án",  "4-én",  "5-én",  "6-án",  "7-én",  "8-án",
                                   "9-én",   "10-én", "11-én", "12-én", "13-án", "14-én", "15-én", "16-án",
                                   "17-én",  "18-án", "19-én", "20-án", "21-jén", "22-én", "23-án", "24-én",
                                   "25-én",  "26-án", "27-én", "28-án", "29-én", "30-án", "31-én"};
    for (int day = 1; day <= 31; ++day) {
        const Due due{{2026, 1, day}, 7, DayKind::NameDay, 0};
        EXPECT_EQ(WhenText(due, When::Line), "Január " + std::string(endings[day - 1]) + ", egy hét múlva");
        EXPECT_EQ(WhenText(due, When::Later), "január " + std::string(endings[day - 1]));
    }
    struct Row {
        Due due;
        When form;
        std::string text;
    } rows[] = {
        {{{2026, 5, 3}, 0, DayKind::NameDay, 0}, When::Line, "Ma"},
        {{{2026, 5, 3}, 0, DayKind::NameDay, 0}, When::Later, "ma"},
        {{{2026, 5, 3}, 1, DayKind::NameDay, 0}, When::Line, "Holnap"},
        {{{2026, 5, 3}, 1, DayKind::NameDay, 0}, When::Later, "holnap"},
        {{{2026, 5, 3}, 2, DayKind::NameDay, 0}, When::Line, "Május 3-án, két nap múlva"},
        {{{2026, 5, 3}, 5, DayKind::NameDay, 0}, When::Line, "Május 3-án, öt nap múlva"},
        {{{2026, 5, 3}, 7, DayKind::NameDay, 0}, When::Line, "Május 3-án, egy hét múlva"},
        {{{2026, 8, 3}, 12, DayKind::NameDay, 0}, When::Line, "Augusztus 3-án, tizenkét nap múlva"},
        {{{2026, 10, 3}, 13, DayKind::NameDay, 0}, When::Line, "Október 3-án, tizenhárom nap múlva"},
        {{{2026, 12, 31}, 14, DayKind::NameDay, 0}, When::Line, "December 31-én, két hét múlva"},
        {{{2026, 12, 31}, 14, DayKind::NameDay, 0}, When::First, "December 31-én"},
    };
    for (const Row& r : rows) EXPECT_EQ(WhenText(r.due, r.form), r.text);
}

}  // namespace
}  // namespace kurdop::people
