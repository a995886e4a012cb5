#pragma once
// Small questions about a date: season, month, day and week of the year, day of the week and
// of the month, the statistics message and the about box's age text. Weeks begin on Monday and
// week 1 holds 1 January; seasons follow the calendar quarters. Each has a pure form that
// takes the date and a form that reads the clock. Numbers come as decimal text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Date.h"

namespace kurdop::namedays {

// "Tél", "Tavasz", "Nyár" or "Ősz" for the date's quarter; lower case when asked.
std::string SeasonName(bool lowerCase, const DateTime& date);
std::string SeasonName(bool lowerCase);

std::string MonthNumberText(const DateTime& date);  // 1..12
std::string MonthNumberText();
std::string DayOfYearText(const DateTime& date);     // 1..366
std::string DayOfYearText();
std::string WeekOfYearText(const DateTime& date);      // 1..54
std::string WeekOfYearText();
std::string DayOfWeekText(const DateTime& date);    // Monday 1 .. Sunday 7
std::string DayOfWeekText();
int WeekdayNumber(const DateTime& date);       // the same as a number
std::string DayOfMonthText(const DateTime& date);  // 1..31
std::string DayOfMonthText();

// The three lines of the tray menu's statistics message, joined with CR LF.
std::string DateStatistics(const DateTime& date);
std::string DateStatistics();

// The about box's age text, counted from 1986; empty before 1000 and after 2999.
std::string AgeText(const DateTime& date);
std::string AgeText();

// The statistics box: "Egy kis információ: ", an empty line and the statistics.
std::string StatisticsBoxText(std::string_view statistics);

}  // namespace kurdop::namedays
