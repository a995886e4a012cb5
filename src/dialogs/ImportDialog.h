#pragma once
// The import dialog's list of the contacts found in a file: each row a person to add, ticked or
// not, its form of address and (for a name outside the register) its name days changed by the
// user; the texts of its columns and count line, and what "Hozzáadás" gives. The Win32 half
// (ImportDialog_win) shows it as a virtual list, asking for the text of the rows in view only.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dialogs/ImportDialogIds.h"
#include "dialogs/Layout.h"
#include "people/ContactImport.h"
#include "people/People.h"

namespace kurdop::dialogs {

enum class ImportColumn { FormOfAddress, Name, NameDays, Birthday, Note };
inline constexpr std::size_t kImportColumnCount = 5;

inline constexpr std::string_view kNoKnownNameDay = "nincs ismert névnap – válasszon";
inline constexpr std::string_view kAlreadyKept = "már szerepel";
inline constexpr std::string_view kUnreadableNote = "hibás karakter";
inline constexpr std::string_view kNoNameNote = "nincs név";

using MonthNames = std::array<std::string, 12>;

// "április 30." (the month's name as given).
std::string MonthDayText(const MonthNames& months, int month, int day);
// "1990. május 12.", or "május 12." where the year is unknown; empty for none.
std::string BirthdayText(const MonthNames& months, const std::optional<people::Birthday>& birthday);

// What "Hozzáadás" finds: the ticked people, or the first ticked row that cannot be added and why
// (a row without a given name, or with a name or form of address that people::UnreadableText
// finds, is never added).
enum class ImportProblem { NoFormOfAddress, NoDay, UnreadableFormOfAddress, UnreadableName, NoName };
using DayBoxes = std::array<std::optional<people::MonthDay>, people::kOwnDaysMax>;
struct ImportChoice {
    std::vector<people::Person> people;
    std::optional<std::size_t> badRow;
    ImportProblem problem = ImportProblem::NoDay;
};

class ImportList {
public:
    ImportList(std::vector<people::ImportRow> rows, MonthNames months);

    std::size_t Size() const { return rows_.size(); }
    std::size_t TickedCount() const { return ticked_; }
    const people::ImportRow& Row(std::size_t index) const { return rows_[index]; }

    // Out-of-range indexes change nothing.
    void Toggle(std::size_t index);
    // "Mind": every row that "Hozzáadás" would add as it stands is ticked; a person kept already
    // (or twice in the file) is not, nor a row without a name, a day or a readable text. Ticks
    // the user gave the other rows stay. "Egyik sem": no row is ticked.
    void TickAll();
    void UntickAll();
    // Whether "Hozzáadás" would add the row as it stands, if ticked, and the person is not kept
    // already.
    bool CanBeAdded(std::size_t index) const;
    void SetFormOfAddress(std::size_t index, std::string formOfAddress);
    // The three day boxes of a row whose days are the user's, as the user left them (a row not
    // being edited shows its days in calendar order); empty boxes for a register name's row.
    DayBoxes Boxes(std::size_t index) const;
    // One box's day (none: "–"); the other boxes stay as they are, so that each key in a box
    // changes that box alone. The row's days are the boxes' days in calendar order, each once; a
    // day of no calendar (29 February has no names) leaves its box empty. A row that had no day
    // at all and was offered unticked for that alone is ticked once it has one: never one that
    // people::NamedAndReadable refuses, which "Hozzáadás" would refuse in its turn.
    void SetDayBox(std::size_t index, std::size_t box, std::optional<people::MonthDay> day);
    // The row is left (or added): its boxes show its days in calendar order, each once.
    void TidyDays(std::size_t index);

