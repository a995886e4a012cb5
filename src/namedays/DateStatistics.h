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

namespace kurdop {

// "Tél", "Tavasz", "Nyár" or "Ősz" for the date's quarter; lower case when asked.
std::string Evszak(bool kisbetus, const DateTime& date);
std::string Evszak(bool kisbetus);

std::string HonapSzama(const DateTime& date);  // 1..12
std::string HonapSzama();
std::string EvNapja(const DateTime& date);     // 1..366
std::string EvNapja();
std::string EvHete(const DateTime& date);      // 1..54
std::string EvHete();
std::string HetNapja(const DateTime& date);    // Monday 1 .. Sunday 7
std::string HetNapja();
int WeekdayNumber(const DateTime& date);       // the same as a number
std::string HonapNapja(const DateTime& date);  // 1..31
std::string HonapNapja();

// The three lines of the tray menu's statistics message, joined with CR LF.
std::string Statisztika(const DateTime& date);
std::string Statisztika();

// The about box's age text, counted from 1986; empty before 1000 and after 2999.
std::string Eletkor(const DateTime& date);
std::string Eletkor();

// The statistics box: "Egy kis információ: ", an empty line and the statistics.
std::string StatisztikaDobozSzoveg(std::string_view statisztika);

}  // namespace kurdop
