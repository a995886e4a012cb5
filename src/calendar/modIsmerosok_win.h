#pragma once
// The user's people in the settings store: each in a text value of its own ("Ismeros001" …),
// read once and kept until the list is saved again.

#include <vector>

#include "calendar/Ismerosok.h"

namespace modIsmerosok {

const std::vector<kurdop::Ismeros>& Mind();

// Saves the list. A damaged or unknown value of the store stays as it is, and its name is not
// reused.
void Ment(const std::vector<kurdop::Ismeros>& people);

}  // namespace modIsmerosok
