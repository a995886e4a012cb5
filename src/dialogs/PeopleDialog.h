#pragma once
// The "Ismerőseim" dialog's decision on closing: whether the person's fields hold someone typed
// but not yet added (or a chosen person changed but not yet saved), and what it asks then; the
// list's line of a person, the birthday typed in the fields, and what an import tells.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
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
    Changed,  // the chosen person's name, form of address, days or birthday changed: "Módosítás" would save it
};

// The fields as the user left them, against the person chosen from the list (nullptr: none).
// Fields whose name and form of address are both blank and that hold no day and no birthday hold
// nothing, whatever is chosen.
Unsaved UnsavedPerson(const people::Person& fields, const people::Person* chosen);

// The question asked before closing (answered Igen, Nem or Mégse); empty for Unsaved::None.
std::string_view CloseQuestion(Unsaved state);

// The list's line of a person: the words the user calls them by, the name, and the next day
// ("Kati néni (Katalin) – április 30.", "Feri (Ferenc) – május 3., születésnap", "… – május 3.,
// névnap és születésnap"); monthNames holds the twelve months' names, January first.
std::string PersonLine(const people::Person& person, const std::optional<people::NextDay>& next,
                       const std::array<std::string, 12>& monthNames);

// The birthday fields as typed: the month and day chosen (0: "—") and the year's text (empty:
// unknown). Nothing when all three are empty; a day, month or year that is not one gives a
// birthday GoodBirthday refuses (0 for the part missing, -1 for a year that is no number).
std::optional<people::Birthday> TypedBirthday(int month, int day, std::u16string_view year);

// The box after an import: how many of the people chosen were added, and why the others were
// not (already in the list, the list full, or refused for another reason).
struct ImportCount {
    std::size_t added = 0;
    std::size_t already = 0;
    std::size_t full = 0;
    std::size_t refused = 0;
};
std::string ImportResultText(const ImportCount& count);

// The people an import chose, each added to the list as "Hozzáadás" adds one: the count of what
// became of them.
ImportCount AddImported(people::People& people, const std::vector<people::Person>& chosen);

// The question offering the register's spelling of a name typed without its accents.
std::string AccentQuestion(std::string_view typed, std::string_view registerName);

// The hint beside the days of a name outside the register.
inline constexpr std::string_view kOwnNameHint =
    "Ez a név nincs a névsorban. Névnapját Ön tudja a legjobban: nézze meg a naptárban, vagy kérdezze meg tőle.";

// The dialog's layout: its client area in twips and its controls (PeopleDialogIds.h).
inline constexpr int kPeopleDialogWidth = 6600;
inline constexpr int kPeopleDialogHeight = 7050;
std::vector<ui::ControlDesc> PeopleDialogControls();

}  // namespace kurdop::dialogs
