#pragma once
// The settings dialog: start with Windows for this user or for all users, and the shell's
// balloon tips switched on.

#include <cstdint>
#include <string>

#include "base/StartLists.h"
#include "people/ReminderHour.h"

namespace kurdop::dialogs {

// What the dialog starts from each time it opens.
struct StartSettings {
    std::string autoValue;        // the stored choice: "0", "1", "2" or anything else
    std::string logonName;        // shown in "Csak nekem [name]"
    bool forAllPossible = true;   // other users can start the program from where it is
    bool machineListWritable = true;  // this user may write the machine-wide start list
    int reminderHour = people::kDefaultReminderHour;  // "Emlékeztetés ideje", 0 to 23
};

// Where the dialog's state comes from and where the user's choices go. The program gives the
// settings store and the registry; the dialog reads and writes neither itself.
struct SettingsDialogLink {
    StartSettings (*read)() = nullptr;
    // Saves the choice on "Ok" (the check box 0 or 1, and whether "Csak nekem" is chosen); what
    // the user must be told.
    SaveWarning (*save)(std::int32_t startCheck, bool justMe) = nullptr;
    void (*enableBalloons)() = nullptr;  // "Buborék engedélyezése"
    // Saves the reminder's hour on "Ok", where the user changed it; false where it could not.
    bool (*saveReminderHour)(int hour) = nullptr;
};

// Loads and shows the dialog, or brings the open one forward.
void ShowSettingsDialog(SettingsDialogLink link);

}  // namespace kurdop::dialogs
