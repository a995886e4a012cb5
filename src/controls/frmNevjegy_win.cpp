/*
 * Builds the about dialog. Describe returns the control table (three artwork pictures, the licence
 * text box, two links and the Ok button) with the size in twips, the icon, tooltips and the
 * initial focus. Load puts the version block before the licence text and wires the links' clicks.
 * Command sends clicked buttons to their handlers, and PaintPicture draws each picture's artwork
 * on the dialog background.
 */
#include "controls/frmNevjegy_win.h"

#include "controls/Artwork.h"
#include "controls/Dialog_win.h"
#include "controls/LinkLabel_win.h"
#include "controls/frmNevjegy.h"
#include "daytext/modStat.h"
#include "diagnostics/modError_win.h"
#include "diagnostics/modVerzio_win.h"
#include "res/resource.h"
#include "shell/AppTexts.h"
#include "shell/frmMain_win.h"
#include "win/Wide.h"

namespace frmNevjegy {
namespace {

using namespace kurdop;

// The identifiers count up from 10, and only the Ok button takes the standard IDOK.
enum Id { kEn = 10, kLogo, kVer, kTxtLicenc, kLnkMail, kLnkHome, kCmdOkes = IDOK };

class Nevjegy : public Dialog {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmNevjegy";
        s.title = "Névjegy";
        s.widthTwips = 3735;
        s.heightTwips = 3450;
        s.iconId = IDI_NEVJEGY;
        auto picture = [](int id, const char* name, const char* caption, TwipsRect r, unsigned flags) {
            // The given flags replace whatever flags Desc set.
            ControlDesc d = Desc(ControlKind::Picture, id, name, caption, r);  // the caption: what a screen reader says
            d.flags = flags;
            return d;
        };
        // The links in the dialogs' own colours and font, not the system's.
        auto link = [](int id, const char* name, std::string caption, TwipsRect r, unsigned flags) {
            ControlDesc d = Desc(ControlKind::Link, id, name, std::move(caption), r);
            // Every link gets kTransparent on top of the flags passed in.
            d.flags = flags | kTransparent;
            return d;
        };
        // The box starts with the licence text alone; Load then replaces its text with the version
        // block followed by the licence.
        ControlDesc text = Desc(ControlKind::TextBox, kTxtLicenc, "txtLicenc", std::string(kLicencSzoveg),
                                    {240, 1440, 3255, 865});
        text.fore = Rgb(128, 0, 0);  // &H00000080&
        text.flags = kReadOnly | kVScroll | kCentre;
        const ControlDesc ok = NavyButtonDesc(kCmdOkes, "cmdOkes", "&Ok", {1440, 3000, 855, 375});
        // The tooltips below go by position: index 0 is en, 2 is ver and 4 is lnkMail, so
        // reordering this list moves them to other controls.
        s.controls = {
            picture(kEn, "en", "Tolmavik", {0, 0, 1065, 1035}, kClickable),
            picture(kLogo, "logo", kLogoText, {1080, 120, 2250, 750}, kBehind),
            picture(kVer, "ver", BadgeLine1().c_str(), {1200, 700, 1650, 600}, kClickable),
            text,
            link(kLnkMail, "lnkMail", "E-mail: " + std::string(kSzerzoCim), {840, 2400, 2055, 195}, 0),
            link(kLnkHome, "lnkHome", "Honlap: " + std::string(kHonlapFelirat), {780, 2640, 2175, 195},
                 kCentre | kAutoSize),
            ok,
        };
        s.controls[0].toolTip = std::string(kSzerzoTipp);
        s.controls[2].toolTip = "Freeware";
        s.controls[4].toolTip = std::string(kLevelTipp);
        s.initialFocus = kCmdOkes;
        return s;
    }

    void Load() override {
        // The text and the version tip are set inside the guarded block, while the link handlers
        // are wired after it, outside the block.
        modError::RunHandler("frmNevjegy.Form_Load()", [&] {
            const std::string text = VerzioBlokk(modVerzio::WindowsVerzio(), modError::NyelvKod(), frmMain::BetoltesiIdo) +
                                     std::string(kLicencSzoveg);
            SetWindowTextW(Item(kTxtLicenc), Wide(text).c_str());
            SetToolTip(kVer, VerTipp());
        });
        Control<LinkWindow>(kLnkMail)->OnClick = [this] { lnkMail_Click(); };
        Control<LinkWindow>(kLnkHome)->OnClick = [this] { lnkHome_Click(); };
    }

    void Command(int id, int code, HWND) override {
        // Only button click notifications reach the handlers. The links raise their own OnClick
        // set in Load and are not dispatched here.
        if (code != BN_CLICKED) return;
        switch (id) {
            case kEn: en_Click(); break;
            case kVer: ver_Click(); break;
            case kCmdOkes: cmdOkes_Click(); break;
            default: break;
        }
    }

    void PaintPicture(int id, GdiCanvas& canvas) override {
        switch (id) {
            // The three pictures are painted on the same background colour, and other identifiers
            // are ignored.
            case kEn: PaintAuthor(canvas, kDialogBack); break;
            case kLogo: PaintLogo(canvas, kDialogBack); break;
            case kVer: PaintBadge(canvas, kDialogBack); break;
            default: break;
        }
    }

    void en_Click() {
        modError::RunHandler("frmNevjegy.en_Click()", [&] {
            MessageBoxW(Handle(), Wide(Eletkor()).c_str(), Wide(kSzerzoCimke).c_str(), MB_OK | MB_ICONINFORMATION);
        });
    }

    void ver_Click() {
        modError::RunHandler("frmNevjegy.ver_Click", [&] {
            MessageBoxW(Handle(), Wide(kLicencSzoveg).c_str(), Wide(kLicencCim).c_str(), MB_OK | MB_ICONINFORMATION);
        });
    }

    void lnkHome_Click() { Control<LinkWindow>(kLnkHome)->Net(kHonlapCim, Handle()); }

    void lnkMail_Click() {
        // The mail's subject is NevjegyLevelTargy, the same version and language lines that begin
        // the text box.
        Control<LinkWindow>(kLnkMail)->Email(kSzerzoCim,
                                             NevjegyLevelTargy(modVerzio::WindowsVerzio(), modError::NyelvKod()));
    }

    void cmdOkes_Click() {
        modError::RunHandler("frmNevjegy.cmdOkes_Click()", [&] { Unload(); });
    }
};

}  // namespace

void Show() { Single<Nevjegy>().Open(); }

}  // namespace frmNevjegy
