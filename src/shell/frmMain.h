#pragma once
// The texts the main window writes and shows at start-up, as pure functions.

#include <cstdint>
#include <string>
#include <string_view>

namespace kurdop {

// "3.6.0.502": major, minor, the fixed ".0.", revision.
std::string ProgramVerzio();

// The settings value "Verzio": "3.6.0.502 [Windows XP / 1038]".
std::string VerzioSzoveg(std::string_view windowsVerzio, std::int32_t nyelvKod);

// The feedback mail's subject: "A Kurdopról 3.6.0.502 verzió [Windows XP / 1038]".
std::string VelemenyTargy(std::string_view windowsVerzio, std::int32_t nyelvKod);

// The day balloon: the announcement, an empty line and "Boldog névnapot!".
std::string NapiBuborekSzoveg(std::string_view napiUzenet);

// The statistics box: "Egy kis információ: ", an empty line and the statistics.
std::string StatisztikaDobozSzoveg(std::string_view statisztika);

// The settings value "Helye": the folder of the program file, without a trailing backslash
// unless it is a drive's root.
std::string ProgramMappa(std::string_view programPath);

}  // namespace kurdop
