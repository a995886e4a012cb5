#pragma once
// The settings dialog's texts and what a saved "Auto" sets its controls to. What saving writes
// where is base/StartLists.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/StartLists.h"
#include "dialogs/Layout.h"
#include "dialogs/SettingsDialogIds.h"

namespace kurdop::dialogs {

inline constexpr std::string_view kMachineListRefusedText =
    "Az összes felhasználó indítási listájába csak rendszergazda írhat, ezért ez a választás nem menthető.\r\n"
    "Az Ön saját indítási beállítása változatlan maradt.";
inline constexpr std::string_view kMachineEntryStaysText =
    "Az összes felhasználó indítási listájából csak rendszergazda törölheti a Kurdopot.\r\n"
    "A Kurdop ezért továbbra is elindul a Windows-zal minden felhasználónak, Önnek is.";
inline constexpr std::string_view kOwnListLockedText =
    "Az Ön saját indítási listáját nem sikerült módosítani.\r\n"
    "A Beállítások ablak azt mutatja, hogyan indul most valóban a Kurdop a Windows-zal.";
inline constexpr std::string_view kPathTooLongText =
    "A Kurdop mappájának elérési útja túl hosszú: a Windows indításkor legfeljebb 260 karakteres "
    "parancsot futtat, ezért a Kurdop innen nem indulhat a Windows-zal.\r\n"
    "Ha így szeretné, tegye a kurdop.exe-t egy rövidebb elérési útú mappába.";
inline constexpr std::string_view kReminderHourNotSavedText =
    "Az emlékeztetés idejét nem sikerült elmenteni, mert a beállításokat nem lehet írni.\r\n"
    "Az emlékeztető továbbra is a korábban mentett órában jön.";
inline constexpr std::string_view kSaveWarningTitle = "Beállítások";
// The tool tip of "Az összes felhasználónak is" where other users cannot start the program.
inline constexpr std::string_view kProfileFolderTip =
    "A Kurdop az Ön saját felhasználói mappájában van, ezt a többi felhasználó nem érheti el, "
    "így nekik innen nem indulhat.";

// The controls as a saved "Auto" sets them: the check box, and which option button is chosen.
struct AutoControls {
    std::int32_t startCheck;
    std::optional<bool> justMeOption;  // nothing: the option buttons stay as they are
    friend bool operator==(const AutoControls&, const AutoControls&) = default;
};
// "0", "1" or "2"; any other text (an absent value reads as empty) leaves the controls alone.
std::optional<AutoControls> ControlsForAuto(std::string_view autoValue);

// The controls as the dialog places them when it opens. A stored choice shows as it was saved;
// with none (or "0", whose option buttons are disabled but still show which one a tick would
// save), "Az összes felhasználónak is" is placed chosen only where saving it can succeed: other
// users can start the program from where it is, and this user may write the machine-wide start
// list. Elsewhere "Csak nekem" is, so that "Ok" after a mere tick saves without a warning box.
AutoControls OpeningControls(std::string_view autoValue, bool forAllPossible, bool machineListWritable);

// "Csak nekem [name]": an ampersand of the name is shown, not taken as an access key.
std::string JustMeCaption(std::string_view logonName);

// The dialog's layout: its client area in twips and its controls (SettingsDialogIds.h).
inline constexpr int kSettingsDialogWidth = 3390;
inline constexpr int kSettingsDialogHeight = 2310;
std::vector<ui::ControlDesc> SettingsDialogControls();

// What the user is told after saving.
std::string_view SaveWarningText(SaveWarning which);

}  // namespace kurdop::dialogs
