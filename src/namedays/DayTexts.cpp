#include "namedays/DayTexts.h"

#include "namedays/NameDays.h"
#include "namedays/Observances.h"
#include "base/Clock.h"

namespace kurdop {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kLfCr = "\n\r";

// 0 outside the leap-day window, else the day of February (27, 28 or 29).
int LeapWindowDay(const DateTime& today) {
    if (today.month != 2 || !SzokoEv(today.year)) return 0;
    return today.day >= 27 ? today.day : 0;
}

}  // namespace

bool SzokoEv(int year) { return IsLeapYear(year); }
bool SzokoEv() { return SzokoEv(Now().year); }

std::string HolnapiNevek(const DateTime& today) { return NapiNevek(AddDays(today, 1)); }
std::string HolnapiNevek() { return HolnapiNevek(Now()); }

std::string HolnaputaniNevek(const DateTime& today) { return NapiNevek(AddDays(today, 2)); }
std::string HolnaputaniNevek() { return HolnaputaniNevek(Now()); }

std::string NapiUzenet(const DateTime& today) {
    switch (LeapWindowDay(today)) {
        case 27:
            return "Ma " + NapiNevek(today) + " névnapja van. " + kLfCr + "Holnap " + HolnapiNevek(today) +
                   " névnapja lesz. " + kLfCr + "Holnapután szökőnap lesz.";
        case 28:
            return "Ma " + NapiNevek(today) + " névnapja van. " + kLfCr + "Holnap szökőnap lesz. " + kLfCr +
                   "Holnapután " + HolnaputaniNevek(today) + " névnapja lesz.";
        case 29:
            return std::string("Ma szökőnap van. ") + kLfCr + "Holnap " + HolnapiNevek(today) + " névnapja lesz. " +
                   kLfCr + "Holnapután " + HolnaputaniNevek(today) + " névnapja lesz.";
        default:
            break;
    }
    std::string text = "Ma " + NapiNevek(today) + " névnapja van. " + kCrLf + "Holnap " + HolnapiNevek(today) +
                       " névnapja lesz. " + kCrLf + "Holnapután " + HolnaputaniNevek(today) + " névnapja lesz.";
    const std::string vilagnap = VilagnapDatumra(today);
    if (!vilagnap.empty()) text += kCrLf + vilagnap;
    return text;
}

std::string NapiUzenet() { return NapiUzenet(Now()); }

std::string TippSzoveg(const DateTime& today) {
    const std::string ma = "Ma:" + NapiNevek(today) + " ";
    const std::string holnap = "Holnap:" + HolnapiNevek(today) + " ";
    const std::string holnaputan = "Holnapután:" + HolnaputaniNevek(today);
    switch (LeapWindowDay(today)) {
        case 27: return ma + kCrLf + holnap + kCrLf + "Holnapután szökőnap.";
        case 28: return ma + kCrLf + "Holnap szökőnap. " + kCrLf + holnaputan;
        case 29: return std::string("Ma szökőnap. ") + kCrLf + holnap + kCrLf + holnaputan;
        default: return ma + kCrLf + holnap + kCrLf + holnaputan;
    }
}

std::string TippSzoveg() { return TippSzoveg(Now()); }

std::string NapiBuborekSzoveg(std::string_view napiUzenet) {
    return std::string(napiUzenet) + "\r\n\r\n" + std::string(kBoldogNevnapot);
}

}  // namespace kurdop
