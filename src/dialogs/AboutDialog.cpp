#include "dialogs/AboutDialog.h"

#include "namedays/VersionSuffix.h"
#include "dialogs/AboutArtwork.h"
#include "diagnostics/ErrorReport.h"
#include "diagnostics/ProductTexts.h"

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

namespace nevjegy {

std::vector<ControlDesc> Vezerlok() {
    std::vector<ControlDesc> controls;
    auto picture = [](int id, const char* name, const char* caption, TwipsRect r, unsigned flags) {
        ControlDesc d = Desc(ControlKind::Picture, id, name, caption, r);  // the caption: what a screen reader says
        d.flags = flags;
        return d;
    };
    // The links in the dialogs' own colours and font, not the system's.
    auto link = [](int id, const char* name, std::string caption, TwipsRect r, unsigned flags) {
        ControlDesc d = Desc(ControlKind::Link, id, name, std::move(caption), r);
        d.flags = flags | kTransparent;
        return d;
    };
    ControlDesc text =
        Desc(ControlKind::TextBox, kTxtLicenc, "txtLicenc", std::string(kLicencSzoveg), {240, 1440, 3255, 865});
    text.fore = Rgb(128, 0, 0);  // &H00000080&
    text.flags = kReadOnly | kVScroll | kCentre;
    const ControlDesc ok = NavyButtonDesc(kCmdOkes, "cmdOkes", "&Ok", {1440, 3000, 855, 375});
    controls = {
        picture(kEn, "en", "Tolmavik", {0, 0, 1065, 1035}, kClickable),
        picture(kLogo, "logo", kLogoText, {1080, 120, 2250, 750}, kBehind),
        picture(kVer, "ver", BadgeLine1().c_str(), {1200, 700, 1650, 600}, kClickable),
        text,
        link(kLnkMail, "lnkMail", "E-mail: " + std::string(kSzerzoCim), {840, 2400, 2055, 195}, 0),
        link(kLnkHome, "lnkHome", "Honlap: " + std::string(kHonlapFelirat), {780, 2640, 2175, 195},
             kCentre | kAutoSize),
        ok,
    };
    controls[0].toolTip = std::string(kSzerzoTipp);
    controls[2].toolTip = "Freeware";
    controls[4].toolTip = std::string(kLevelTipp);
    return controls;
}

}  // namespace nevjegy

}  // namespace kurdop
