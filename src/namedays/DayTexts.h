#pragma once
// The day texts: the three-day announcement and the tray tip, with their special wording
// around 29 February of a leap year. Each text has a pure form that takes today's date and a
// form that reads the clock.

#include <string>
#include <string_view>

#include "base/Date.h"

namespace kurdop {

bool SzokoEv(int year);
bool SzokoEv();

std::string HolnapiNevek(const DateTime& today);
std::string HolnapiNevek();

std::string HolnaputaniNevek(const DateTime& today);
std::string HolnaputaniNevek();

// "Ma … névnapja van. " CR LF "Holnap … névnapja lesz. " CR LF "Holnapután … névnapja lesz.",
// with the observance line last; LF CR breaks and no observance on 27–29 February of a leap year.
std::string NapiUzenet(const DateTime& today);
std::string NapiUzenet();

// "Ma:…" CR LF "Holnap:…" CR LF "Holnapután:…" for the tray icon; never the observance.
std::string TippSzoveg(const DateTime& today);
std::string TippSzoveg();

// The day balloon's closing line, after an empty line.
inline constexpr std::string_view kBoldogNevnapot = "Boldog névnapot!";

// The day balloon: the announcement, an empty line and "Boldog névnapot!".
std::string NapiBuborekSzoveg(std::string_view napiUzenet);

}  // namespace kurdop
