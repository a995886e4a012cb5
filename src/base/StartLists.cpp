#include "base/StartLists.h"

#include "base/TextCase.h"
#include "base/Utf16.h"

namespace kurdop {

std::string StartListPath(std::string_view folder, std::string_view fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    const std::string_view stem = dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
    const std::string path = std::string(folder) + "\\" + std::string(stem) + ".exe";
    return ToUtf8(LowerCase(ToUtf16(path)));
}

std::string QuotedStartValue(std::string_view path) { return "\"" + std::string(path) + "\""; }

bool IsRunnableStartValue(std::string_view startValue) {
    return !startValue.empty() && ToUtf16(startValue).size() <= kStartValueMax;
}

namespace {

// A path as compared: lower case, one kind of separator, without the "\\?\" of a long path.
std::u16string ComparablePath(std::string_view path) {
    std::u16string p = LowerCase(ToUtf16(path));
    for (char16_t& c : p) {
        if (c == u'/') c = u'\\';
    }
    if (p.starts_with(u"\\\\?\\unc\\")) {
        p.erase(0, 8);
        p.insert(0, u"\\\\");
    } else if (p.starts_with(u"\\\\?\\")) {
        p.erase(0, 4);
    }
    return p;
}

}  // namespace

bool InsideProfile(std::string_view programPath, std::string_view profileFolder) {
    std::u16string profile = ComparablePath(profileFolder);
    while (!profile.empty() && profile.back() == u'\\') profile.pop_back();
    if (profile.empty()) return false;
    const std::u16string path = ComparablePath(programPath);
    return path.size() > profile.size() + 1 && path.starts_with(profile) && path[profile.size()] == u'\\';
}

StartChoiceResult SaveStartChoice(std::int32_t startCheck, bool justMeOption, std::string_view startValue, StartList& registry) {
    using enum SaveWarning;
    const auto deleteFrom = [&](RegistryRoot root) { return registry.DeleteRegValue(root, kRunKey, kRunValue); };
    if (startCheck != 1) {
        // Both go, whatever the first answered: a user entry beside a machine-wide one that stays
        // would start the program twice.
        const bool machineGone = deleteFrom(RegistryRoot::LocalMachine);
        const bool userGone = deleteFrom(RegistryRoot::CurrentUser);
        if (!machineGone) return {"2", MachineEntryStays};
        if (!userGone) return {"1", OwnListLocked};
        return {"0"};
    }
    if (!IsRunnableStartValue(startValue)) return {std::nullopt, PathTooLong};
    if (justMeOption) {
        if (!registry.SaveRegString(RegistryRoot::CurrentUser, kRunKey, kRunValue, startValue)) {
            return {std::nullopt, OwnListLocked};
        }
        if (!deleteFrom(RegistryRoot::LocalMachine)) {
            // The machine-wide entry starts the program for this user too: the user's own entry
            // would start a second copy.
            deleteFrom(RegistryRoot::CurrentUser);
            return {"2", MachineEntryStays};
        }
        return {"1"};
    }
    if (!registry.SaveRegString(RegistryRoot::LocalMachine, kRunKey, kRunValue, startValue)) {
        // Saved again as it stands (an administrator made the entry, the user presses "Ok"): the
        // entry that could not be written is already there. The list cannot be changed, so the
        // user's own entry beside it is only removed.
        const std::optional<std::string> held = registry.ReadRegString(RegistryRoot::LocalMachine, kRunKey, kRunValue);
        if (!held || LowerCase(ToUtf16(*held)) != LowerCase(ToUtf16(startValue))) return {std::nullopt, MachineListRefused};
        if (!deleteFrom(RegistryRoot::CurrentUser)) return {"2", OwnListLocked};
        return {"2"};
    }
    if (!deleteFrom(RegistryRoot::CurrentUser)) {
        // The user's own entry that stays starts the program for this user: the machine-wide one
        // beside it would start a second copy.
        if (deleteFrom(RegistryRoot::LocalMachine)) return {"1", OwnListLocked};
        return {"2", OwnListLocked};
    }
    return {"2"};
}

std::string ProgramFolder(std::string_view programPath) {
    const std::size_t slash = programPath.find_last_of("\\/");
    if (slash == std::string_view::npos) return std::string(programPath);
    std::string folder(programPath.substr(0, slash));
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';  // "C:" is the root "C:\"
    return folder;
}

}  // namespace kurdop
