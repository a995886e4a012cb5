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

namespace kurdop {

struct DatumSor {
    std::string szoveg;   // "Január 1"
    std::int32_t adat;    // month * 100 + day: 101, 229, 1231
    friend bool operator==(const DatumSor&, const DatumSor&) = default;
};

// Every real date of the year in calendar order, the month's name (as given, with a capital
// initial) and the day; 365 lines, 366 in a leap year.
std::vector<DatumSor> DatumLista(int year, const std::array<std::string, 12>& honapNevek);

struct HonapNap {
    int month;
    int day;
    friend bool operator==(const HonapNap&, const HonapNap&) = default;
};
// A line's item data split into month and day: the digits before the last two, the last two.
HonapNap DatumAdat(std::int32_t adat);

// Today's line in the date list: the day of the year, counted from 0.
int MaiSor(const DateTime& today);

// The dialog's layout: its client area in twips and its controls, with the identifiers the
// Win32 half gives them (the Ok button is 1, the dialog's IDOK).
namespace keres {
enum Id { kDatumsz = 10, kCmbDatum, kLszov, kFrame2, kNev, kLnszov, kOsszz, kCmdOk = 1 };
inline constexpr int kSzelesseg = 3135;
inline constexpr int kMagassag = 3510;
std::vector<ControlDesc> Vezerlok();
}  // namespace keres

// The count line before the dialog is filled, and after.
inline constexpr std::string_view kOsszesenKezdo = "Összesen 449 név van az adatbázisban!";
std::string OsszesenSzoveg(std::size_t nevekSzama);

}  // namespace kurdop
