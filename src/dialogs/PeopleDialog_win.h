#pragma once
// "Ismerőseim": the user's people, whose name days the program reminds of.

#include <vector>

#include "people/People.h"
#include "people/PeopleSave.h"

namespace kurdop::dialogs {

// Where the dialog's list comes from and where its changes go. The program gives the settings
// store; the dialog reads and writes no store itself.
struct PeopleStoreLink {
    std::vector<people::StoredPerson> (*read)() = nullptr;               // every person stored now
    people::PeopleSaveResult (*save)(const people::People&) = nullptr;  // the list's changes
};

// Loads and shows the dialog, or brings the open one forward.
void ShowPeopleDialog(PeopleStoreLink store);

}  // namespace kurdop::dialogs
