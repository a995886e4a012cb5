/*
 * Computes the date figures from the year, month and day fields alone and turns them into decimal
 * text. These figures are joined into the three-line statistics message, while the age text
 * compares the year with a fixed birth year. The weekday comes from a day count since 1 January
 * 1970.
 */
#include "namedays/DateStatistics.h"

#include "base/Clock.h"

namespace kurdop::namedays {
namespace {

constexpr int kBirthYear = 1986;

// Monday 1 .. Sunday 7; 1 January 1970 was a Thursday.
int DayOfWeek(int year, int month, int day) {
    const std::int64_t days = DaysFromCivil(year, month, day);
    // The double remainder keeps dates before 1970 in range. For example, 0 days gives 3+1 = 4
    // (Thursday), and -4 days gives (-1+7)%7+1 = 7 (Sunday, 28 December 1969).
    return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}

}  // namespace

std::string SeasonName(bool lowerCase, const DateTime& date) {
    static constexpr const char* kCapitalNames[] = {"Tél", "Tavasz", "Nyár", "Ősz"};
    static constexpr const char* kLowerNames[] = {"tél", "tavasz", "nyár", "ősz"};
    // Months 1–3 give quarter 0 (Tél), 4–6 Tavasz, 7–9 Nyár and 10–12 Ősz; for example, December
    // gives (12-1)/3 = 3.
    const int quarter = (date.month - 1) / 3;
    return lowerCase ? kLowerNames[quarter] : kCapitalNames[quarter];
}
std::string SeasonName(bool lowerCase) { return SeasonName(lowerCase, Now()); }

std::string MonthNumberText(const DateTime& date) { return std::to_string(date.month); }
std::string MonthNumberText() { return MonthNumberText(Now()); }

std::string DayOfYearText(const DateTime& date) { return std::to_string(DayOfYear(date)); }
std::string DayOfYearText() { return DayOfYearText(Now()); }

std::string WeekOfYearText(const DateTime& date) {
    const int firstWeekday = DayOfWeek(date.year, 1, 1) - 1;  // Monday 0
    // Week 1 runs from 1 January to the first Sunday. If 1 January is a Wednesday (2), then 5
    // January gives (4+2)/7+1 = 1 and Monday 6 January gives (5+2)/7+1 = 2.
    return std::to_string((DayOfYear(date) - 1 + firstWeekday) / 7 + 1);
}
std::string WeekOfYearText() { return WeekOfYearText(Now()); }

int WeekdayNumber(const DateTime& date) { return DayOfWeek(date.year, date.month, date.day); }

std::string DayOfWeekText(const DateTime& date) { return std::to_string(WeekdayNumber(date)); }
std::string DayOfWeekText() { return DayOfWeekText(Now()); }

std::string DayOfMonthText(const DateTime& date) { return std::to_string(date.day); }
std::string DayOfMonthText() { return DayOfMonthText(Now()); }

std::string DateStatistics(const DateTime& date) {
    return "Most " + SeasonName(true, date) + " van és a " + MonthNumberText(date) + ". hónapot írjuk.\r\n" +
           "Ma van az év " + DayOfYearText(date) + ". napja és az év " + WeekOfYearText(date) + ". hete.\r\n" +
           "A hét " + DayOfWeekText(date) + ". napja van ma és a hónap " + DayOfMonthText(date) + ". napja.";
}
std::string DateStatistics() { return DateStatistics(Now()); }

std::string AgeText(const DateTime& date) {
    const int year = date.year;
    if (year == kBirthYear) return "Ebben az évben születek meg!";
    // Years 1987 to 2999 count upward. Years 1000 to 1985 show the negative difference, so 1980
    // gives "[-6 éves]". Every other year falls through to the empty text.
    if (year > kBirthYear && year <= 2999) {
        return "Most vagyok kereken " + std::to_string(year - kBirthYear) + " éves!";
    }
    if (year >= 1000 && year < kBirthYear) {
        return "Csak gondolatban vagyok még! [" + std::to_string(year - kBirthYear) + " éves]";
    }
    return "";
}
std::string AgeText() { return AgeText(Now()); }

std::string StatisticsBoxText(std::string_view statistics) {
    return "Egy kis információ: \r\n\r\n" + std::string(statistics);
}

}  // namespace kurdop::namedays
