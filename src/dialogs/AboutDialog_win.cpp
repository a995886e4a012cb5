#include "dialogs/AboutDialog_win.h"

#include "dialogs/AboutArtwork.h"
#include "dialogs/DialogFrame_win.h"
#include "ui/controls/LinkLabel_win.h"
#include "dialogs/AboutDialog.h"
#include "namedays/DateStatistics.h"
#include "diagnostics/ErrorReport_win.h"
#include "diagnostics/WindowsVersion_win.h"
#include "res/resource.h"
#include "diagnostics/ProductTexts.h"
#include "base/win/Wide.h"

namespace frmNevjegy {
namespace {

using namespace kurdop;

using namespace nevjegy;
static_assert(kCmdOkes == IDOK);

class Nevjegy : public Dialog {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmNevjegy";
        s.title = "Névjegy";
        s.widthTwips = nevjegy::kSzelesseg;
        s.heightTwips = nevjegy::kMagassag;
        s.iconId = IDI_NEVJEGY;
        s.controls = nevjegy::Vezerlok();
        s.initialFocus = kCmdOkes;
        return s;
    }

    void Load() override {
        modError::RunHandler("frmNevjegy.Form_Load()", [&] {
            const std::string text = VerzioBlokk(modVerzio::WindowsVerzio(), modError::NyelvKod(), loadMs_) +
                                     std::string(kLicencSzoveg);
            SetWindowTextW(Item(kTxtLicenc), Wide(text).c_str());
            SetToolTip(kVer, VerTipp());
        });
        Control<LinkWindow>(kLnkMail)->OnClick = [this] { lnkMail_Click(); };
        Control<LinkWindow>(kLnkHome)->OnClick = [this] { lnkHome_Click(); };
    }

    void Command(int id, int code, HWND) override {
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
        Control<LinkWindow>(kLnkMail)->Email(kSzerzoCim,
                                             NevjegyLevelTargy(modVerzio::WindowsVerzio(), modError::NyelvKod()));
    }

public:
    std::int64_t loadMs_ = 0;  // how long the program took to start, shown in the version block

private:
    void cmdOkes_Click() {
        modError::RunHandler("frmNevjegy.cmdOkes_Click()", [&] { Unload(); });
    }
};

}  // namespace

void Show(std::int64_t loadMs) {
    Nevjegy& dialog = Single<Nevjegy>();
    dialog.loadMs_ = loadMs;
    dialog.Open();
}

}  // namespace frmNevjegy
