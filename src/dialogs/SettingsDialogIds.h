#pragma once
// The settings dialog's control identifiers: the dialog's table and code name its controls by
// them, and the end-to-end tests find the controls by them.

namespace kurdop::dialogs {

enum SettingsDialogId : int {
    kSettingsOk = 1,  // the dialog's IDOK
    kSettingsStartFrame = 10,
    kSettingsStartCheck,
    kSettingsJustMeOption,
    kSettingsAllUsersOption,
    kSettingsBalloonsButton,
    kSettingsReminderHourLabel,
    kSettingsReminderHourList,  // "Emlékeztetés ideje": the hours 0:00 to 23:00, in order
};

}  // namespace kurdop::dialogs
