#pragma once
// The "Ismerőseim" dialog's decision on closing: whether the person's fields hold someone typed
// but not yet added (or a chosen person changed but not yet saved), and what it asks then.

#include <string_view>
#include <vector>

#include "dialogs/Layout.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/People.h"

namespace kurdop::dialogs {

// What closing the dialog would drop.
enum class Unsaved {
    None,     // the fields are empty, or show the chosen person as stored
    New,      // a person typed with no one chosen from the list: "Hozzáadás" would add it
    Changed,  // the chosen person's name, form of address or days changed: "Módosítás" would save it
};

// The fields as the user left them, against the person chosen from the list (nullptr: none).
// Fields whose name and form of address are both blank hold nothing, whatever is chosen.
Unsaved UnsavedPerson(const people::Person& fields, const people::Person* chosen);

// The question asked before closing (answered Igen, Nem or Mégse); empty for Unsaved::None.
std::string_view CloseQuestion(Unsaved state);

// The dialog's layout: its client area in twips and its controls (PeopleDialogIds.h).
inline constexpr int kPeopleDialogWidth = 5520;
inline constexpr int kPeopleDialogHeight = 4560;
std::vector<ui::ControlDesc> PeopleDialogControls();

}  // namespace kurdop::dialogs
