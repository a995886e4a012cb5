/*
 * Lists every valid date of a year under its month's name, splits a row's stored number back into
 * month and day, finds today's row and words the total count of names.
 */
#include "calendar/frmKeres.h"

#include "daytext/modFuncs.h"
#include "common/Utf16.h"
#include "daytext/modStat.h"

namespace kurdop {

std::vector<DatumSor> DatumLista(int year, const std::array<std::string, 12>& honapNevek) {
    std::vector<DatumSor> lines;
    lines.reserve(366);
    for (int month = 1; month <= 12; ++month) {
        // Only the first letter is made a capital: the rest of the name stays as the user's
        // language writes it.
        const std::string name = honapNevek[static_cast<std::size_t>(month - 1)];
        const std::u16string wide = ToUtf16(name);
        // The first letter is taken as one UTF-16 unit, so a first letter written as two UTF-8
        // bytes, such as Á, is not cut in half when it is split from the rest.
        const std::string first = wide.empty() ? std::string() : ProperCase(ToUtf8(wide.substr(0, 1)));
        const std::string shown = first + (wide.empty() ? std::string() : ToUtf8(wide.substr(1)));
        for (int day = 1; day <= 31; ++day) {
            if (!IsValid(DateTime{year, month, day})) continue;
            // Each row stores month * 100 + day: 14 March becomes 314, which DatumAdat splits back
            // into 3 and 14.
            lines.push_back({shown + " " + std::to_string(day), month * 100 + day});
        }
    }
    return lines;
}

HonapNap DatumAdat(std::int32_t adat) { return {adat / 100, adat % 100}; }

// Today's row is the day of the year less one, so 1 January is row 0; this lines up with
// DatumLista because it lists every valid date of the year in order.
int MaiSor(const DateTime& today) { return DayOfYear(today) - 1; }

std::string OsszesenSzoveg(std::size_t nevekSzama) {
    return "Összesen " + std::to_string(nevekSzama) + " név van az adatbázisban.";
}

}  // namespace kurdop
