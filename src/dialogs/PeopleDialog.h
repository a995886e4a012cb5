#pragma once
// The "Ismerőseim" dialog's texts and decisions beside the person's fields (PersonFields.h): what
// closing or starting a new person would drop and what it asks then, the questions of a save and
// of a removal, the list's line of a person, the birthday typed in the fields, what an import
// adds and tells, and the layout.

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
    Changed,  // the chosen person's name, form of address, days, birthday, lead or e-mail address changed: "Módosítás" would save it
};

// The fields as the user left them, against the person chosen from the list (nullptr: none).
// Fields whose name and form of address are both blank and that hold no day and no birthday hold
// nothing, whatever is chosen. A name is compared as it would be kept, letter case aside
// ("katalin " is Katalin, "RENATA" is a person kept as Renata: a change keeps that spelling).
Unsaved UnsavedPerson(const people::Person& fields, const people::Person* chosen);

// The question asked before closing (answered Igen, Nem or Mégse); empty for Unsaved::None.
std::string_view CloseQuestion(Unsaved state);
// The same before "Új ismerős" empties the fields.
std::string_view NewPersonQuestion(Unsaved state);
// The same before the fields show another person chosen from the list (Mégse: back to the line
// chosen before, the fields as they were).
std::string_view ChooseOtherQuestion(Unsaved state);

// How the dialog's questions name a person: the form of address, and the name in brackets where
// it says more ("Kati néni (Katalin)", "Hanna").
std::string Who(const people::Person& person);

// Enter with a chosen person whose name was changed to another name: Igen adds a new person and
// keeps the chosen one as it was (the default), Nem changes the chosen one, Mégse goes back.
std::string ChangeOrAddQuestion(const people::Person& chosen, const people::Person& typed);

// Before "Törlés" removes the chosen person (Igen, Nem; Nem the default).
std::string RemoveQuestion(const people::Person& chosen);

// "Módosítás" with nobody chosen from the list.
inline constexpr std::string_view kNobodyChosenText =
    "Válassza ki a listából az ismerőst, akinek az adatait módosítani szeretné!";

// After an import the person being changed was not found in the list as it was (another running
// copy changed or removed it meanwhile): the fields are emptied unless the user keeps them.
inline constexpr std::string_view kChosenGoneQuestion =
    "A kiválasztott ismerőst közben egy másik futó Kurdop módosította vagy törölte, ezért a módosítása nem "
    "menthető.\r\n\r\nKiüríti a mezőket?\r\n\r\nIgen: a mezők kiürülnek.\r\n"
    "Nem: a beírt adatok megmaradnak, és új ismerősként adhatók hozzá.";

// The list's line of a person: the words the user calls them by, the name, and the next day
// and the lead in short ("Kati néni (Katalin) – április 30. · 1 nappal előtte", "Feri (Ferenc) –
// május 3., születésnap · 1 héttel előtte", "… – május 3., névnap és születésnap · …"); monthNames holds the twelve months' names, January first.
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
// became of them. A contact is a person kept already when its full name is the kept person's form
// of address and their birthdays do not differ (as the import list marks it "már szerepel"),
// whatever days either keeps.
ImportCount AddImported(people::People& people, const std::vector<people::Person>& chosen);

// The question offering the register's spelling of a name typed without its accents. Its default
// is Nem, which keeps what the user typed and chose.
std::string AccentQuestion(std::string_view typed, std::string_view registerName);

// The hint beside the days of a name outside the register.
inline constexpr std::string_view kOwnNameHint =
    "Ez a név nincs a névnaptárban. Névnapját Ön tudja a legjobban: nézze meg a naptárban, vagy kérdezze meg tőle.";

// The dialog's layout: its client area in twips and its controls (PeopleDialogIds.h).
inline constexpr int kPeopleDialogWidth = 6600;
inline constexpr int kPeopleDialogHeight = 7410;
// On a short screen the list of people shows fewer rows, and the buttons under it move up.
inline constexpr Give kPeopleDialogGive{5000, 900, 0, 0};
std::vector<ui::ControlDesc> PeopleDialogControls();

}  // namespace kurdop::dialogs
