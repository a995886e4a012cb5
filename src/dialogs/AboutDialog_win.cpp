/*
 * The Windows about box is a DialogFrame whose Describe hands over the shared control table. Load
 * fills in the version text and the badge's tool tip, Command routes picture and OK clicks, and
 * PaintPicture paints the owner-drawn pictures. ShowAboutDialog stores the load time before Open
 * because Load, run during WM_INITDIALOG, reads it.
 */
#include "dialogs/AboutDialog_win.h"

#include "dialogs/AboutArtwork.h"
#include "dialogs/DialogFrame_win.h"
#include "ui/controls/LinkLabel_win.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AboutDialogIds.h"
#include "namedays/DateStatistics.h"
#include "diagnostics/ErrorReport_win.h"
#include "diagnostics/WindowsVersion_win.h"
#include "res/resource.h"
#include "diagnostics/ProductTexts.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::namedays;
using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop::dialogs {
namespace {


// The dialog manager reports Enter on the default button as IDOK, and this makes that arrive in
// Command as a click on OK.
static_assert(kAboutOk == IDOK);

class AboutDialog : public DialogFrame {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmNevjegy";
        s.title = "Névjegy";
        s.widthTwips = kAboutWidthTwips;
        s.heightTwips = kAboutHeightTwips;
        s.iconId = IDI_ABOUT_DIALOG;
        s.controls = AboutControls();
        s.initialFocus = kAboutOk;
        return s;
    }

    void Load() override {
        RunHandler("frmNevjegy.Form_Load()", [&] {
            const std::string text = AboutVersionBlock(WindowsVersion(), UserLanguageId(), loadMs_) +
                                     std::string(kLicenceText);
            SetWindowTextW(Item(kAboutLicenceText), Wide(text).c_str());
            SetToolTip(kAboutBadge, VersionBadgeToolTip());
        });
        // The links fire their own OnClick callbacks; Command has no case for their ids.
        Control<LinkLabelWindow>(kAboutMailLink)->OnClick = [this] { OnMailLinkClick(); };
        Control<LinkLabelWindow>(kAboutHomeLink)->OnClick = [this] { OnHomeLinkClick(); };
    }

    void Command(int id, int code, HWND) override {
        // Owner-drawn picture buttons and the OK button report presses as BN_CLICKED.
        if (code != BN_CLICKED) return;
        switch (id) {
            case kAboutAuthor: OnAuthorClick(); break;
            case kAboutBadge: OnBadgeClick(); break;
            case kAboutOk: OnOkClick(); break;
            default: break;
        }
    }

    // Called from WM_DRAWITEM only when the cached canvas was made new or resized. Each canvas is
    // otherwise copied, so a painter runs once per size and scale.
    void PaintPicture(int id, GdiCanvas& canvas) override {
        switch (id) {
            case kAboutAuthor: PaintAuthor(canvas, kDialogBack); break;
            case kAboutLogo: PaintLogo(canvas, kDialogBack); break;
            case kAboutBadge: PaintBadge(canvas, kDialogBack); break;
            default: break;
        }
    }

    void OnAuthorClick() {
        RunHandler("frmNevjegy.en_Click()", [&] {
            MessageBoxW(Handle(), Wide(AgeText()).c_str(), Wide(kAuthorBoxTitle).c_str(), MB_OK | MB_ICONINFORMATION);
        });
    }

    void OnBadgeClick() {
        RunHandler("frmNevjegy.ver_Click", [&] {
            // The box shows the notice without the version block.
            MessageBoxW(Handle(), Wide(kLicenceText).c_str(), Wide(kLicenceBoxTitle).c_str(), MB_OK | MB_ICONINFORMATION);
        });
    }

    void OnHomeLinkClick() { Control<LinkLabelWindow>(kAboutHomeLink)->OpenInBrowser(kHomePageUrl, Handle()); }

    void OnMailLinkClick() {
        Control<LinkLabelWindow>(kAboutMailLink)->Email(kAuthorMail,
                                             AboutMailSubject(WindowsVersion(), UserLanguageId()));
    }

public:
    // Public so ShowAboutDialog can set it before Open.
    std::int64_t loadMs_ = 0;  // how long the program took to start, shown in the version block

private:
    void OnOkClick() {
        RunHandler("frmNevjegy.cmdOkes_Click()", [&] { Unload(); });
    }
};

}  // namespace

void ShowAboutDialog(std::int64_t loadMs) {
    // If its window still exists, Open only shows it again, so Load does not rerun and a new time
    // is not displayed.
    AboutDialog& dialog = Single<AboutDialog>();
    dialog.loadMs_ = loadMs;
    dialog.Open();
}

}  // namespace kurdop::dialogs
