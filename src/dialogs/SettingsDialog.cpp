#include "dialogs/SettingsDialog.h"

namespace kurdop::dialogs {

std::optional<AutoControls> ControlsForAuto(std::string_view autoValue) {
    if (autoValue == "0") return AutoControls{0, std::nullopt};
    if (autoValue == "1") return AutoControls{1, true};
    if (autoValue == "2") return AutoControls{1, false};
    return std::nullopt;
}

std::string JustMeCaption(std::string_view logonName) {
    std::string name;
    for (const char c : logonName) name += c == '&' ? std::string("&&") : std::string(1, c);
    return "Csak nekem [" + name + "]";
}

std::string_view SaveWarningText(SaveWarning which) {
    switch (which) {
        case SaveWarning::None: return {};
        case SaveWarning::MachineListRefused: return kMachineListRefusedText;
        case SaveWarning::MachineEntryStays: return kMachineEntryStaysText;
        case SaveWarning::OwnListLocked: return kOwnListLockedText;
        case SaveWarning::PathTooLong: return kPathTooLongText;
    }
    return {};
}

}  // namespace kurdop::dialogs
