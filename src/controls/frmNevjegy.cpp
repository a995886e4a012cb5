#include "controls/frmNevjegy.h"

#include "calendar/modragozas.h"
#include "diagnostics/modError.h"
#include "shell/frmMain.h"

namespace kurdop {

std::string VerzioBlokk(std::string_view windowsVerzio, std::int32_t nyelvKod, std::int64_t betoltesiIdo) {
    return NevjegyLevelTargy(windowsVerzio, nyelvKod) + "\r\n" + "Betöltve: " + std::to_string(betoltesiIdo) + " ms" +
           "\r\n\r\n";
}

std::string VerTipp() { return ProgramVerzio() + " (R7K SE) verzió"; }

std::string NevjegyLevelTargy(std::string_view windowsVerzio, std::int32_t nyelvKod) {
    // The revision is inflected here ("502-es verzió"), so the plain ProgramVerzio does not do.
    return "Kurdop " + std::to_string(kFoVerzio) + "." + std::to_string(kAlVerzio) + ".0." + RagozottVerzio(kRevizio) +
           "\r\n[" + std::string(windowsVerzio) + " / " + std::to_string(nyelvKod) + "]";
}

}  // namespace kurdop
