// The tray's whole texts: the day's own text first, whole, then the people's lines in the room
// that is left, never past what the shell shows.

#include "people/Due.h"
#include "people/TrayTexts.h"

#include <gtest/gtest.h>

#include "base/Utf16.h"
#include "namedays/DayTexts.h"

namespace kurdop::people {
namespace {

TEST(TrayTexts, WithoutPeopleTheyAreTheDaysTexts) {
    const DateTime today{2025, 1, 3};
    EXPECT_EQ(TrayTipText({}, today), namedays::TipText(today));
    EXPECT_EQ(DayBalloonWithPeople({}, today), namedays::DayBalloonText(namedays::DayAnnouncement(today)));
}

TEST(TrayTexts, TodaysAndTomorrowsPeopleFollowTheDaysText) {
    const std::vector<Person> people{{"Benjámin", "Beni", {{1, 3}}}, {"Titusz", "Titi", {{1, 4}}}};
    const DateTime today{2025, 1, 3};
    const std::string balloon = DayBalloonWithPeople(people, today);
    const std::string dayText = namedays::DayBalloonText(namedays::DayAnnouncement(today));
    ASSERT_TRUE(balloon.starts_with(dayText)) << balloon;
    EXPECT_EQ(balloon.substr(dayText.size()),
              "\r\nMa Beni névnapja van (Benjámin)!\r\nHolnap Titi névnapja lesz (Titusz)!");
    const std::string tip = TrayTipText(people, today);
    ASSERT_TRUE(tip.starts_with(namedays::TipText(today))) << tip;
}

// Every day of a leap year, with more people than any text can hold: the day's text stays whole
// and nothing passes the shell's limits.
TEST(TrayTexts, NeverPastTheShellsLimits) {
    std::vector<Person> people;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            for (const char* address : {"Kovács Ödönné, a szomszéd néni a harmadikról", "Öcsi", "Éva"}) {
                people.push_back({"Ödön", address, {{month, day}}});
            }
        }
    }
    for (DateTime d{2024, 1, 1}; d.year == 2024; d = AddDays(d, 1)) {
        const std::string tip = TrayTipText(people, d);
        const std::string balloon = DayBalloonWithPeople(people, d);
        EXPECT_LE(ToUtf16(tip).size(), kTipTextMax) << d.month << "-" << d.day;
        EXPECT_LE(ToUtf16(balloon).size(), kBalloonTextMax) << d.month << "-" << d.day;
        EXPECT_TRUE(tip.starts_with(namedays::TipText(d))) << d.month << "-" << d.day;
        EXPECT_TRUE(balloon.starts_with(namedays::DayBalloonText(namedays::DayAnnouncement(d)))) << d.month << "-" << d.day;
    }
}

}  // namespace
}  // namespace kurdop::people

namespace kurdop::people {
namespace {

// The reminder of a new day: the people's lines first, then the day's names as context; within
// what a balloon holds even with the longest list.
TEST(TrayTextsReminder, ThePeopleFirstThenTheDaysNames) {
    const std::vector<Person> people{{"Benjámin", "Beni", {{1, 3}}}, {"Hanna", "Hanna", {}, "", Birthday{1, 4, 2019}}};
    const DateTime today{2025, 1, 3};
    const std::string text = ReminderBalloonText(people, today);
    const std::string announcement = namedays::DayAnnouncement(today);
    const std::string firstTwo = announcement.substr(0, announcement.find("\r\n", announcement.find("\r\n") + 2));
    std::string context;
    for (std::size_t at = 0; at <= firstTwo.size();) {  // each line without its trailing blank
        const std::size_t end = std::min(firstTwo.find("\r\n", at), firstTwo.size());
        std::string line = firstTwo.substr(at, end - at);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        context += (context.empty() ? "" : "\r\n") + line;
        at = end + 2;
    }
    EXPECT_EQ(text, "Ma Beni névnapja van (Benjámin)!\r\nHolnap Hanna 6. születésnapja lesz!\r\n\r\n" + context);
    EXPECT_TRUE(SomeoneToRemind(people, today));
    EXPECT_TRUE(SomeoneToRemind(people, {2025, 1, 2})) << "Beni's name day is tomorrow";
    EXPECT_FALSE(SomeoneToRemind(people, {2025, 1, 5}));

    std::vector<Person> many;
    for (int i = 0; i < 200; ++i) many.push_back({"Hanna", "Hanna " + std::to_string(i), {{2, 28}}, "", Birthday{2, 29}});
    for (DateTime d{2024, 2, 26}; d.month < 4; d = AddDays(d, 1)) {
        const std::string t = ReminderBalloonText(many, d);
        EXPECT_LE(ToUtf16(t).size(), kBalloonTextMax) << d.month << "-" << d.day;
        if (SomeoneToRemind(many, d)) {
            EXPECT_TRUE(t.starts_with("Ma ") || t.starts_with("Holnap ")) << t;
        }
    }
}

}  // namespace
}  // namespace kurdop::people
