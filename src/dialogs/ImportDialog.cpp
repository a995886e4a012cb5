/*
 * Holds the import dialog's row model, with no Win32 code. ImportList keeps the rows read from the
 * file, a running count of ticks, and a sparse map of per-row edits (day boxes and spelling
 * choice), and it answers the cell texts that the virtual list asks for. ProblemOf is the one rule
 * shared by TickAll, CanBeAdded and Chosen, so "Mind" ticks no row that "Hozzáadás" would refuse.
 * The free functions build the dialog's texts, its control table and its column widths.
 * SortForReading runs before the list is built, and every index afterwards is a position in that
 * order.
 */
#include "dialogs/ImportDialog.h"

#include <algorithm>
#include <utility>

#include "base/Date.h"
#include "base/HungarianOrder.h"

using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {

// Also true for an empty string, since no character is found. Only spaces and tabs count as blank.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// A birthday alone is enough for a row to have a day.
bool HasDay(const Person& p) { return !p.days.empty() || p.birthday.has_value(); }

bool Unreadable(const Person& p) { return UnreadableText(p.name) || UnreadableText(p.formOfAddress); }

// Why "Hozzáadás" cannot add the person as it stands, if it cannot.
std::optional<ImportProblem> ProblemOf(const Person& p) {
    // The order of the checks decides which problem is reported when several hold: a row with
    // neither a name nor a form of address reports NoName. The name must only be non-empty, while
    // a form of address of " " counts as missing.
    if (p.name.empty()) return ImportProblem::NoName;
    if (Blank(p.formOfAddress)) return ImportProblem::NoFormOfAddress;
    if (UnreadableText(p.formOfAddress)) return ImportProblem::UnreadableFormOfAddress;
    if (UnreadableText(p.name)) return ImportProblem::UnreadableName;
    if (!HasDay(p)) return ImportProblem::NoDay;
    return std::nullopt;
}

// A day that can be a name day: a day of the calendar, but 29 February (no names stand on it).
bool NameDayOfCalendar(const MonthDay& d) {
    // The month is checked first, so DaysInMonth never gets one outside 1–12. 2001 is not a leap
    // year, so {2, 29} fails while {2, 28} passes, and {4, 31} fails.
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(2001, d.month);
}

// The boxes' days in calendar order, each once.
std::vector<MonthDay> DaysOf(const DayBoxes& boxes) {
    std::vector<MonthDay> days;
    for (const std::optional<MonthDay>& day : boxes) {
        if (day) days.push_back(*day);
    }
    // Example: boxes {Mar 5, none, Jan 2} give {Jan 2, Mar 5}. The same day in two boxes is kept
    // once, because unique needs it sorted first.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

}  // namespace

std::string MonthDayText(const MonthNames& months, int month, int day) {
    // An out-of-range month gives empty text rather than indexing outside the array; the day is
    // not checked.
    if (month < 1 || month > 12) return {};
    return months[static_cast<std::size_t>(month - 1)] + " " + std::to_string(day) + ".";
}

std::string BirthdayText(const MonthNames& months, const std::optional<Birthday>& birthday) {
    if (!birthday) return {};
    const std::string day = MonthDayText(months, birthday->month, birthday->day);
    // A year of 0 or less counts as unknown: {1990, 5, 12} gives "1990. május 12." and {0, 5, 12}
    // gives "május 12.".
    return birthday->year > 0 ? std::to_string(birthday->year) + ". " + day : day;
}

ImportList::ImportList(std::vector<ImportRow> rows, MonthNames months) : rows_(std::move(rows)), months_(std::move(months)) {
    // Counted once here. Every later tick change goes through Toggle or UntickAll, which keep
    // ticked_ equal to the number of ticked rows.
    ticked_ = static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const ImportRow& r) { return r.ticked; }));
}

void ImportList::Toggle(std::size_t index) {
    if (index >= rows_.size()) return;
    ImportRow& row = rows_[index];
    row.ticked = !row.ticked;
    // Adjusting by one instead of recounting keeps each toggle constant in time, even for
    // thousands of rows.
    ticked_ = row.ticked ? ticked_ + 1 : ticked_ - 1;
}

void ImportList::TickAll() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Only unticked rows are touched. A row the user ticked that cannot be added stays ticked,
        // and Chosen reports it later.
        if (!rows_[i].ticked && CanBeAdded(i)) Toggle(i);
    }
}

void ImportList::UntickAll() {
    for (ImportRow& row : rows_) row.ticked = false;
    ticked_ = 0;
}

bool ImportList::CanBeAdded(std::size_t index) const {
    // duplicate is checked here and not in ProblemOf. It keeps "Mind" from ticking such a row, but
    // Chosen does not refuse one the user ticks by hand.
    return index < rows_.size() && !rows_[index].duplicate && !ProblemOf(rows_[index].person);
}

