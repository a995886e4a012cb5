#include "app/DialogLinks_win.h"

#include <windows.h>

#include <shlobj.h>

#include <string>

#include "base/StartLists.h"
#include "base/win/LogonName_win.h"
#include "base/win/ModulePath_win.h"
#include "base/win/SettingsStore_win.h"
#include "base/win/StartLists_win.h"
#include "base/win/Wide.h"
#include "people/PeopleStore_win.h"
#include "people/ReminderHour.h"

namespace kurdop::app {
namespace {

// The program file as the start list names it.
std::string StartValue() {
    const std::string full = win::ProgramPath();
    if (full.empty()) return {};  // the system did not give it: nothing that could be started
    const std::size_t slash = full.find_last_of('\\');
    const std::string file = slash == std::string::npos ? full : full.substr(slash + 1);
    return QuotedStartValue(StartListPath(ProgramFolder(full), file));
}

// The user's own profile folder, as the system gives it.
std::string ProfileFolder() {
    wchar_t path[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, path))) return win::Narrow(path);
    return {};
}

}  // namespace

dialogs::PeopleStoreLink PeopleStore() { return {&people::ReadPeople, &people::SavePeople}; }

dialogs::SettingsDialogLink StartListsAndAuto() {
    dialogs::SettingsDialogLink link;
    link.read = []() -> dialogs::StartSettings {
        dialogs::StartSettings s;
        s.autoValue = win::ReadSetting("Auto", "");
        s.logonName = win::LogonName();
        // Other users cannot read a program file inside this user's profile (where the setup
        // puts it), so an entry for all of them would fail at each of their logons.
        s.forAllPossible = !InsideProfile(win::ProgramPath(), ProfileFolder());
        s.machineListWritable = win::MayWriteStartList(RegistryRoot::LocalMachine);
        s.reminderHour = people::ReminderHourFromSetting(win::ReadSetting(people::kReminderHourValue, ""));
        return s;
    };
    link.saveReminderHour = [](int hour) {
        return win::WriteSetting(people::kReminderHourValue, people::ReminderHourSetting(hour));
    };
    link.save = [](std::int32_t startCheck, bool justMe) -> SaveWarning {
        win::RegistryStartList registry;
        const StartChoiceResult result = SaveStartChoice(startCheck, justMe, StartValue(), registry);
        if (result.autoValue) win::WriteSetting("Auto", *result.autoValue);
        return result.warning;
    };
    link.enableBalloons = [] {
        win::RegistryStartList().SaveRegDword(RegistryRoot::CurrentUser, kBalloonTipsKey, kBalloonTipsValue, 1);
    };
    return link;
}

}  // namespace kurdop::app
