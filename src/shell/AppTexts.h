#pragma once
// Fixed titles and texts of the shell. Copies of the program find each other and their boxes
// by these titles, so each is written once, here.

#include <string_view>

namespace kurdop {

inline constexpr std::string_view kFoablakCim = "Kurdop 3.6 R7K SE";   // the hidden main window
inline constexpr std::string_view kUzenetCim = "Kurdop 3.6 R7K";       // the announcement box
inline constexpr std::string_view kSugoCim = "Kurdop - Kapcsolók";     // the help box
inline constexpr std::string_view kProgramNev = "Kurdop";              // what the "-un" sweep looks for

inline constexpr std::string_view kSugoSzoveg =
    "-nev : üzenetablakban megjeleníti a mai névnapot és kilép\r\n"
    "-ma : üzenetablakban megjeleníti a mai névnapot\r\n"
    "-? : kapcsolók lekérdezése\r\n"
    "/? : ugyanaz";

// The announcement box's auto-close timer.
inline constexpr unsigned kZaroIdozitoAzonosito = 20480;
inline constexpr unsigned kZaroIdozitoMs = 6000;

}  // namespace kurdop
