#pragma once
// The search dialog's lists and texts: the date list of a year, the item data of its lines,
// today's line and the count line. The Win32 half (frmKeres_win) shows them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "dialogs/Layout.h"
#include "dialogs/SearchDialogIds.h"

namespace kurdop::dialogs {

struct DateLine {
    std::string text;   // "Január 1"
    std::int32_t itemData;    // month * 100 + day: 101, 229, 1231
    friend bool operator==(const DateLine&, const DateLine&) = default;
};

// Every real date of the year in calendar order, the month's name (as given, with a capital
// initial) and the day; 365 lines, 366 in a leap year.
std::vector<DateLine> DateList(int year, const std::array<std::string, 12>& monthNames);

struct ItemDate {
    int month;
    int day;
    friend bool operator==(const ItemDate&, const ItemDate&) = default;
};
// A line's item data split into month and day: the digits before the last two, the last two.
ItemDate SplitItemData(std::int32_t itemData);

// Today's line in the date list: the day of the year, counted from 0.
int TodaysLine(const DateTime& today);

// The dialog's layout: its client area in twips and its controls (SearchDialogIds.h).
inline constexpr int kSearchDialogWidth = 3135;
inline constexpr int kSearchDialogHeight = 3510;
std::vector<ui::ControlDesc> SearchDialogControls();

// The count line before the dialog is filled, and after.
inline constexpr std::string_view kCountLineAtStart = "Összesen 449 név van az adatbázisban!";
std::string CountLineText(std::size_t nameCount);

}  // namespace kurdop::dialogs