void ImportList::SetFormOfAddress(std::size_t index, std::string formOfAddress) {
    // No tick follows: unlike SetDays, a row that becomes addable through its form of address
    // stays unticked.
    if (index < rows_.size()) rows_[index].person.formOfAddress = std::move(formOfAddress);
}

DayBoxes ImportList::Boxes(std::size_t index) const {
    DayBoxes boxes{};
    // Rows whose days come from the register always get empty boxes.
    if (!OwnDays(index)) return boxes;
    // While the row is being edited, the saved boxes come back exactly as left, gaps and order
    // included, so a box the user emptied stays empty in its place.
    if (const auto edit = edits_.find(index); edit != edits_.end() && edit->second.boxes) return *edit->second.boxes;
    const std::vector<MonthDay>& days = rows_[index].person.days;
    // Otherwise the sorted days fill the boxes from the first; days beyond the number of boxes are
    // not shown.
    for (std::size_t i = 0; i < boxes.size() && i < days.size(); ++i) boxes[i] = days[i];
    return boxes;
}

void ImportList::SetDayBox(std::size_t index, std::size_t box, std::optional<MonthDay> day) {
    if (!OwnDays(index) || box >= kOwnDaysMax) return;
    DayBoxes boxes = Boxes(index);
    // A day that fails NameDayOfCalendar clears the box, so choosing {2, 29} empties it.
    boxes[box] = day && NameDayOfCalendar(*day) ? day : std::nullopt;
    // The boxes keep the user's layout while the row's days become sorted and unique: box 0 = Mar
    // 5 and box 1 = Jan 2 stay that way in the boxes, and the days become {Jan 2, Mar 5}.
    edits_[index].boxes = boxes;
    SetDays(index, DaysOf(boxes));
}

void ImportList::TidyDays(std::size_t index) {
    // The row's days are kept in order already: the boxes show them so once they are dropped.
    if (const auto edit = edits_.find(index); edit != edits_.end()) edit->second.boxes.reset();
}

bool ImportList::KeepsCardSpelling(std::size_t index) const {
    const auto edit = edits_.find(index);
    return edit != edits_.end() && edit->second.keepsCardSpelling;
}

void ImportList::KeepCardSpelling(std::size_t index, bool keep) {
    // Does nothing when there is no spelling to choose, or when the choice is already as asked. A
    // repeated click on the same option therefore cannot overwrite the saved boxes.
    if (!OffersRegisterSpelling(index) || KeepsCardSpelling(index) == keep) return;
    ImportRow& row = rows_[index];
    RowEdit& edit = edits_[index];
    // read supplies the register's name and days for the card's spelling, used on both branches.
    const TypedName read = ReadTypedName(row.cardSpelling);
    if (keep) {
        row.person.name = row.cardSpelling;
        row.nameDayKnown = false;
        DayBoxes boxes{};
        for (std::size_t i = 0; i < boxes.size() && i < read.days.size(); ++i) boxes[i] = read.days[i];
        // The boxes from the last time the card spelling was kept come back. The first time, the
        // register's days are the starting point.
        edit.boxes = edit.cardSpellingBoxes.value_or(boxes);
        SetDays(index, DaysOf(*edit.boxes));
    } else {
        // Saved before the register's spelling takes over, so that switching back restores the
        // user's choice.
        edit.cardSpellingBoxes = Boxes(index);
        edit.boxes.reset();
        row.person.name = read.registerName;
        row.nameDayKnown = true;
        SetDays(index, read.days);
    }
    edit.keepsCardSpelling = keep;
}

void ImportList::SetDays(std::size_t index, std::vector<MonthDay> days) {
    ImportRow& row = rows_[index];
    // Taken before the days are replaced, so only a row going from no day to some day is ticked
    // automatically. A row that already had days and was unticked by the user stays unticked.
    const bool hadNone = !HasDay(row.person);
    row.person.days = std::move(days);
    // Toggle is used so that ticked_ stays right.
    if (hadNone && !row.duplicate && !row.ticked && NamedAndReadable(row.person) && HasDay(row.person)) Toggle(index);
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
            // An own-days row with no days shows the prompt; a register row shows nothing.
            if (row.person.days.empty()) return OwnDays(index) ? std::string(kNoKnownNameDay) : std::string();
            std::string text;
            for (const MonthDay& d : row.person.days) {
                // Days are joined with ", ": {Apr 30, May 12} gives "április 30., május 12.".
                if (!text.empty()) text += ", ";
                text += MonthDayText(months_, d.month, d.day);
            }
            return text;
        }
        case ImportColumn::Birthday:
            return BirthdayText(months_, row.person.birthday);
        case ImportColumn::Note: {
            std::string note;
            // The parts are joined with "; ", with nothing before the first.
            auto add = [&](std::string_view part) { note += (note.empty() ? "" : "; ") + std::string(part); };
            if (row.person.name.empty()) add(kNoNameNote);
            if (row.duplicate) add(kAlreadyKept);
            // The card's spelling is named only while the register's spelling is in use.
            if (OffersRegisterSpelling(index) && !KeepsCardSpelling(index)) add("„" + row.cardSpelling + "” helyett");
            if (Unreadable(row.person)) add(kUnreadableNote);
            return note;
        }
    }
    // Reached only for a value outside the enum.
    return {};
}

