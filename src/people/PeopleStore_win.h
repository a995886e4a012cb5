#pragma once
// The user's people in the settings store: each in a text value of its own ("Ismeros001" …). The
// list is read when it is asked for first, again whenever the people's dialog loads or saves, and
// when the settings were written meanwhile (another running copy's save) or a new day has come; a
// save writes only what the dialog changed, onto what the store holds at that moment.

#include <cstdint>
#include <functional>
#include <vector>

#include "people/People.h"
#include "people/PeopleSave.h"

namespace kurdop::people {

// The people as last read (read now if never yet). The list stays as it is until the people are
// read again: a caller that lets messages run meanwhile (a modal dialog, whose timer ticks read
// them) takes a copy.
const std::vector<people::Person>& LoadedPeople();

// Every person the store holds now, each with its value.
std::vector<people::StoredPerson> ReadPeople();

// Reads the people again where they may have changed since they were last read (StoreWatch.h:
// another running copy added someone, say, or a new day has come): one question to the registry,
// the values read only then. True when they were read.
bool ReadPeopleIfChanged();

// How many times the store has been read, by whoever asked (the tick, a click's day balloon, the
// people's dialog): a reading takes in every writing of the settings before it, so the other
// values kept beside the people (the reminder's hour) are read again when this number changes,
// not only when the tick's own ReadPeopleIfChanged reads.
std::uint64_t StoreReadings();


// Runs the work under the lock that the running copies' saves of the people share, so that what
// it reads and writes in the settings is not changed by another copy in between. A copy that holds
// the lock for long (hung) is not waited for without end: after a while the work goes on.
void UnderPeopleLock(const std::function<void()>& work);

// Saves the list's changes against what it read. A value that this list did not read (another
// copy's person, a damaged or unknown value) stays as it is, and its number is not reused.
PeopleSaveResult SavePeople(const People& list);

}  // namespace kurdop::people
