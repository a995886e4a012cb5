#pragma once
// The search dialog's lists and texts: the date list of a year, the item data of its lines,
// today's line and the count line. The Win32 half (frmKeres_win) shows them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "dialogs/Layout.h"
#include "dialogs/SearchDialogIds.h"
#include "people/Names.h"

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
inline constexpr int kSearchDialogHeight = 4170;  // the name's days below its meaning
std::vector<ui::ControlDesc> SearchDialogControls();

// What the name list shows under the chosen name: "Névnapja: április 30., november 25." (the
// days in calendar order, the month names as given); empty for no day.
std::string NameDaysText(const std::vector<people::MonthDay>& days, const std::array<std::string, 12>& monthNames);

// What the meaning's place says when no name of the list starts with what was typed (as typed,
// its first letter a capital), and the days' place, where such a name's days are kept.
std::string NotInRegisterText(std::string_view typed);
inline constexpr std::string_view kNotInRegisterHint =
    "Az Ismerőseim között saját névként felveheti, és megadhatja a névnapját.";

// The name list's keyboard type-ahead: letters typed in quick succession make one text, and the
// first name of the list that starts with it is chosen, letter case and accents aside, as the
// people dialog compares names ("szi" chooses Szilárd, "agn" Ágnes).
class NameTypeAhead {
public:
    // How long a pause between two keys may be for them to count as one text, in milliseconds.
    static constexpr std::uint32_t kPause = 1000;
    // The longest text kept, in UTF-16 units; keys beyond it change nothing.
    static constexpr std::size_t kTypedMax = 24;

    // The names of the list, in its order.
    explicit NameTypeAhead(std::span<const std::string_view> names);

    struct Answer {
        enum Kind { Nothing, Line, NoSuchName } kind = Nothing;
        std::size_t line = 0;  // Line: the line to choose
        std::string typed;     // what was typed so far, in UTF-8
        friend bool operator==(const Answer&, const Answer&) = default;
    };
    // A character (one UTF-16 unit, as the keyboard gives it) typed at that time of the system's
    // millisecond clock, which may wrap round. Backspace takes the last character back; other
    // control characters, and blanks before any letter, change nothing (Nothing).
    Answer Key(char16_t unit, std::uint32_t timeMs);

private:
    std::vector<std::u16string> plain_;  // the names as they are compared
    std::u16string typed_;
    std::uint32_t lastKey_ = 0;
};

// The count line before the dialog is filled, and after.
inline constexpr std::string_view kCountLineAtStart = "Összesen 449 név van az adatbázisban!";
std::string CountLineText(std::size_t nameCount);

}  // namespace kurdop::dialogs
