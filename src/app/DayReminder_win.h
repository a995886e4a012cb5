#pragma once
// The days reminded of, in the settings that every running copy of this user reads.

#include "base/Date.h"

namespace kurdop::app {

// Claims the day for this copy's reminder: false where another copy has reminded of it already.
// Read and written under the lock of the people's saves, so that of two copies at midnight only
// one claims it; where the settings cannot be written, the copy reminds all the same.
bool ClaimReminderDay(const DateTime& day);

}  // namespace kurdop::app
