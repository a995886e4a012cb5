#include "dialogs/SettingsDialog_win.h"

#include <shlobj.h>

#include <string>

#include "ui/controls/ChoiceButton_win.h"
#include "dialogs/DialogFrame_win.h"
#include "base/win/LogonName_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "base/win/SettingsStore_win.h"
#include "dialogs/SettingsDialog.h"
#include "base/StartLists.h"
#include "base/win/ModulePath_win.h"
#include "base/win/StartLists_win.h"
#include "base/win/Wide.h"

namespace frmBeallit {
namespace {

using namespace kurdop;

enum Id { kFraAuto = 10, kChkAuto, kOptOMe, kOptAll, kCmdBubiEnged, kCmdOk = IDOK };

// The program file as the start list names it.
std::string StartValue() {
    const std::string full = ProgramPath();
    if (full.empty()) return {};  // the system did not give it: nothing that could be started
    const std::size_t slash = full.find_last_of('\\');
    const std::string file = slash == std::string::npos ? full : full.substr(slash + 1);
    return InditasiErtek(ProgramUtvonal(ProgramMappa(full), file));
}

// The user's own profile folder, as the system gives it.
std::string ProfileFolder() {
    wchar_t path[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, path))) return Narrow(path);
    return {};
}

class Beallit : public Dialog {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmBeallit";
        s.title = "Beállítások";
        s.widthTwips = 3390;
        s.heightTwips = 1830;
        s.iconId = IDI_BEALLIT;
        ControlDesc frame = Desc(ControlKind::Frame, kFraAuto, "fraAuto", "Indulás Windows-sal", {120, 0, 3135, 1215});
        frame.fore = Rgb(0, 23, 129);  // &H00811700&
        // The check and option buttons in the dialogs' own colours and font, not the system's.
        s.controls = {
            frame,
            Desc(ControlKind::CheckButton, kChkAuto, "chkAuto", "&Automatikus indulása a Windows-sal", {120, 240, 2895, 195}, 0),
            Desc(ControlKind::OptionButton, kOptOMe, "optOMe", "&Csak nekem []", {120, 600, 2895, 195}, 0),
            Desc(ControlKind::OptionButton, kOptAll, "optAll", "&Az összes felhasználónak is", {120, 840, 2895, 195}, 0),
            NavyButtonDesc(kCmdBubiEnged, "cmdBubiEnged", "&Buborék engedélyezése", {120, 1320, 2055, 375}),
            NavyButtonDesc(kCmdOk, "cmdOk", "&Ok", {2280, 1320, 975, 375}),
        };
        s.controls[3].flags |= kChecked;
        s.initialFocus = kChkAuto;
        return s;
    }

    XPCheckButton& chkAuto() { return Control<CheckButtonWindow>(kChkAuto)->Core(); }
    RadioButtonWindow& optOMe() { return *Control<RadioButtonWindow>(kOptOMe); }
    RadioButtonWindow& optAll() { return *Control<RadioButtonWindow>(kOptAll); }

    void Load() override {
        modError::RunHandler("frmBeallit.Form_Load()", [&] {
            SetWindowTextW(optOMe().Handle(), Wide(CsakNekemFelirat(modStat::FelhasznaloNev())).c_str());
            // Other users cannot read a program file inside this user's profile (where the setup
            // puts it), so an entry for all of them would fail at each of their logons.
            forAll_ = !ProfilbanVan(ProgramPath(), ProfileFolder());
        });
        // The controls follow the saved choice once, as the dialog first shows; a window passing
        // over it later does not undo what the user has chosen and not yet saved.
        modError::RunHandler("frmBeallit.Form_Paint()", [&] {
            if (const auto state = AutoBeallitas(BeallitasKulcs::Olvas("Auto", ""))) {
                chkAuto().Value(state->chkAuto);
                if (state->optOMe) {
                    optOMe().Core().Value(*state->optOMe);
                    optAll().Core().Value(!*state->optOMe);
                }
            }
            // Where all users cannot be chosen, "Csak nekem" is, unless the stored choice says
            // that the machine-wide entry is there.
            if (!forAll_ && optAll().Core().Value() && BeallitasKulcs::Olvas("Auto", "") != "2") {
                optOMe().Core().Value(true);
                optAll().Core().Value(false);
            }
            chkAuto_Click();
        });
    }

    // The tool tip says why "Az összes felhasználónak is" cannot be chosen. A disabled control
    // gets no mouse messages (they go to the dialog), so the tip is the dialog's, over the
    // control's place (placed again whenever the option buttons are set, should the dialog's
    // scale have changed the place).
    void ExplainForAll() {
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = Handle();
        info.uId = kOptAll;
        GetWindowRect(optAll().Handle(), &info.rect);
        MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&info.rect), 2);
        if (tip_) {
            SendMessageW(tip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
            return;
        }
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                               Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!tip_) return;
        SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 300);
        const std::wstring text = Wide(kCsakSajatMappaTipp);
        info.uFlags = TTF_SUBCLASS;
        info.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }

    void Unloading() override {
        if (tip_) DestroyWindow(tip_);
        tip_ = nullptr;
    }

    void Command(int id, int code, HWND) override {
        if (code != BN_CLICKED) return;
        switch (id) {
            case kChkAuto: chkAuto_Click(); break;
            case kCmdBubiEnged: cmdBubiEnged_Click(); break;
            case kCmdOk: cmdOk_Click(); break;
            default: break;
        }
    }

    void chkAuto_Click() {
        modError::RunHandler("frmBeallit.chkAuto_Click()", [&] {
            const bool on = chkAuto().Value() != 0;
            optOMe().Enabled(on);
            optAll().Enabled(on && forAll_);
            if (!forAll_) ExplainForAll();
        });
    }

    void cmdBubiEnged_Click() {
        modError::RunHandler("frmBeallit.cmdBubienged_Click()", [&] {
            modRegistry::Registry().SaveRegDword(Gyoker::CurrentUser, kBuborekKulcs, kBuborekErtek, 1);
        });
    }

    void cmdOk_Click() {
        modError::RunHandler("frmBeallit.oke_Click()", [&] {
            Ment();
            Unload();
        });
    }

    void Ment() {
        modError::RunHandler("frmBeallit.Ment()", [&] {
            modRegistry::Registry registry;
            const MentEredmeny result = kurdop::Ment(chkAuto().Value(), optOMe().Core().Value(), StartValue(), registry);
            if (result.autoValue) BeallitasKulcs::Ir("Auto", *result.autoValue);
            if (result.figyelmeztetes != MentFigyelmeztetes::Nincs) {
                MessageBoxW(Handle(), Wide(FigyelmeztetesSzoveg(result.figyelmeztetes)).c_str(), Wide(kJogHianyCim).c_str(),
                            MB_OK | MB_ICONWARNING);
            }
        });
    }

    bool forAll_ = true;  // other users can start the program from where it is
    HWND tip_ = nullptr;
};

}  // namespace

void Show() { Single<Beallit>().Open(); }

}  // namespace frmBeallit
