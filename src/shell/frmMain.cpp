/*
 * Builds the main window's fixed texts from the version constants and values the caller passes,
 * and derives the program's folder from its path. No state is kept here.
 */
#include "shell/frmMain.h"

#include "diagnostics/modError.h"
#include "shell/AppTexts.h"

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

std::string NapiBuborekSzoveg(std::string_view napiUzenet) {
    return std::string(napiUzenet) + "\r\n\r\n" + std::string(kBoldogNevnapot);
}

std::string StatisztikaDobozSzoveg(std::string_view statisztika) {
    return "Egy kis információ: \r\n\r\n" + std::string(statisztika);
}

std::string ProgramMappa(std::string_view programPath) {
    // Either kind of slash ends the folder, and a path with neither comes back whole.
    // "C:\Kurdop\k.exe" gives "C:\Kurdop", while "C:\k.exe" leaves "C:" and gets its backslash
    // back.
    const std::size_t slash = programPath.find_last_of("\\/");
    if (slash == std::string_view::npos) return std::string(programPath);
    std::string folder(programPath.substr(0, slash));
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';  // "C:" is the root "C:\"
    return folder;
}

}  // namespace kurdop
