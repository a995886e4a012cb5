#include "dialogs/SettingsDialog.h"

namespace kurdop {

std::optional<AutoAllapot> AutoBeallitas(std::string_view autoValue) {
    if (autoValue == "0") return AutoAllapot{0, std::nullopt};
    if (autoValue == "1") return AutoAllapot{1, true};
    if (autoValue == "2") return AutoAllapot{1, false};
    return std::nullopt;
}

std::string CsakNekemFelirat(std::string_view felhasznaloNev) {
    std::string name;
    for (const char c : felhasznaloNev) name += c == '&' ? std::string("&&") : std::string(1, c);
    return "Csak nekem [" + name + "]";
}

std::string_view FigyelmeztetesSzoveg(MentFigyelmeztetes which) {
    switch (which) {
        case MentFigyelmeztetes::Nincs: return {};
        case MentFigyelmeztetes::JogHiany: return kJogHianySzoveg;
        case MentFigyelmeztetes::GepiMarad: return kGepiMaradSzoveg;
        case MentFigyelmeztetes::SajatLista: return kSajatListaSzoveg;
        case MentFigyelmeztetes::TulHosszu: return kTulHosszuSzoveg;
    }
    return {};
}

}  // namespace kurdop
