/*
 * Tests the texts that name today's, tomorrow's and the day after's name-day celebrants, along
 * with the tooltip variant, the next-day lookups, the leap rule and the startup box wrappers.
 * Expected strings are complete, so spacing and line breaks are part of each check. Days around 29
 * February in leap years, and days with an observance, take separate shapes.
 */
#include "namedays/DayTexts.h"

#include <gtest/gtest.h>

#include "namedays/DateStatistics.h"

using namespace kurdop::namedays;

namespace kurdop {
namespace {

// One date and the full text expected for it.
struct DayCase {
    DateTime today;
    const char* text;
};

// In leap years, 27 to 29 February switch to LF CR breaks and call the empty leap day "szökőnap".
// Other days, including 28 February in common years such as 2100, use CR LF and go straight to 1
// March.
TEST(DayAnnouncement, OrdinaryAndLeapDayTexts) {
    // The three name lines each end in a space before the break. An observance adds a fourth line
    // after CR LF, and then the third line has no trailing space.
    const DayCase cases[] = {
        // ordinary day, no observance
        {{2025, 1, 2}, "Ma Ábel névnapja van. \r\nHolnap Genovéva, Benjámin névnapja lesz. \r\n"
                       "Holnapután Titusz, Leona névnapja lesz."},
        // the year's end: tomorrow and the day after are in the next year
        {{2025, 12, 31}, "Ma Szilveszter névnapja van. \r\nHolnap Fruzsina névnapja lesz. \r\n"
                         "Holnapután Ábel névnapja lesz."},
        {{2025, 12, 30}, "Ma Dávid névnapja van. \r\nHolnap Szilveszter névnapja lesz. \r\n"
                         "Holnapután Fruzsina névnapja lesz."},
        // 28 February of a common year: 1 March is tomorrow
        {{2025, 2, 28}, "Ma Elemér névnapja van. \r\nHolnap Albin névnapja lesz. \r\n"
                        "Holnapután Lujza névnapja lesz."},
        {{2100, 2, 28}, "Ma Elemér névnapja van. \r\nHolnap Albin névnapja lesz. \r\n"
                        "Holnapután Lujza névnapja lesz."},
        // leap year, before the window
        {{2024, 2, 26}, "Ma Edina névnapja van. \r\nHolnap Ákos, Bátor névnapja lesz. \r\n"
                        "Holnapután Elemér névnapja lesz."},
        // the three leap-day texts, LF CR breaks
        {{2024, 2, 27}, "Ma Ákos, Bátor névnapja van. \n\rHolnap Elemér névnapja lesz. \n\r"
                        "Holnapután szökőnap lesz."},
        {{2024, 2, 28}, "Ma Elemér névnapja van. \n\rHolnap szökőnap lesz. \n\r"
                        "Holnapután Albin névnapja lesz."},
        {{2024, 2, 29}, "Ma szökőnap van. \n\rHolnap Albin névnapja lesz. \n\r"
                        "Holnapután Lujza névnapja lesz."},
        {{2000, 2, 29}, "Ma szökőnap van. \n\rHolnap Albin névnapja lesz. \n\r"
                        "Holnapután Lujza névnapja lesz."},
        // leap year, after the window
        {{2024, 3, 1}, "Ma Albin névnapja van. \r\nHolnap Lujza névnapja lesz. \r\n"
                       "Holnapután Kornélia névnapja lesz."},
        // observance days: the last line
        {{2024, 2, 14}, "Ma Bálint, Valentin névnapja van. \r\nHolnap Kolos, Georgina névnapja lesz. \r\n"
                        "Holnapután Julianna, Lilla névnapja lesz.\r\nSzerelmesek világnapja (Valentin nap)"},
        {{2025, 3, 8}, "Ma Zoltán névnapja van. \r\nHolnap Franciska, Fanni névnapja lesz. \r\n"
                       "Holnapután Ildikó névnapja lesz.\r\nNemzetközi Nőnap"},
        // the day before an observance does not carry it
        {{2025, 3, 7}, "Ma Tamás névnapja van. \r\nHolnap Zoltán névnapja lesz. \r\n"
                       "Holnapután Franciska, Fanni névnapja lesz."},
    };
    for (const DayCase& c : cases) {
        EXPECT_EQ(DayAnnouncement(c.today), c.text) << c.today.year << '-' << c.today.month << '-' << c.today.day;
    }
}

// The tooltip uses "Ma:" labels with no space after the colon and turns the leap day into a
// sentence such as "Holnap szökőnap.". It keeps CR LF even around 29 February and never adds the
// observance.
TEST(TipText, OrdinaryAndLeapDayTips) {
    const DayCase cases[] = {
        {{2025, 1, 2}, "Ma:Ábel \r\nHolnap:Genovéva, Benjámin \r\nHolnapután:Titusz, Leona"},
        {{2025, 12, 31}, "Ma:Szilveszter \r\nHolnap:Fruzsina \r\nHolnapután:Ábel"},
        {{2025, 2, 28}, "Ma:Elemér \r\nHolnap:Albin \r\nHolnapután:Lujza"},
        {{2024, 2, 26}, "Ma:Edina \r\nHolnap:Ákos, Bátor \r\nHolnapután:Elemér"},
        {{2024, 2, 27}, "Ma:Ákos, Bátor \r\nHolnap:Elemér \r\nHolnapután szökőnap."},
        {{2024, 2, 28}, "Ma:Elemér \r\nHolnap szökőnap. \r\nHolnapután:Albin"},
        {{2024, 2, 29}, "Ma szökőnap. \r\nHolnap:Albin \r\nHolnapután:Lujza"},
        {{2024, 3, 1}, "Ma:Albin \r\nHolnap:Lujza \r\nHolnapután:Kornélia"},
        // never the observance
        {{2025, 3, 8}, "Ma:Zoltán \r\nHolnap:Franciska, Fanni \r\nHolnapután:Ildikó"},
    };
    for (const DayCase& c : cases) {
        EXPECT_EQ(TipText(c.today), c.text) << c.today.year << '-' << c.today.month << '-' << c.today.day;
    }
}

// The time fields are ignored, so a call late in the evening yields the same texts as one at
// midnight.
TEST(DayTexts, TimeOfDayIsIgnored) {
    EXPECT_EQ(DayAnnouncement({2024, 2, 29, 23, 59, 59}), DayAnnouncement({2024, 2, 29, 0, 0, 0}));
    EXPECT_EQ(TipText({2025, 12, 31, 23, 59, 59}), TipText({2025, 12, 31, 0, 0, 0}));
}

// The year end wraps into January. In 2024, tomorrow of 28 February is the nameless 29th, while in
// 2023 the day after 27 February is already 1 March.
TEST(DayTexts, TomorrowAndTheDayAfter) {
    EXPECT_EQ(NamesOfTomorrow({2025, 12, 31}), "Fruzsina");
    EXPECT_EQ(NamesOfDayAfterTomorrow({2025, 12, 31}), "Ábel");
    EXPECT_EQ(NamesOfTomorrow({2024, 2, 28}), "");
    EXPECT_EQ(NamesOfDayAfterTomorrow({2024, 2, 27}), "");
    EXPECT_EQ(NamesOfDayAfterTomorrow({2023, 2, 27}), "Albin");
}

// Divisible by 4, except centuries, which must be divisible by 400: 1900 and 2100 are common
// years, 2000 is a leap year.
TEST(IsLeap, GregorianRule) {
    EXPECT_FALSE(IsLeap(1900));
    EXPECT_TRUE(IsLeap(2000));
    EXPECT_TRUE(IsLeap(2004));
    EXPECT_FALSE(IsLeap(2100));
    EXPECT_FALSE(IsLeap(2025));
}

// The balloon appends a blank line and the greeting to whatever text it gets; the statistics box
// prefixes a heading and a blank line.
TEST(StartupTexts, BalloonAndStatisticsBox) {
    EXPECT_EQ(DayBalloonText("Ma Ábel névnapja van.\r\nNemzetközi Nőnap"),
              "Ma Ábel névnapja van.\r\nNemzetközi Nőnap\r\n\r\nBoldog névnapot!");
    EXPECT_EQ(StatisticsBoxText("Most tél van"), "Egy kis információ: \r\n\r\nMost tél van");
}

}  // namespace
}  // namespace kurdop
