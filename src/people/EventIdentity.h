#pragma once
// The names the calendar file gives each person's events. They must stay the same from file to
// file, whatever the user changes, or a calendar that imported an earlier file would hold every
// event and its alarm twice.

#include <string>
#include <vector>

#include "people/People.h"

namespace kurdop::people {

// Each person's name for its events, in list order: its identity; for a person stored by an
// earlier release and not changed since (no identity), a fingerprint of its name and form of
// address, as those releases named its events. Two such people alike in both share the
// fingerprint: the later ones get "-2", "-3" … after it, and so does anyone whose name another
// person of the list already uses.
std::vector<std::string> EventIdentities(const std::vector<Person>& people);

}  // namespace kurdop::people
