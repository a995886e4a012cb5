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

using MonthNames = std::array<std::string, 12>;

// "április 30." (the month's name as given).
std::string MonthDayText(const MonthNames& months, int month, int day);
// "1990. május 12.", or "május 12." where the year is unknown; empty for none.
std::string BirthdayText(const MonthNames& months, const std::optional<people::Birthday>& birthday);

// What "Hozzáadás" finds: the ticked people, or the first ticked row that cannot be added and why.
enum class ImportProblem { NoFormOfAddress, NoDay, UnreadableFormOfAddress, UnreadableName };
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
    void SetFormOfAddress(std::size_t index, std::string formOfAddress);
    // The days of a name outside the register (the register's names keep theirs): sorted, each
    // once, 29 February and days of no calendar left out, at most people::kOwnDaysMax. A row
    // that had no day at all and was offered unticked for that alone is ticked once it has one.
    void SetOwnDays(std::size_t index, std::vector<people::MonthDay> days);
    void SetDayBox(std::size_t index, std::size_t box, std::optional<people::MonthDay> day) {
        if (index >= rows_.size() || box >= 3) return;
        DayBoxes b = Boxes(index);
        b[box] = day;
        std::vector<people::MonthDay> days;
        for (const auto& d : b) if (d) days.push_back(*d);
        SetOwnDays(index, days);
    }
    DayBoxes Boxes(std::size_t index) const {
        DayBoxes b{};
        for (std::size_t i = 0; i < 3 && i < rows_[index].person.days.size(); ++i) b[i] = rows_[index].person.days[i];
        return b;
    }
    void TidyDays(std::size_t) {}
    bool OffersRegisterSpelling(std::size_t index) const { return !rows_[index].cardSpelling.empty(); }
    bool KeepsCardSpelling(std::size_t) const { return false; }
    void KeepCardSpelling(std::size_t, bool) {}
    // Whether the row's days are the user's to choose.
    bool OwnDays(std::size_t index) const { return index < rows_.size() && !rows_[index].nameDayKnown; }

    std::string CellText(std::size_t index, ImportColumn column) const;
    ImportChoice Chosen() const;

private:
    std::vector<people::ImportRow> rows_;
    MonthNames months_;
    std::size_t ticked_ = 0;
};

// "12 névjegy, ebből 9 kijelölve a hozzáadásra", and how many cards of the file could not be read.
std::string ImportCountLine(std::size_t rows, std::size_t ticked, std::size_t skipped);
// The hint under the row's fields, for a register name and for any other.
inline constexpr std::string_view kRegisterDaysHint = "A név névnapjait a névnaptár adja.";
inline constexpr std::string_view kOwnDaysHint =
    "Ez a név nincs a névnaptárban: válasszon neki legfeljebb három névnapot (a naptárból vagy tőle tudhatja).";
inline constexpr std::string_view kNoRowHint = "Válasszon egy sort a listából.";
// The box that "Hozzáadás" shows for a row it cannot add, naming the row.
std::string ImportProblemText(ImportProblem problem, std::string_view name);

inline constexpr std::string_view kNoneTickedText =
    "Egyetlen névjegy sincs kijelölve. Jelölje ki, akiket hozzá szeretne adni, vagy válassza a Mégse gombot.";
// The texts of the boxes before the list.
inline constexpr std::string_view kNoContactText =
    "A fájlban nincs egyetlen beolvasható névjegy sem, így nincs kit hozzáadni.";

// The dialog's layout: its client area in twips and its controls (ImportDialogIds.h), and the
// list's columns: their headings and widths in twips.
inline constexpr int kImportDialogWidth = 10200;
inline constexpr int kImportDialogHeight = 6600;
std::vector<ui::ControlDesc> ImportDialogControls();
struct ImportColumnDesc {
    std::string_view heading;
    int widthTwips;
};
std::array<ImportColumnDesc, kImportColumnCount> ImportColumns();

}  // namespace kurdop::dialogs
