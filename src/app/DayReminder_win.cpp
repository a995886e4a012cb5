#include "app/DayReminder_win.h"

#include "app/DayReminder.h"
#include "base/win/SettingsStore_win.h"
#include "people/PeopleStore_win.h"

namespace kurdop::app {

bool ClaimReminderDay(const DateTime& day) {
    bool claimed = false;
    people::UnderPeopleLock([&] {
        const auto record = ClaimDay(win::ReadSetting(kRemindedDaysValue), day);
        if (!record) return;
        win::WriteSetting(kRemindedDaysValue, *record);
        claimed = true;
    });
    return claimed;
}

}  // namespace kurdop::app
