/*
 * Turns the saved start-with-Windows value into the states of the start frame's check and option
 * buttons, lays out the settings dialog's controls, builds the "just me" caption from the logon
 * name, and maps a save warning to its text. OpeningControls relies on ControlsForAuto and, where
 * the saved value leaves the option open or is unknown, falls back to a default that depends on
 * whether an all-users start is possible and its machine list writable.
 */
#include "dialogs/SettingsDialog.h"
#include "dialogs/SettingsDialogIds.h"

using namespace kurdop::ui;

namespace kurdop::dialogs {

// "0" is no start, "1" a start just for this user, "2" a start for all users; any other value,
// empty included, gives no answer.
std::optional<AutoControls> ControlsForAuto(std::string_view autoValue) {
    if (autoValue == "0") return AutoControls{0, std::nullopt};
    if (autoValue == "1") return AutoControls{1, true};
    if (autoValue == "2") return AutoControls{1, false};
    return std::nullopt;
}

AutoControls OpeningControls(std::string_view autoValue, bool forAllPossible, bool machineListWritable) {
    // "Just me" is the default option unless an all-users start is both possible and writable.
    const bool justMeFirst = !(forAllPossible && machineListWritable);
    const std::optional<AutoControls> saved = ControlsForAuto(autoValue);
    // An unknown value starts unchecked: "x" with both flags true gives {0, false}.
    if (!saved) return {0, justMeFirst};
    // For "0" no option is saved, so the default fills it in.
    return {saved->startCheck, saved->justMeOption.value_or(justMeFirst)};
}

std::string JustMeCaption(std::string_view logonName) {
    std::string name;
    // Each & is doubled so the caption shows it instead of underlining the next letter: "a&b"
    // becomes "a&&b".
    for (const char c : logonName) name += c == '&' ? std::string("&&") : std::string(1, c);
    return "Csak nekem [" + name + "]";
}

std::vector<ControlDesc> SettingsDialogControls() {
    ControlDesc frame = Desc(ControlKind::Frame, kSettingsStartFrame, "fraAuto", "Indulás Windows-sal", {120, 0, 3135, 1215});
    frame.fore = Rgb(0, 23, 129);  // &H00811700&
    // The check and option buttons in the dialogs' own colours and font, not the system's.
    auto option = [](int id, const char* name, const char* caption, TwipsRect r, unsigned flags) {
        ControlDesc d = Desc(ControlKind::OptionButton, id, name, caption, r, kSettingsStartFrame);
        d.flags = flags;
        return d;
    };
    return {
        frame,
        Desc(ControlKind::CheckButton, kSettingsStartCheck, "chkAuto", "&Automatikus indulása a Windows-sal",
             {120, 240, 2895, 195}, kSettingsStartFrame),
        option(kSettingsJustMeOption, "optOMe", "&Csak nekem []", {120, 600, 2895, 195}, 0),
        option(kSettingsAllUsersOption, "optAll", "&Az összes felhasználónak is", {120, 840, 2895, 195}, kChecked),
        // The hour of the people's reminder, in a row of its own under the start's frame.
        NavyLabelDesc(kSettingsReminderHourLabel, "lblEmlekeztetes", "Emlékeztetés &ideje:", {240, 1395, 1920, 255},
                      kNoFrame),
        FieldDesc(ControlKind::DropDownList, kSettingsReminderHourList, "cmbEmlekeztetes", {2280, 1350, 975, 315},
                  kNoFrame, 0),
        NavyButtonDesc(kSettingsBalloonsButton, "cmdBubiEnged", "&Buborék engedélyezése", {120, 1800, 2055, 375}),
        NavyButtonDesc(kSettingsOk, "cmdOk", "&Ok", {2280, 1800, 975, 375}),
    };
}

std::string_view SaveWarningText(SaveWarning which) {
    switch (which) {
        case SaveWarning::None: return {};
        case SaveWarning::MachineListRefused: return kMachineListRefusedText;
        case SaveWarning::MachineEntryStays: return kMachineEntryStaysText;
        case SaveWarning::OwnListLocked: return kOwnListLockedText;
        case SaveWarning::PathTooLong: return kPathTooLongText;
    }
    // Reached only by a value outside the listed warnings, which gets no text.
    return {};
}

}  // namespace kurdop::dialogs
