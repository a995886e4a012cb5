#pragma once
// Today's names with their meanings in a message box.

#include "base/Date.h"

namespace modJelenetes {

// Shows the box for today (none on 29 February), waits until the user closes it, and clears
// both balloon flags in every case.
void MaiJelentesek();
void MaiJelentesek(const kurdop::DateTime& today);

}  // namespace modJelenetes
