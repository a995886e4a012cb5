#include "namedays/DateStatistics.h"

#include "base/Clock.h"

namespace kurdop {
namespace {

constexpr int kSzuletesiEv = 1986;

// Monday 1 .. Sunday 7; 1 January 1970 was a Thursday.
int DayOfWeek(int year, int month, int day) {
    const std::int64_t days = DaysFromCivil(year, month, day);
    return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}

}  // namespace

std::string Evszak(bool kisbetus, const DateTime& date) {
    static constexpr const char* kNagy[] = {"Tél", "Tavasz", "Nyár", "Ősz"};
    static constexpr const char* kKis[] = {"tél", "tavasz", "nyár", "ősz"};
    const int quarter = (date.month - 1) / 3;
    return kisbetus ? kKis[quarter] : kNagy[quarter];
}
std::string Evszak(bool kisbetus) { return Evszak(kisbetus, Now()); }

std::string HonapSzama(const DateTime& date) { return std::to_string(date.month); }
std::string HonapSzama() { return HonapSzama(Now()); }

std::string EvNapja(const DateTime& date) { return std::to_string(DayOfYear(date)); }
std::string EvNapja() { return EvNapja(Now()); }

std::string EvHete(const DateTime& date) {
    const int firstWeekday = DayOfWeek(date.year, 1, 1) - 1;  // Monday 0
    return std::to_string((DayOfYear(date) - 1 + firstWeekday) / 7 + 1);
}
std::string EvHete() { return EvHete(Now()); }

int WeekdayNumber(const DateTime& date) { return DayOfWeek(date.year, date.month, date.day); }

std::string HetNapja(const DateTime& date) { return std::to_string(WeekdayNumber(date)); }
std::string HetNapja() { return HetNapja(Now()); }

std::string HonapNapja(const DateTime& date) { return std::to_string(date.day); }
std::string HonapNapja() { return HonapNapja(Now()); }

std::string Statisztika(const DateTime& date) {
    return "Most " + Evszak(true, date) + " van és a " + HonapSzama(date) + ". hónapot írjuk.\r\n" +
           "Ma van az év " + EvNapja(date) + ". napja és az év " + EvHete(date) + ". hete.\r\n" +
           "A hét " + HetNapja(date) + ". napja van ma és a hónap " + HonapNapja(date) + ". napja.";
}
std::string Statisztika() { return Statisztika(Now()); }

std::string Eletkor(const DateTime& date) {
    const int year = date.year;
    if (year == kSzuletesiEv) return "Ebben az évben születek meg!";
    if (year > kSzuletesiEv && year <= 2999) {
        return "Most vagyok kereken " + std::to_string(year - kSzuletesiEv) + " éves!";
    }
    if (year >= 1000 && year < kSzuletesiEv) {
        return "Csak gondolatban vagyok még! [" + std::to_string(year - kSzuletesiEv) + " éves]";
    }
    return "";
}
std::string Eletkor() { return Eletkor(Now()); }

std::string StatisztikaDobozSzoveg(std::string_view statisztika) {
    return "Egy kis információ: \r\n\r\n" + std::string(statisztika);
}

}  // namespace kurdop