    // A register name the card wrote without its accents ("Laszlo" for László) is offered as the
    // register's, with its days; the user may keep the card's spelling instead, as a name of
    // their own whose days they choose (the register's to begin with; those chosen before when
    // they come back to it).
    bool OffersRegisterSpelling(std::size_t index) const {
        return index < rows_.size() && !rows_[index].cardSpelling.empty();
    }
    bool KeepsCardSpelling(std::size_t index) const;
    void KeepCardSpelling(std::size_t index, bool keep);
    // Whether the row's days are the user's to choose: a name outside the register (a row without
    // a given name has no days to choose).
    bool OwnDays(std::size_t index) const {
        return index < rows_.size() && !rows_[index].nameDayKnown && !rows_[index].person.name.empty();
    }

    std::string CellText(std::size_t index, ImportColumn column) const;
    // The ticked people, each with the lead chosen for the import.
    ImportChoice Chosen(people::Lead lead = people::kDefaultLead) const;

private:
    // What the user changed in a row beyond its tick and form of address.
    struct RowEdit {
        std::optional<DayBoxes> boxes;              // the day boxes while the row is being edited
        bool keepsCardSpelling = false;
        std::optional<DayBoxes> cardSpellingBoxes;  // the card spelling's days, while the register's is chosen
    };
    void SetDays(std::size_t index, std::vector<people::MonthDay> days);

    std::vector<people::ImportRow> rows_;
    MonthNames months_;
    std::size_t ticked_ = 0;
    std::unordered_map<std::size_t, RowEdit> edits_;  // the rows the user edited, of thousands
};

// The rows as the user reads names: the forms of address in Hungarian alphabetical order (rows
// alike keep the file's order).
void SortForReading(std::vector<people::ImportRow>& rows);

// "12 névjegy, ebből 9 bejelölve a hozzáadásra", and how many cards of the file could not be read.
std::string ImportCountLine(std::size_t rows, std::size_t ticked, std::size_t skipped);
// The hint under the row's fields, for a register name and for any other.
inline constexpr std::string_view kRegisterDaysHint = "A név névnapjait a névnaptár adja.";
inline constexpr std::string_view kOwnDaysHint =
    "Ez a név nincs a névnaptárban: válasszon neki legfeljebb három névnapot (a naptárból vagy tőle tudhatja).";
inline constexpr std::string_view kNoRowHint = "Válasszon egy sort a listából.";
inline constexpr std::string_view kNoNameHint =
    "A névjegyből nem derül ki az ismerős neve, csak a megszólítása: őt az Ismerőseim ablakban veheti fel a nevével.";
// The choice of a name the card wrote without its accents: the two option buttons' captions (with
// their access keys) and the hint under them.
std::string RegisterSpellingCaption(std::string_view registerName);
std::string CardSpellingCaption(std::string_view cardSpelling);
std::string SpellingHint(std::string_view cardSpelling, std::string_view registerName);
// The box that "Hozzáadás" shows for a row it cannot add, naming the row.
std::string ImportProblemText(ImportProblem problem, std::string_view name);

inline constexpr std::string_view kNoneTickedText =
    "Egyetlen névjegy sincs bejelölve. Jelölje be, akiket hozzá szeretne adni, vagy válassza a Mégse gombot.";
// The texts of the boxes before the list.
inline constexpr std::string_view kNoContactText =
    "A fájlban nincs egyetlen beolvasható névjegy sem, így nincs kit hozzáadni.";

// The dialog's layout: its client area in twips and its controls (ImportDialogIds.h), and the
// list's columns: their headings and widths in twips.
inline constexpr int kImportDialogWidth = 10200;
inline constexpr int kImportDialogHeight = 6990;
// On a small screen the list shows fewer rows, and it and the row's fields get a little narrower:
// the line down runs through the second name day's field (the row of days has no other room to
// spare), and the third and the buttons move left.
inline constexpr int kImportListWidth = 9960;
inline constexpr Give kImportDialogGive{2000, 1800, 5000, 360};
std::vector<ui::ControlDesc> ImportDialogControls();
struct ImportColumnDesc {
    std::string_view heading;
    int widthTwips;
};
// The columns for the list's width in twips (as laid out: kImportListWidth): the note, the last,
// gives what a narrower list lost.
std::array<ImportColumnDesc, kImportColumnCount> ImportColumns(int listWidthTwips);

}  // namespace kurdop::dialogs
