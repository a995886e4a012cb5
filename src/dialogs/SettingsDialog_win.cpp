#include "dialogs/SettingsDialog_win.h"

#include <shlobj.h>

#include <string>

#include "dialogs/SettingsDialogIds.h"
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

using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop::dialogs {
namespace {


static_assert(kSettingsOk == IDOK);

// The program file as the start list names it.
std::string StartValue() {
    const std::string full = ProgramPath();
    if (full.empty()) return {};  // the system did not give it: nothing that could be started
    const std::size_t slash = full.find_last_of('\\');
    const std::string file = slash == std::string::npos ? full : full.substr(slash + 1);
    return QuotedStartValue(StartListPath(ProgramFolder(full), file));
}

// The user's own profile folder, as the system gives it.
std::string ProfileFolder() {
    wchar_t path[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, path))) return Narrow(path);
    return {};
}

class SettingsDialog : public DialogFrame {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmBeallit";
        s.title = "Beállítások";
        s.widthTwips = kSettingsDialogWidth;
        s.heightTwips = kSettingsDialogHeight;
        s.iconId = IDI_SETTINGS_DIALOG;
        s.controls = SettingsDialogControls();
        s.initialFocus = kSettingsStartCheck;
        return s;
    }

    CheckButton& startCheck() { return Control<CheckButtonWindow>(kSettingsStartCheck)->Core(); }
    OptionButtonWindow& justMeOption() { return *Control<OptionButtonWindow>(kSettingsJustMeOption); }
    OptionButtonWindow& allUsersOption() { return *Control<OptionButtonWindow>(kSettingsAllUsersOption); }

    void Load() override {
        RunHandler("frmBeallit.Form_Load()", [&] {
            SetWindowTextW(justMeOption().Handle(), Wide(JustMeCaption(LogonName())).c_str());
            // Other users cannot read a program file inside this user's profile (where the setup
            // puts it), so an entry for all of them would fail at each of their logons.
            forAll_ = !InsideProfile(ProgramPath(), ProfileFolder());
        });
        // The controls follow the saved choice once, as the dialog first shows; a window passing
        // over it later does not undo what the user has chosen and not yet saved.
        RunHandler("frmBeallit.Form_Paint()", [&] {
            if (const auto state = ControlsForAuto(ReadSetting("Auto", ""))) {
                startCheck().Value(state->startCheck);
                if (state->justMeOption) {
                    justMeOption().Core().Value(*state->justMeOption);
                    allUsersOption().Core().Value(!*state->justMeOption);
                }
            }
            // Where all users cannot be chosen, "Csak nekem" is, unless the stored choice says
            // that the machine-wide entry is there.
            if (!forAll_ && allUsersOption().Core().Value() && ReadSetting("Auto", "") != "2") {
                justMeOption().Core().Value(true);
                allUsersOption().Core().Value(false);
            }
            OnStartCheckClick();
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
        info.uId = kSettingsAllUsersOption;
        GetWindowRect(allUsersOption().Handle(), &info.rect);
        MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&info.rect), 2);
        if (tip_) {
            SendMessageW(tip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
            return;
        }
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                               Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!tip_) return;
        SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 300);
        const std::wstring text = Wide(kProfileFolderTip);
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
            case kSettingsStartCheck: OnStartCheckClick(); break;
            case kSettingsBalloonsButton: OnBalloonsButtonClick(); break;
            case kSettingsOk: OnOkButtonClick(); break;
            default: break;
        }
    }

    void OnStartCheckClick() {
        RunHandler("frmBeallit.chkAuto_Click()", [&] {
            const bool on = startCheck().Value() != 0;
            justMeOption().Enabled(on);
            allUsersOption().Enabled(on && forAll_);
            if (!forAll_) ExplainForAll();
        });
    }

    void OnBalloonsButtonClick() {
        RunHandler("frmBeallit.cmdBubienged_Click()", [&] {
            RegistryStartList().SaveRegDword(RegistryRoot::CurrentUser, kBalloonTipsKey, kBalloonTipsValue, 1);
        });
    }

    void OnOkButtonClick() {
        RunHandler("frmBeallit.oke_Click()", [&] {
            SaveStartChoice();
            Unload();
        });
    }

    void SaveStartChoice() {
        RunHandler("frmBeallit.Ment()", [&] {
            RegistryStartList registry;
            const StartChoiceResult result = kurdop::SaveStartChoice(startCheck().Value(), justMeOption().Core().Value(), StartValue(), registry);
            if (result.autoValue) WriteSetting("Auto", *result.autoValue);
            if (result.warning != SaveWarning::None) {
                MessageBoxW(Handle(), Wide(SaveWarningText(result.warning)).c_str(), Wide(kSaveWarningTitle).c_str(),
                            MB_OK | MB_ICONWARNING);
            }
        });
    }

    bool forAll_ = true;  // other users can start the program from where it is
    HWND tip_ = nullptr;
};

}  // namespace

void ShowSettingsDialog() { Single<SettingsDialog>().Open(); }

}  // namespace kurdop::dialogs
