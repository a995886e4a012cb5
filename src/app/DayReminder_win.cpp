#include "app/DayReminder_win.h"

#include <windows.h>

#include "app/DayReminder.h"
#include "base/win/SettingsStore_win.h"
#include "base/win/Wide.h"
#include "people/PeopleStore_win.h"

namespace kurdop::app {
namespace {

// The object of the latest day this copy claimed, held while the copy runs: a copy that cannot
// record the day in the settings still tells the others that it has reminded of it.
HANDLE g_claimedDay = nullptr;

}  // namespace

bool ClaimReminderDay(const DateTime& day) {
    bool claimed = false;
    people::UnderPeopleLock([&] {
        // Only its name counts: nobody waits for it.
        HANDLE object = CreateEventW(nullptr, TRUE, FALSE, win::Wide(ClaimedDayObjectName(day)).c_str());
        if (object && GetLastError() == ERROR_ALREADY_EXISTS) {  // another running copy claimed the day
            CloseHandle(object);
            return;
        }
        const auto record = ClaimDay(win::ReadSetting(kRemindedDaysValue), day);
        if (!record) {  // recorded already: another copy reminded of it
            if (object) CloseHandle(object);
            return;
        }
        win::WriteSetting(kRemindedDaysValue, *record);  // where it cannot be written, the object tells
        claimed = true;
        if (g_claimedDay) CloseHandle(g_claimedDay);
        g_claimedDay = object;
    });
    return claimed;
}

}  // namespace kurdop::app
