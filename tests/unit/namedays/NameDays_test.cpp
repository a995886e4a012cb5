#include "namedays/NameDays.h"

#include <gtest/gtest.h>

#include <set>

using namespace kurdop::namedays;

namespace kurdop {
namespace {

TEST(NamesOfDay, TableShape) {
    int empty = 0, one = 0, two = 0, rows = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            ++rows;
            const std::string names = NamesOfDay({2024, month, day});
            const auto comma = names.find(", ");
            if (names.empty()) {
                ++empty;
                EXPECT_EQ(month * 100 + day, 229);
            } else if (comma == std::string::npos) {
                ++one;
                EXPECT_EQ(names.find(','), std::string::npos) << names;
            } else {
                ++two;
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

TEST(NamesOfDay, OnlyMonthAndDayCount) {
    for (const int year : {1900, 2000, 2023, 2024, 2100}) {
        EXPECT_EQ(NamesOfDay({year, 12, 24, 0, 0, 0}), "Ádám, Éva");
        EXPECT_EQ(NamesOfDay({year, 12, 24, 23, 59, 59}), "Ádám, Éva");
        EXPECT_EQ(NamesOfDay({year, 2, 28}), "Elemér");
        EXPECT_EQ(NamesOfDay({year, 3, 1}), "Albin");
    }
}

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
            if (names == "Mária" || names.rfind("Mária, ", 0) == 0) maria.insert(month * 100 + day);
        }
    }
    EXPECT_EQ(maria, (std::set<int>{815, 908, 912, 1208}));
}

}  // namespace
}  // namespace kurdop