ImportChoice ImportList::Chosen(Lead lead) const {
    ImportChoice choice;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ImportRow& row = rows_[i];
        if (!row.ticked) continue;
        // At the first ticked row with a problem, the people gathered so far are dropped, so the
        // caller gets either every ticked person or none, plus the row to show.
        if (const std::optional<ImportProblem> problem = ProblemOf(row.person)) {
            choice.people.clear();
            choice.badRow = i;
            choice.problem = *problem;
            return choice;
        }
        choice.people.push_back(row.person);
        // The chosen lead replaces whatever lead the row's person had.
        choice.people.back().lead = lead;
    }
    return choice;
}

void SortForReading(std::vector<ImportRow>& rows) {
    // Each key once: a file of thousands would make it again at every comparison.
    std::vector<std::pair<std::u32string, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(HungarianSortKey(rows[i].person.formOfAddress), i);
    std::sort(keys.begin(), keys.end());  // the index second: alike rows stay in the file's order
    std::vector<ImportRow> sorted;
    sorted.reserve(rows.size());
    // Each row is moved out once. rows is then replaced, so the moved-from entries are never seen.
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

std::string ImportCountLine(std::size_t rows, std::size_t ticked, std::size_t skipped) {
    std::string line = std::to_string(rows) + " névjegy, ebből " + std::to_string(ticked) + " bejelölve a hozzáadásra.";
    // Example: (12, 9, 0) gives only the first sentence; (12, 9, 2) adds "2 névjegyet nem lehetett
    // beolvasni.".
    if (skipped > 0) line += " " + std::to_string(skipped) + " névjegyet nem lehetett beolvasni.";
    return line;
}

std::string ImportProblemText(ImportProblem problem, std::string_view name) {
    // The suffixes below are joined straight onto "névjegy", giving "névjegynek" and "névjegyből".
    const std::string who = "A bejelölt „" + std::string(name) + "” névjegy";
    switch (problem) {
        case ImportProblem::NoFormOfAddress:
            return who + "nek nincs megszólítása. Írja be, hogyan szólítja, vagy vegye ki a jelölést.";
        case ImportProblem::NoDay:
            return who + "nek nincs se névnapja, se születésnapja, így nem lehet hozzáadni. Válasszon neki "
                         "névnapot, vagy vegye ki a jelölést.";
        case ImportProblem::UnreadableFormOfAddress:
            return who + " megszólításában olvashatatlan vagy vezérlőkarakter áll. Javítsa ki a megszólítást, vagy "
                         "vegye ki a jelölést.";
        case ImportProblem::NoName:
            return who + "ből nem derül ki az ismerős neve, így innen nem lehet hozzáadni. Vegye ki a jelölést; az "
                         "ismerőst az Ismerőseim ablakban veheti fel a nevével együtt.";
        case ImportProblem::UnreadableName:
            return who + " nevében olvashatatlan vagy vezérlőkarakter áll, így nem lehet hozzáadni. Vegye ki a "
                         "jelölést.";
    }
    return {};
}

std::string RegisterSpellingCaption(std::string_view registerName) {
    // The & before "v" makes V this option's access key.
    return "„" + std::string(registerName) + "”, a né&vnaptár napjaival";
}

std::string CardSpellingCaption(std::string_view cardSpelling) {
    std::string caption = "„";
    // Each & of the card's spelling is doubled so it shows as itself and not as an access key:
    // "A&B" becomes "A&&B". The "&s" that follows makes S the option's access key.
    for (const char c : cardSpelling) caption += c == '&' ? std::string("&&") : std::string(1, c);
    return caption + "”, &saját névként, választott napokkal";
}

std::string SpellingHint(std::string_view cardSpelling, std::string_view registerName) {
    return "A névjegyen „" + std::string(cardSpelling) + "” áll, a névnaptárban „" + std::string(registerName) +
           "”: válassza ki, melyik legyen a neve.";
}

std::vector<ControlDesc> ImportDialogControls() {
    const auto label = NavyLabelDesc;
    const auto field = FieldDesc;
    ControlDesc frame = Desc(ControlKind::Frame, kImportRowFrame, "fraSor", "A kiválasztott névjegy", {120, 4500, 9960, 1770});
    frame.fore = kNavy;
    ControlDesc hint = label(kImportHint, "lblTipp", "", {120, 1410, 9720, 255}, kImportRowFrame);
    hint.flags |= kWrap;
    // The row's name shares its place with the choice of two spellings: one of them shows.
    ControlDesc nameText = label(kImportNameText, "lblNevErtek", "", {1440, 690, 8400, 255}, kImportRowFrame);
    nameText.flags |= kBehind;
    // The option buttons in the dialog's own colours, as its labels.
    auto option = [](int id, const char* name, TwipsRect r) {
        ControlDesc d = Desc(ControlKind::OptionButton, id, name, "", r, kImportRowFrame);
        d.fore = kNavy;
        return d;
    };
    return {
        label(kImportListLabel, "lblLista", "&Talált névjegyek (Szóköz vagy kattintás a jelölésre: be vagy ki):",
              {120, 120, 9960, 255}, kNoFrame),
        field(ControlKind::ListView, kImportList, "lvwNevjegyek", {120, 405, kImportListWidth, 3660}, kNoFrame, 0),
        label(kImportCountLine, "lblDarab", "", {120, 4140, 9960, 255}, kNoFrame),
        frame,
        label(kImportFormOfAddressLabel, "lblBecenev", "&Megszólítás:", {120, 300, 1320, 255}, kImportRowFrame),
        field(ControlKind::TextBox, kImportFormOfAddress, "txtBecenev", {1440, 240, 8400, 315}, kImportRowFrame,
              kSingleLine),
        label(kImportNameLabel, "lblNev", "Név:", {120, 690, 1320, 255}, kImportRowFrame),
        nameText,
        option(kImportRegisterSpelling, "optNevnaptar", {1440, 660, 3900, 315}),
        option(kImportCardSpelling, "optSajat", {5400, 660, 4440, 315}),
        label(kImportDay1Label, "lblNap1", "&1. névnap:", {120, 1140, 1320, 255}, kImportRowFrame),
        field(ControlKind::DropDownList, kImportDay1, "cmbNap1", {1440, 1080, 1900, 315}, kImportRowFrame, 0),
        label(kImportDay2Label, "lblNap2", "&2. névnap:", {3540, 1140, 1080, 255}, kImportRowFrame),
        field(ControlKind::DropDownList, kImportDay2, "cmbNap2", {4620, 1080, 1900, 315}, kImportRowFrame, 0),
        label(kImportDay3Label, "lblNap3", "&3. névnap:", {6720, 1140, 1080, 255}, kImportRowFrame),
        field(ControlKind::DropDownList, kImportDay3, "cmbNap3", {7800, 1080, 1900, 315}, kImportRowFrame, 0),
        hint,
        NavyButtonDesc(kImportTickAll, "cmdMind", "M&ind", {120, 6450, 1500, 375}),
        NavyButtonDesc(kImportTickNone, "cmdEgyikSem", "&Egyik sem", {1740, 6450, 1500, 375}),
        // How early the people added are reminded of, between the ticks' buttons and the ones
        // that add them.
        label(kImportLeadLabel, "lblEmlekezteto", "Emlé&keztető:", {3360, 6510, 1140, 255}, kNoFrame),
        field(ControlKind::DropDownList, kImportLead, "cmbEmlekezteto", {4500, 6480, 2280, 315}, kNoFrame, 0),
        NavyButtonDesc(kImportAdd, "cmdHozzaad", "&Hozzáadás", {6900, 6450, 1500, 375}),
        NavyButtonDesc(kImportCancel, "cmdMegse", "Mé&gse", {8580, 6450, 1500, 375}),
    };
}

std::array<ImportColumnDesc, kImportColumnCount> ImportColumns(int listWidthTwips) {
    std::array<ImportColumnDesc, kImportColumnCount> columns{{
        {"Megszólítás", 2300},
        {"Név", 1150},
        {"Névnapok", 2750},
        {"Születésnap", 1750},
        {"Megjegyzés", 1650},
    }};
    // The note is read least often: a narrower list makes it narrower, keeping a word's room of it.
    const int lost = std::max(0, kImportListWidth - listWidthTwips);
    // Example: at kImportListWidth (9960) nothing is lost and the note keeps 1650. At 9000 it
    // loses 960 and gets 690. At 8000 it would get −310, so it is held at 600. A wider list loses
    // nothing and the note does not grow.
    columns.back().widthTwips = std::max(columns.back().widthTwips - lost, 600);
    return columns;
}

}  // namespace kurdop::dialogs
