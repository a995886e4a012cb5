#include "dialogs/ImportDialog.h"

#include <algorithm>
#include <utility>

#include "base/Date.h"

using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

bool HasDay(const Person& p) { return !p.days.empty() || p.birthday.has_value(); }

// A day that can be a name day: a day of the calendar, but 29 February (no names stand on it).
bool NameDayOfCalendar(const MonthDay& d) {
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(2001, d.month);
}

}  // namespace

std::string MonthDayText(const MonthNames& months, int month, int day) {
    if (month < 1 || month > 12) return {};
    return months[static_cast<std::size_t>(month - 1)] + " " + std::to_string(day) + ".";
}

std::string BirthdayText(const MonthNames& months, const std::optional<Birthday>& birthday) {
    if (!birthday) return {};
    const std::string day = MonthDayText(months, birthday->month, birthday->day);
    return birthday->year > 0 ? std::to_string(birthday->year) + ". " + day : day;
}

ImportList::ImportList(std::vector<ImportRow> rows, MonthNames months) : rows_(std::move(rows)), months_(std::move(months)) {
    ticked_ = static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const ImportRow& r) { return r.ticked; }));
}

void ImportList::Toggle(std::size_t index) {
    if (index >= rows_.size()) return;
    ImportRow& row = rows_[index];
    row.ticked = !row.ticked;
    ticked_ = row.ticked ? ticked_ + 1 : ticked_ - 1;
}

void ImportList::SetFormOfAddress(std::size_t index, std::string formOfAddress) {
    if (index < rows_.size()) rows_[index].person.formOfAddress = std::move(formOfAddress);
}

void ImportList::SetOwnDays(std::size_t index, std::vector<MonthDay> days) {
    if (!OwnDays(index)) return;
    std::erase_if(days, [](const MonthDay& d) { return !NameDayOfCalendar(d); });
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days.size() > kOwnDaysMax) days.resize(kOwnDaysMax);
    ImportRow& row = rows_[index];
    const bool hadNone = !HasDay(row.person);
    row.person.days = std::move(days);
    if (hadNone && !row.duplicate && !row.ticked && HasDay(row.person)) Toggle(index);
}

std::string ImportList::CellText(std::size_t index, ImportColumn column) const {
    if (index >= rows_.size()) return {};
    const ImportRow& row = rows_[index];
    switch (column) {
        case ImportColumn::FormOfAddress:
            return row.person.formOfAddress;
        case ImportColumn::Name:
            return row.person.name;
        case ImportColumn::NameDays: {
            if (row.person.days.empty()) return row.nameDayKnown ? std::string() : std::string(kNoKnownNameDay);
            std::string text;
            for (const MonthDay& d : row.person.days) {
                if (!text.empty()) text += ", ";
                text += MonthDayText(months_, d.month, d.day);
            }
            return text;
        }
        case ImportColumn::Birthday:
            return BirthdayText(months_, row.person.birthday);
        case ImportColumn::Note:
            return row.duplicate ? std::string(kAlreadyKept) : std::string();
    }
    return {};
}

ImportChoice ImportList::Chosen() const {
    ImportChoice choice;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ImportRow& row = rows_[i];
        if (!row.ticked) continue;
        const bool noName = Blank(row.person.formOfAddress);
        if (noName || !HasDay(row.person)) {
            choice.people.clear();
            choice.badRow = i;
            choice.problem = noName ? ImportProblem::NoFormOfAddress : ImportProblem::NoDay;
            return choice;
        }
        choice.people.push_back(row.person);
    }
    return choice;
}

std::string ImportCountLine(std::size_t rows, std::size_t ticked, std::size_t skipped) {
    std::string line = std::to_string(rows) + " névjegy, ebből " + std::to_string(ticked) + " kijelölve a hozzáadásra.";
    if (skipped > 0) line += " " + std::to_string(skipped) + " névjegyet nem lehetett beolvasni.";
    return line;
}

std::string ImportProblemText(ImportProblem problem, std::string_view name) {
    const std::string who = "„" + std::string(name) + "”";
    switch (problem) {
        case ImportProblem::NoFormOfAddress:
            return "A kijelölt " + who + " névjegynek nincs megszólítása. Írja be, hogyan szólítja, vagy vegye ki a "
                   "jelölést.";
        case ImportProblem::NoDay:
            return "A kijelölt " + who + " névjegynek nincs se névnapja, se születésnapja, így nem lehet "
                   "hozzáadni. Válasszon neki névnapot, vagy vegye ki a jelölést.";
        default: break;
    }
    return {};
}

std::vector<ControlDesc> ImportDialogControls() {
    const auto label = NavyLabelDesc;
    const auto field = FieldDesc;
    ControlDesc frame = Desc(ControlKind::Frame, kImportRowFrame, "fraSor", "A kiválasztott névjegy", {120, 4500, 9960, 1380});
    frame.fore = kNavy;
    ControlDesc hint = label(kImportHint, "lblTipp", "", {120, 1020, 9720, 255}, kImportRowFrame);
    hint.flags |= kWrap;
    return {
        label(kImportListLabel, "lblLista", "&Talált névjegyek (Szóköz vagy kattintás a jelölésre: be vagy ki):",
              {120, 120, 9960, 255}, kNoFrame),
        field(ControlKind::ListView, kImportList, "lvwNevjegyek", {120, 405, 9960, 3660}, kNoFrame, 0),
        label(kImportCountLine, "lblDarab", "", {120, 4140, 9960, 255}, kNoFrame),
        frame,
        label(kImportFormOfAddressLabel, "lblBecenev", "&Megszólítás:", {120, 300, 1320, 255}, kImportRowFrame),
        field(ControlKind::TextBox, kImportFormOfAddress, "txtBecenev", {1440, 240, 8400, 315}, kImportRowFrame,
              kSingleLine),
        label(kImportDay1Label, "lblNap1", "&1. névnap:", {120, 690, 1320, 255}, kImportRowFrame),
        field(ControlKind::DropDownList, kImportDay1, "cmbNap1", {1440, 630, 1900, 315}, kImportRowFrame, 0),
        label(kImportDay2Label, "lblNap2", "&2. névnap:", {3540, 690, 1080, 255}, kImportRowFrame),
        field(ControlKind::DropDownList, kImportDay2, "cmbNap2", {4620, 630, 1900, 315}, kImportRowFrame, 0),
        label(kImportDay3Label, "lblNap3", "&3. névnap:", {6720, 690, 1080, 255}, kImportRowFrame),
        field(ControlKind::DropDownList, kImportDay3, "cmbNap3", {7800, 630, 1900, 315}, kImportRowFrame, 0),
        hint,
        NavyButtonDesc(kImportAdd, "cmdHozzaad", "&Hozzáadás", {6900, 6060, 1500, 375}),
        NavyButtonDesc(kImportCancel, "cmdMegse", "Mé&gse", {8580, 6060, 1500, 375}),
    };
}

std::array<ImportColumnDesc, kImportColumnCount> ImportColumns() {
    return {{
        {"Megszólítás", 2600},
        {"Név", 1300},
        {"Névnapok", 2950},
        {"Születésnap", 1600},
        {"Megjegyzés", 1150},
    }};
}

}  // namespace kurdop::dialogs
