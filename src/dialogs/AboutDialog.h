#pragma once
// The about box's texts: the version block before the legal notice, the version badge's tool
// tip, the feedback mail's subject, and the legal notice and thanks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/AboutDialogIds.h"
#include "dialogs/Layout.h"

namespace kurdop::dialogs {

// "Kurdop 3.6.0.502-es verzió", "[Windows XP / 1038]", "Betöltve: 120 ms", joined by CR LF and
// closed by an empty line.
std::string AboutVersionBlock(std::string_view windowsVersion, std::int32_t languageId, std::int64_t loadMilliseconds);

// The version badge's tool tip: "3.6.0.502 (R7K SE) verzió".
std::string VersionBadgeToolTip();

// The feedback mail's subject: the version block's first two lines with a line break between.
std::string AboutMailSubject(std::string_view windowsVersion, std::int32_t languageId);

// The text box's own text, after the version block.
inline constexpr std::string_view kLicenceText =
    "A Kurdop ingyenes program: bárki szabadon használhatja, és változatlan formában, díj nélkül "
    "továbbadhatja.\r\n"
    "Eladni, bérbe adni vagy más program részeként terjeszteni csak a szerző engedélyével lehet.\r\n"
    "A program úgy, ahogy van, mindenféle jótállás nélkül kerül a felhasználóhoz; a szerző nem felel "
    "a használatából eredő esetleges károkért.\r\n"
    "\r\n"
    "Köszönet mindazoknak, akik a névnapok és a nevek jelentésének összegyűjtésében segítettek, "
    "a próbálóknak a türelmükért, és minden felhasználónak a visszajelzésekért!\r\n"
    "\r\n"
    "© Tolmavik & Co.";

// The box a click on the version badge shows.
inline constexpr std::string_view kLicenceBoxTitle = "Licenc";

// The picture of the author: its tool tip, and the title of the age box it opens.
inline constexpr std::string_view kAuthorToolTip = "Én írtam ezt a programot (Tolmavik)";
inline constexpr std::string_view kAuthorBoxTitle = "Tolmavik";
inline constexpr std::string_view kMailLinkToolTip = "E-mail küldése Tolmaviknek";

// The about box's layout: its client area in twips and its controls (AboutDialogIds.h).
inline constexpr int kAboutWidthTwips = 3735;
inline constexpr int kAboutHeightTwips = 3450;
std::vector<ui::ControlDesc> AboutControls();

}  // namespace kurdop::dialogs
