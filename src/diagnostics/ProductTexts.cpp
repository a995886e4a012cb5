#include "diagnostics/ProductTexts.h"

#include "diagnostics/ErrorReport.h"

namespace kurdop {

std::string ProgramVerzio() {
    return std::to_string(kFoVerzio) + "." + std::to_string(kAlVerzio) + ".0." + std::to_string(kRevizio);
}

std::string VerzioSzoveg(std::string_view windowsVerzio, std::int32_t nyelvKod) {
    return ProgramVerzio() + " [" + std::string(windowsVerzio) + " / " + std::to_string(nyelvKod) + "]";
}

std::string VelemenyTargy(std::string_view windowsVerzio, std::int32_t nyelvKod) {
    return "A Kurdopról " + ProgramVerzio() + " verzió [" + std::string(windowsVerzio) + " / " +
           std::to_string(nyelvKod) + "]";
}

}  // namespace kurdop
