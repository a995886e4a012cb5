#pragma once
// The days reminded of, in the settings that every running copy of this user reads.

#include "base/Date.h"

namespace kurdop::app {

// Claims the day for this copy's reminder: false where another copy has reminded of it already.
// Read and written under the lock of the people's saves, so that of two copies at midnight only
// one claims it. The copy that claims a day also holds a kernel object named for it while it runs
// (ClaimedDayObjectName; an older day's is let go), so that where the settings cannot be written
// the day is still claimed once among the running copies, and the user reminded once.
bool ClaimReminderDay(const DateTime& day);

}  // namespace kurdop::app
