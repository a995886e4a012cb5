#pragma once
// The day texts: the three-day announcement and the tray tip, with their special wording
// around 29 February of a leap year. Each text has a pure form that takes today's date and a
// form that reads the clock.

#include <string>

#include "common/Date.h"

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

}  // namespace kurdop
