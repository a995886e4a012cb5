#pragma once
// "Ismerőseim": the user's people, whose name days the program reminds of.

#include <functional>
#include <vector>

#include "people/People.h"
#include "people/PeopleSave.h"

namespace kurdop::dialogs {

// Where the dialog's list comes from and where its changes go. The program gives the settings
// store; the dialog reads and writes no store itself.
struct PeopleStoreLink {
    std::function<std::vector<people::StoredPerson>()> read;               // every person stored now
    std::function<people::PeopleSaveResult(const people::People&)> save;  // the list's changes
};

// Loads and shows the dialog, or brings the open one forward.
void ShowPeopleDialog(PeopleStoreLink store);

}  // namespace kurdop::dialogs
