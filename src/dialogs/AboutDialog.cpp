/*
 * Builds the about box's texts and its control table, which the Windows dialog uses. The version
 * block is the mail subject's two lines followed by the load time and an empty line, so the text
 * box shows the same version lines a feedback mail carries. The legal notice is appended after
 * that empty line.
 */
#include "dialogs/AboutDialog.h"
#include "dialogs/AboutDialogIds.h"

#include "namedays/VersionSuffix.h"
#include "dialogs/AboutArtwork.h"
#include "diagnostics/ErrorReport.h"
#include "diagnostics/ProductTexts.h"

using namespace kurdop::diagnostics;
using namespace kurdop::namedays;
using namespace kurdop::ui;

namespace kurdop::dialogs {

std::string AboutVersionBlock(std::string_view windowsVersion, std::int32_t languageId, std::int64_t loadMilliseconds) {
    // With windowsVersion "Windows XP", languageId 1038 and 120 ms, the subject's two lines are
    // followed by "\r\nBetöltve: 120 ms\r\n\r\n". The trailing empty line sets the notice apart
    // once Load appends kLicenceText.
    return AboutMailSubject(windowsVersion, languageId) + "\r\n" + "Betöltve: " + std::to_string(loadMilliseconds) + " ms" +
           "\r\n\r\n";
}

std::string VersionBadgeToolTip() { return ProgramVersion() + " (R7K SE) verzió"; }

std::string AboutMailSubject(std::string_view windowsVersion, std::int32_t languageId) {
    // The revision is inflected here ("502-es verzió"), so the plain ProgramVersion does not do.
    return "Kurdop " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + ".0." + SuffixedVersion(kVersionBuild) +
           "\r\n[" + std::string(windowsVersion) + " / " + std::to_string(languageId) + "]";
}


// Rects are left, top, width and height in twips. The badge starts 120 twips right of the logo's
// left edge and 580 twips below its top, about 5 % and 77 % of the logo. It ends at 1770 of the
// logo's 2250 twips, about 79 %.
std::vector<ControlDesc> AboutControls() {
    auto picture = [](int id, const char* name, const char* caption, TwipsRect r, unsigned flags,
                      std::string_view toolTip) {
        // A clickable picture becomes an owner-drawn button that reports BN_CLICKED. Any other
        // picture becomes an owner-drawn static.
        ControlDesc d = Desc(ControlKind::Picture, id, name, caption, r);  // the caption: what a screen reader says
        d.flags = flags;
        d.toolTip = toolTip;
        return d;
    };
    // The links in the dialogs' own colours and font, not the system's.
    auto link = [](int id, const char* name, std::string caption, TwipsRect r, unsigned flags,
                   std::string_view toolTip) {
        ControlDesc d = Desc(ControlKind::LinkLabel, id, name, std::move(caption), r);
        d.flags = flags | kTransparent;
        d.toolTip = toolTip;
        return d;
    };
    // The box starts with the notice alone; the dialog's Load replaces its text with the version
    // block plus the notice.
    ControlDesc text =
        Desc(ControlKind::TextBox, kAboutLicenceText, "txtLicenc", std::string(kLicenceText), {240, 1440, 3255, 865});
    text.fore = Rgb(128, 0, 0);  // &H00000080&
    // Read-only makes MakeControl give it the arrow pointer. With no kBorder flag it gets no
    // sunken edge.
    text.flags = kReadOnly | kVScroll | kCentre;
    return {
        picture(kAboutAuthor, "en", "Tolmavik", {0, 0, 1065, 1035}, kClickable, kAuthorToolTip),
        picture(kAboutLogo, "logo", kLogoText, {1080, 120, 2250, 750}, kBehind, ""),
        // Until the dialog loads and names the version.
        picture(kAboutBadge, "ver", BadgeLine1().c_str(), {1200, 700, 1650, 600}, kClickable, "Freeware"),
        text,
        link(kAboutMailLink, "lnkMail", "E-mail: " + std::string(kAuthorMail), {840, 2400, 2055, 195}, 0,
             kMailLinkToolTip),
        link(kAboutHomeLink, "lnkHome", "Honlap: " + std::string(kHomePageCaption), {780, 2640, 2175, 195},
             kCentre | kAutoSize, ""),
        NavyButtonDesc(kAboutOk, "cmdOkes", "&Ok", {1440, 3000, 855, 375}),
    };
}


}  // namespace kurdop::dialogs
