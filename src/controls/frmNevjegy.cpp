#include "controls/frmNevjegy.h"

#include "calendar/modragozas.h"
#include "diagnostics/modError.h"

namespace kurdop {
namespace {

std::string VerzioSor() {
    return "Kurdop " + std::to_string(kFoVerzio) + "." + std::to_string(kAlVerzio) + ".0." + RagozottVerzio(kRevizio);
}

std::string RendszerSor(std::string_view windowsVerzio, std::int32_t nyelvKod) {
    return "[" + std::string(windowsVerzio) + " / " + std::to_string(nyelvKod) + "]";
}

}  // namespace

std::string VerzioBlokk(std::string_view windowsVerzio, std::int32_t nyelvKod, std::int64_t betoltesiIdo) {
    return VerzioSor() + "\r\n" + RendszerSor(windowsVerzio, nyelvKod) + "\r\n" + "Betöltve: " +
           std::to_string(betoltesiIdo) + " ms" + "\r\n\r\n";
}

std::string VerTipp() {
    return std::to_string(kFoVerzio) + "." + std::to_string(kAlVerzio) + ".0." + std::to_string(kRevizio) +
           " (R7K SE) verzió";
}

std::string NevjegyLevelTargy(std::string_view windowsVerzio, std::int32_t nyelvKod) {
    return VerzioSor() + "\r\n" + RendszerSor(windowsVerzio, nyelvKod);
}

}  // namespace kurdop
