/*
 * Holds the fixed observances as a table of month, day and text, and answers lookups by matching
 * the month and day only, so each observance recurs every year.
 */
#include "namedays/Observances.h"

#include <string_view>

#include "base/Clock.h"

namespace kurdop::namedays {
namespace {

// In calendar order, with at most one entry per day; two observances that fall on the same day
// share one text.
constexpr Observance kObservances[] = {
    {1, 31, "Béke világnapja"},
    {2, 14, "Szerelmesek világnapja (Valentin nap)"},
    {3, 8, "Nemzetközi Nőnap"},
    {3, 22, "Víz Világnapja"},
    {3, 23, "Meteorológiai Világnap"},
    {3, 27, "Színházi Világnap"},
    {4, 7, "Egészségügyi Világnap"},
    {4, 12, "Űrhajózás Napja"},
    {4, 18, "Műemlékvédelmi Világnap"},
    {4, 22, "Föld Napja"},
    {5, 3, "Sajtószabadság Napja"},
    {5, 5, "Európa Nap"},
    {5, 8, "Nemzetközi Vöröskereszt Napja"},
    {5, 18, "Múzeumi Világnap"},
    {5, 31, "Dohányzásmentes Világnap"},
    {6, 5, "Környezetvédelmi Világnap"},
    {6, 25, "Barlangok Napja"},
    {10, 1, "Zenei Világnap, Öregek Napja"},
    {10, 4, "Állatok Világnapja"},
    {10, 21, "Földünkért Világnap"},
    {10, 24, "ENSZ Napja"},
    {11, 20, "Ifjú zenebarátok Napja"},
    {12, 1, "AIDS-ellenes Világnap"},
    {12, 6, "Mikulás"},
    {12, 10, "Emberei jogok Napja"},
};

}  // namespace

std::span<const Observance> Observances() { return kObservances; }

std::string ObservanceOn(const DateTime& date) {
    for (const Observance& v : kObservances) {
        // The first matching entry wins and the year is ignored; a day without an entry gives the
        // empty text.
        if (v.month == date.month && v.day == date.day) return std::string(v.text);
    }
    return {};
}

std::string TodaysObservance() { return ObservanceOn(Now()); }

}  // namespace kurdop::namedays
