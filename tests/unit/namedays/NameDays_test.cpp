/*
 * Checks the name-day table through NamesOfDay: its shape over the leap year 2024, a per-month
 * hash of every row, sample days, independence from year and time, empty results for impossible
 * dates, and names that recur. Each day yields an empty text, one name, or two names joined by ",
 * ".
 */
#include "namedays/NameDays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

using namespace kurdop::namedays;

namespace kurdop {
namespace {

// Walks 2024 so that the 29 February row is included; the 366 rows split into 237 single names,
// 128 pairs and one empty day.
TEST(NamesOfDay, TableShape) {
    int empty = 0, one = 0, two = 0, rows = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            ++rows;
            const std::string names = NamesOfDay({2024, month, day});
            const auto comma = names.find(", ");
            if (names.empty()) {
                ++empty;
                // month * 100 + day packs the date as MMDD, so 29 February reads 229.
                EXPECT_EQ(month * 100 + day, 229);
            } else if (comma == std::string::npos) {
                ++one;
                EXPECT_EQ(names.find(','), std::string::npos) << names;
            } else {
                ++two;
                // A pair has exactly one ", " and no other space, so no single name contains a
                // space or a comma.
                EXPECT_EQ(names.find(", ", comma + 2), std::string::npos) << names;
                EXPECT_EQ(names.find(' '), comma + 1) << names;
            }
        }
    }
    EXPECT_EQ(rows, 366);
    EXPECT_EQ(one, 237);
    EXPECT_EQ(two, 128);
    EXPECT_EQ(empty, 1);
}

// Each month's rows, in order, against a fingerprint of the table as it was checked name by name:
// two neighbouring days swapped, or one name changed, would pass the shape and the sample days.
TEST(NamesOfDay, EachMonthAsWritten) {
    constexpr std::uint64_t kMonths[12] = {
        0x1556369d40d4186eull, 0x58a25ac4c38ba0cfull, 0xa3968a119f530c93ull, 0x118c7c9c426637d6ull,
        0x805f4744bc28600bull, 0x230f7adf63e3ef99ull, 0xcaa339b8f104f432ull, 0xf81dab78bedaa9f6ull,
        0xf4a5a1bf902d3c90ull, 0xc59132f48386d1aeull, 0x5cec25a8d718bb9aull, 0x0021569d7d1dd269ull,
    };
    for (int month = 1; month <= 12; ++month) {
        // FNV-1a of the month's lines "day names\n", days without names left out.
        std::uint64_t hash = 1469598103934665603ull;
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            const std::string names = NamesOfDay({2024, month, day});
            // Skipping empty days keeps 29 February out of the February hash.
            if (names.empty()) continue;
            for (const char c : std::to_string(day) + " " + names + "\n") {
                hash ^= static_cast<unsigned char>(c);
                hash *= 1099511628211ull;
            }
        }
        EXPECT_EQ(hash, kMonths[month - 1]) << "month " << month;
    }
}

TEST(NamesOfDay, TellingDays) {
    struct Case { int month, day; const char* names; };
    const Case cases[] = {
        {1, 1, "Fruzsina"},           {1, 3, "Genovéva, Benjámin"}, {1, 31, "Marcella"},
        {2, 5, "Ágota, Ingrid"},       {2, 28, "Elemér"},             {2, 29, ""},
        {3, 1, "Albin"},               {5, 20, "Bernát, Felícia"},    {6, 12, "Villő"},
        {6, 30, "Pál"},                {8, 15, "Mária"},              {9, 8, "Mária, Adrienn"},
        {11, 17, "Hortenezia, Gergő"}, {12, 24, "Ádám, Éva"},         {12, 31, "Szilveszter"},
        {7, 14, "Örs, Stella"},        {10, 22, "Előd"},              {4, 30, "Katalin, Kitti"},
    };
    for (const Case& c : cases) EXPECT_EQ(NamesOfDay({2023, c.month, c.day}), c.names) << c.month << '/' << c.day;
}

// Only month and day select the row: century years, leap years and the time of day all give the
// same names.
TEST(NamesOfDay, OnlyMonthAndDayCount) {
    for (const int year : {1900, 2000, 2023, 2024, 2100}) {
        EXPECT_EQ(NamesOfDay({year, 12, 24, 0, 0, 0}), "Ádám, Éva");
        EXPECT_EQ(NamesOfDay({year, 12, 24, 23, 59, 59}), "Ádám, Éva");
        EXPECT_EQ(NamesOfDay({year, 2, 28}), "Elemér");
        EXPECT_EQ(NamesOfDay({year, 3, 1}), "Albin");
    }
}

// Dates with no row, including a month or day out of range, return an empty text.
TEST(NamesOfDay, DaysWithoutARowAreEmpty) {
    for (const DateTime d : {DateTime{2023, 2, 30}, {2023, 4, 31}, {2023, 13, 1}, {2023, 0, 1}, {2023, 1, 0},
                             {2023, 1, 32}}) {
        EXPECT_EQ(NamesOfDay(d), "") << d.month << '/' << d.day;
    }
}

TEST(NamesOfDay, SomeNamesStandOnSeveralDays) {
    std::set<int> maria;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            const std::string names = NamesOfDay({2024, month, day});
            // rfind at position 0 tests for a prefix, so only days whose first name is Mária
            // count.
            if (names == "Mária" || names.rfind("Mária, ", 0) == 0) maria.insert(month * 100 + day);
        }
    }
    EXPECT_EQ(maria, (std::set<int>{815, 908, 912, 1208}));
}

}  // namespace
}  // namespace kurdop
