#pragma once
// Fixed titles and texts of the shell. Copies of the program find each other and their boxes
// by these titles, so each is written once, here.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Version.h"

namespace kurdop::app {

inline constexpr std::string_view kMainWindowTitle = KURDOP_PRODUCT;                       // the hidden main window
inline constexpr std::string_view kAnnouncementTitle = "Kurdop " KURDOP_VERSION_SHORT " R7K";  // the announcement box
inline constexpr std::string_view kHelpTitle = "Kurdop - Kapcsolók";     // the help box
inline constexpr std::string_view kProgramName = "Kurdop";              // what the "-un" sweep looks for

inline constexpr std::string_view kHelpText =
    "-nev : üzenetablakban megjeleníti a mai névnapot és kilép\r\n"
    "-ma : üzenetablakban megjeleníti a mai névnapot\r\n"
    "-? : kapcsolók lekérdezése\r\n"
    "/? : ugyanaz";

// The product name of the version resource; the statistics box carries it as its title.
inline constexpr std::string_view kProductName = KURDOP_PRODUCT;

// The first-run prompt.
inline constexpr std::string_view kFeedbackTitle = "Kurdop " KURDOP_VERSION_SHORT " R7K - Felhasználó véleménye";
inline constexpr std::string_view kFeedbackText =
    "Kedves Felhasználó!\r\n"
    "\r\n"
    "Amennyiben lehetősége van internet\r\n"
    "hozzáféréshez, és ha Ön is úgy gondolja,\r\n"
    "kérem küldje el véleményét a\r\n"
    "Kurdoppal kapcsolatban.\r\n"
    "Ez az üzenet többször nem fog megjelenni.          \r\n"
    "\r\n"
    "Ha el szeretné küldeni véleményét\r\n"
    "akkor kattintson az [Igen] gombra.\r\n"
    "\r\n"
    "Köszönöm, hogy a Kurdopot használja! :)";



// The thanks balloon. The tray-icon code it thanks for came from two friends of the program.
inline constexpr std::string_view kThanksText =
    "Köszönet a 'SysTray' forráskódjáért:\r\n"
    "Vámos Kende és Bartos Lilla\r\n"
    "\r\n"
    "Köszönet a felhasználóknak is!";
inline constexpr std::string_view kThanksTitle = "Kurdop " KURDOP_VERSION_TEXT " (R7K) verzió";

inline constexpr std::uint32_t kDayBalloonMs = 15000;     // the day balloon, ms
inline constexpr std::uint32_t kThanksBalloonMs = 10000;    // the thanks balloon, ms
inline constexpr std::uint32_t kInfoIcon = 1;           // the balloon's information icon

// The announcement box's auto-close timer.
inline constexpr unsigned kAnnouncementTimerId = 20480;
inline constexpr unsigned kAnnouncementTimerMs = 6000;

}  // namespace kurdop::app
