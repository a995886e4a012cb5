// The tray's whole texts: the day's own text first, whole, then the people's lines in the room
// that is left, never past what the shell shows.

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
