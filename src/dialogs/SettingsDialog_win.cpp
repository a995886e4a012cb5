/*
 * One settings dialog object is built from a control table and filled from the link's read
 * callback each time it loads. Load fills the controls from those settings and places the start
 * check box and option buttons once, through OpeningControls. From then on the check box enables
 * or disables the option buttons. Where other users cannot start the program from where it is, a
 * tool tip over the disabled all-users button says why. Ok saves the start choice and then the
 * reminder hour through link callbacks, shows a warning box where one reports a problem, and
 * unloads the dialog.
 */
#include "dialogs/SettingsDialog_win.h"

#include <string>

#include "dialogs/SettingsDialogIds.h"
#include "ui/controls/ChoiceButton_win.h"
#include "dialogs/DialogFrame_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "dialogs/SettingsDialog.h"
#include "people/ReminderHour.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop::dialogs {
namespace {


// Command dispatches Ok by kSettingsOk, so this identifier must equal IDOK for the two to meet.
static_assert(kSettingsOk == IDOK);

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
            // The settings are read again at every load, so a reopened dialog shows what has been
            // saved since; link_.read must be set before the dialog opens.
            settings_ = link_.read();
            SetWindowTextW(justMeOption().Handle(), Wide(JustMeCaption(settings_.logonName)).c_str());
            forAll_ = settings_.forAllPossible;
            HWND hours = Item(kSettingsReminderHourList);
            // The hours are added as 0 to 23 in order, so a list position equals its hour;
            // CB_SETCURSEL here and CB_GETCURSEL in SaveReminderHour both rely on this.
            for (int hour = 0; hour <= 23; ++hour) {
                SendMessageW(hours, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(people::ReminderHourCaption(hour)).c_str()));
            }
            SendMessageW(hours, CB_SETCURSEL, static_cast<WPARAM>(settings_.reminderHour), 0);
        });
        // The controls follow the saved choice once, as the dialog first shows; a window passing
        // over it later does not undo what the user has chosen and not yet saved.
        RunHandler("frmBeallit.Form_Paint()", [&] {
            const AutoControls state =
                OpeningControls(settings_.autoValue, settings_.forAllPossible, settings_.machineListWritable);
            startCheck().Value(state.startCheck);
            // With justMe true, "Csak nekem" is checked and the other button cleared; with false,
            // the reverse. Exactly one of the two ends up chosen.
            const bool justMe = state.justMeOption.value_or(false);
            justMeOption().Core().Value(justMe);
            allUsersOption().Core().Value(!justMe);
            // Runs the check box's handler once, so the option buttons' enabled state and the tool
            // tip match the placed tick.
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
        // GetWindowRect gives screen coordinates; mapping the rectangle's two corners as two
        // POINTs converts it to the dialog's client coordinates, which the tool rectangle uses.
        MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&info.rect), 2);
        // An existing tip only needs its rectangle moved; its text was given when the tool was
        // added.
        if (tip_) {
            SendMessageW(tip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
            return;
        }
        // TTS_NOPREFIX shows any ampersand in the text as it is; TTS_ALWAYSTIP shows the tip even
        // when the dialog is not the active window.
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                               Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!tip_) return;
        // Setting a maximum width, here 300 pixels, makes the long text wrap onto several lines.
        SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 300);
        const std::wstring text = Wide(kProfileFolderTip);
        // TTF_SUBCLASS lets the tool tip watch the dialog's own mouse messages, so they need not
        // be relayed to it.
        info.uFlags = TTF_SUBCLASS;
        info.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }

    void Unloading() override {
        // tip_ is cleared so that, after the next load, ExplainForAll creates a new tip instead of
        // moving a destroyed one.
        if (tip_) DestroyWindow(tip_);
        tip_ = nullptr;
    }

    void Command(int id, int code, HWND) override {
        // Only clicks are handled; the buttons' other notifications, and all of the hour list's,
        // are ignored.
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
            // "Az összes felhasználónak is" is enabled only while the box is ticked and other
            // users can start the program from here; "Csak nekem" follows the tick alone.
            allUsersOption().Enabled(on && forAll_);
            // The tip is placed again on every click, so its rectangle stays on the button's
            // present place.
            if (!forAll_) ExplainForAll();
        });
    }

    void OnBalloonsButtonClick() {
        RunHandler("frmBeallit.cmdBubienged_Click()", [&] {
            link_.enableBalloons();
        });
    }

    void OnOkButtonClick() {
        RunHandler("frmBeallit.oke_Click()", [&] {
            // The start choice is saved before the hour, and the dialog unloads only after both,
            // so any warning box appears over the still-open dialog.
            SaveStartChoice();
            SaveReminderHour();
            Unload();
        });
    }

    void SaveStartChoice() {
        RunHandler("frmBeallit.Ment()", [&] {
            // The save callback gets the check box value and whether "Csak nekem" is chosen, and
            // returns which warning, if any, to show.
            const SaveWarning warning = link_.save(startCheck().Value(), justMeOption().Core().Value());
            if (warning != SaveWarning::None) {
                MessageBoxW(Handle(), Wide(SaveWarningText(warning)).c_str(), Wide(kSaveWarningTitle).c_str(),
                            MB_OK | MB_ICONWARNING);
            }
        });
    }

    void SaveReminderHour() {
        RunHandler("frmBeallit.EmlekeztetesIdeje()", [&] {
            const auto hour = SendMessageW(Item(kSettingsReminderHourList), CB_GETCURSEL, 0, 0);
            // CB_GETCURSEL gives -1 when nothing is chosen. That, an hour equal to the one read at
            // load, or a missing callback leaves the stored hour untouched. For example, choosing
            // the eighth entry gives 7, which is saved unless the loaded hour was already 7.
            if (hour < 0 || hour > 23 || hour == settings_.reminderHour || !link_.saveReminderHour) return;
            if (!link_.saveReminderHour(static_cast<int>(hour))) {
                MessageBoxW(Handle(), Wide(kReminderHourNotSavedText).c_str(), Wide(kSaveWarningTitle).c_str(),
                            MB_OK | MB_ICONWARNING);
            }
        });
    }

public:
    SettingsDialogLink link_;

private:
    StartSettings settings_;
    bool forAll_ = true;  // other users can start the program from where it is
    HWND tip_ = nullptr;
};

}  // namespace

void ShowSettingsDialog(SettingsDialogLink link) {
    SettingsDialog& dialog = Single<SettingsDialog>();
    // Single gives one dialog object. While it is open, it keeps the link it was loaded with, and
    // Open is still called.
    if (!dialog.IsOpen()) dialog.link_ = std::move(link);
    dialog.Open();
}

}  // namespace kurdop::dialogs
