#include "dialogs/SearchDialog_win.h"

#include <array>
#include <string>

#include "namedays/Register.h"
#include "dialogs/SearchDialog.h"
#include "namedays/Meanings.h"
#include "namedays/NameDays.h"
#include "base/Clock.h"
#include "dialogs/DialogFrame_win.h"
#include "namedays/BalloonTitle_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "base/win/Wide.h"

namespace frmKeres {
namespace {

using namespace kurdop;

using namespace keres;
static_assert(kCmdOk == IDOK);

// The month names of the user's language.
std::array<std::string, 12> HonapNevek() {
    std::array<std::string, 12> names;
    for (int i = 0; i < 12; ++i) names[static_cast<std::size_t>(i)] = modFuncs::HonapNeve(i + 1);
    return names;
}

class Keres : public Dialog {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmKeres";
        s.title = "Keresés";
        s.widthTwips = keres::kSzelesseg;
        s.heightTwips = keres::kMagassag;
        s.iconId = IDI_KERES;
        s.controls = keres::Vezerlok();
        s.initialFocus = kCmbDatum;
        return s;
    }

    void Load() override {
        modError::RunHandler("frmKeres.Form_Load", [&] {
            HWND nev = Item(kNev);
            SendMessageW(nev, WM_SETREDRAW, FALSE, 0);
            for (const RegisterEntry& e : Register()) {
                SendMessageW(nev, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e.name).c_str()));
            }
            SendMessageW(nev, WM_SETREDRAW, TRUE, 0);
            HWND datum = Item(kCmbDatum);
            const DateTime today = Now();
            SendMessageW(datum, WM_SETREDRAW, FALSE, 0);
            for (const DatumSor& line : DatumLista(today.year, HonapNevek())) {
                const auto at = SendMessageW(datum, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line.szoveg).c_str()));
                SendMessageW(datum, CB_SETITEMDATA, static_cast<WPARAM>(at), line.adat);
            }
            SendMessageW(datum, WM_SETREDRAW, TRUE, 0);
            SendMessageW(datum, CB_SETCURSEL, static_cast<WPARAM>(MaiSor(today)), 0);
            cmbDatum_Click();
            const auto count = SendMessageW(nev, CB_GETCOUNT, 0, 0);
            SetWindowTextW(Item(kOsszz), Wide(OsszesenSzoveg(static_cast<std::size_t>(count))).c_str());
            SendMessageW(nev, CB_SETCURSEL, 0, 0);
            nev_Click();
        });
    }

    void Command(int id, int code, HWND) override {
        if (id == kCmbDatum && code == CBN_SELCHANGE) cmbDatum_Click();
        if (id == kNev && code == CBN_SELCHANGE) nev_Click();
        if (id == kCmdOk && code == BN_CLICKED) Unload();
    }

    void cmbDatum_Click() {
        modError::RunHandler("frmKeres.cmbDatum_Click()", [&] {
            FaultPoint("cmbDatum");
            HWND datum = Item(kCmbDatum);
            const auto at = SendMessageW(datum, CB_GETCURSEL, 0, 0);
            if (at < 0) return;
            const HonapNap date = DatumAdat(static_cast<std::int32_t>(SendMessageW(datum, CB_GETITEMDATA, at, 0)));
            // The year plays no part: a leap year keeps 29 February a real date.
            SetWindowTextW(Item(kLszov), Wide(NapiNevek(DateTime{2000, date.month, date.day})).c_str());
        });
    }

    void nev_Click() {
        modError::RunHandler("frmKeres.nev_Click", [&] {
            const auto at = SendMessageW(Item(kNev), CB_GETCURSEL, 0, 0);
            SetWindowTextW(Item(kLnszov), Wide(NevJelentese(static_cast<std::int16_t>(at))).c_str());
        });
    }
};

}  // namespace

void Show() { Single<Keres>().Open(); }

}  // namespace frmKeres
