/*
 * Holds the "Ismerőseim" dialog's decisions and Hungarian texts that sit beside its fields, and
 * builds its table of controls. UnsavedPerson compares the fields with the person chosen from the
 * list, and its result picks the text that CloseQuestion, NewPersonQuestion or ChooseOtherQuestion
 * returns. Who names a person the same way in every question. AddImported passes each imported
 * contact through People::Add and tallies the outcomes in an ImportCount, which ImportResultText
 * turns into one sentence. PeopleDialogControls returns control descriptions in twips, which
 * Layout's functions turn into pixels and windows.
 */
#include "dialogs/PeopleDialog.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/ContactImport.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {

// Empty text counts as blank too, because find_first_not_of then returns npos. Only spaces and
// tabs are skipped, so text holding a line break is not blank.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The days as a set: the list gives them in calendar order, a stored person keeps them sorted,
// but neither order is the point.
std::vector<MonthDay> Sorted(std::vector<MonthDay> days) {
    // Sorts a copy, since the parameter is taken by value, so the caller's order is untouched.
    // Duplicates stay, so {a, a} still differs from {a}.
    std::sort(days.begin(), days.end());
    return days;
}

}  // namespace

Unsaved UnsavedPerson(const Person& fields, const Person* chosen) {
    // The fields count as holding nothing only when all five are empty. The lead is not looked at,
    // so a changed lead with everything else blank still gives None.
    if (Blank(fields.name) && Blank(fields.formOfAddress) && fields.days.empty() && !fields.birthday &&
        Blank(fields.email)) {
        return Unsaved::None;
    }
    // Past the emptiness test, fields with no chosen person always give New.
    if (!chosen) return Unsaved::New;
    // Only the name goes through SameName. The days are compared as sets, and the lead is compared
    // here even though the emptiness test above ignores it.
    const bool same = SameName(fields.name, chosen->name) && fields.formOfAddress == chosen->formOfAddress &&
                      Sorted(fields.days) == Sorted(chosen->days) && fields.birthday == chosen->birthday &&
                      fields.lead == chosen->lead && fields.email == chosen->email;
    return same ? Unsaved::None : Unsaved::Changed;
}

std::string PersonLine(const Person& person, const std::optional<NextDay>& next,
                       const std::array<std::string, 12>& monthNames) {
    // "Hanna", not "Hanna (Hanna)": the name in brackets only where the user calls the person
    // otherwise.
    std::string line = SameName(person.formOfAddress, person.name) ? person.formOfAddress
                                                                   : person.formOfAddress + " (" + person.name + ")";
    // Without a next day the line ends at the name, with no date and no lead.
    if (!next) return line;
    // The clamp keeps the index within 0..11: month 0 shows the first name and 13 the last. For
    // example, April 30 gives " – " + monthNames[3] + " 30.".
    const int month = std::clamp(next->date.month, 1, 12);
    line += " – " + monthNames[static_cast<std::size_t>(month - 1)] + " " + std::to_string(next->date.day) + ".";
    switch (next->kind) {
        // A name day adds no word, because the date alone stands for it.
        case DayKind::NameDay: break;
        case DayKind::Birthday: line += ", születésnap"; break;
        case DayKind::Both: line += ", névnap és születésnap"; break;
    }
    // The lead's short form is appended only when a next day was given.
    return line + " · " + std::string(TextsOf(person.lead).shortForm);
}

std::optional<Birthday> TypedBirthday(int month, int day, std::u16string_view year) {
    std::size_t from = year.find_first_not_of(u" \t");
    std::size_t to = year.find_last_not_of(u" \t");
    // Trims spaces and tabs from both ends. When the text is all blank, `from` is npos and the
    // digits are empty; otherwise `to` is valid as well.
    const std::u16string_view digits = from == std::u16string_view::npos ? std::u16string_view{} : year.substr(from, to - from + 1);
    // Only all three empty gives nothing. A month with no day still gives a Birthday whose day is
    // 0.
    if (month == 0 && day == 0 && digits.empty()) return std::nullopt;
    int y = 0;
    if (!digits.empty()) {
        // At most four digits keeps y at or below 9999, so the int cannot overflow. Traced: " 1985
        // " gives 1985, "12345" and "0" give -1, and an empty year keeps 0.
        const bool number = digits.size() <= 4 &&
                            std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
        if (number) {
            for (const char16_t c : digits) y = y * 10 + (c - u'0');
        }
        // "0" or "abc": a year the user typed, but none of the calendar.
        if (!number || y == 0) y = -1;
    }
    return Birthday{month, day, y};
}

namespace {

// A contact is kept already by the rule the import list marks it with: the user may have ticked a
// row marked "már szerepel", and it still is not added a second time.
bool KeptAlready(const std::vector<Person>& kept, const Person& contact) {
    // A linear scan over the kept list, done once for each imported contact.
    return std::any_of(kept.begin(), kept.end(), [&](const Person& p) { return OnePerson(contact, p); });
}

}  // namespace

ImportCount AddImported(People& people, const std::vector<Person>& chosen) {
    ImportCount count;
    for (const Person& p : chosen) {
        // All() is called again on each pass, so people added earlier in this loop take part in
        // the check.
        if (KeptAlready(people.All(), p)) {
            ++count.already;
            continue;
        }
        // Every contact lands in exactly one count, so the four counts add up to chosen.size().
        const auto error = people.Add(p);
        if (!error) ++count.added;
        else if (*error == PersonError::AlreadyListed) ++count.already;
        else if (*error == PersonError::Full) ++count.full;
        else ++count.refused;
    }
    return count;
}

std::string ImportResultText(const ImportCount& count) {
    // Example: added 3, already 1, full 2 gives "3 ismerős felkerült a listára." followed by a
    // line saying 3 were not added, "1 már szerepel rajta és 2 nem fért el, …".
    std::string text = count.added == 0 ? std::string("Egy ismerős sem került fel a listára.")
                                        : std::to_string(count.added) + " ismerős felkerült a listára.";
    std::vector<std::string> why;
    if (count.already) why.push_back(std::to_string(count.already) + " már szerepel rajta");
    if (count.full) {
        why.push_back(std::to_string(count.full) + " nem fért el, mert a lista megtelt (legfeljebb " +
                      std::to_string(kPeopleMax) + " ismerős lehet rajta)");
    }
    if (count.refused) why.push_back(std::to_string(count.refused) + " adatai hiányosak vagy hibásak");
    // With nothing left out, the text is the first sentence alone, with no second line.
    if (why.empty()) return text;
    text += "\r\nNem került fel " + std::to_string(count.already + count.full + count.refused) + " ismerős: ";
    for (std::size_t i = 0; i < why.size(); ++i) {
        // Joins the reasons with commas and puts " és " before the last one: "a, b és c", "a és
        // b", or just "a".
        if (i > 0) text += i + 1 == why.size() ? " és " : ", ";
        text += why[i];
    }
    return text + ".";
}

std::string AccentQuestion(std::string_view typed, std::string_view registerName) {
    // Only the wording is built here. What Igen, Nem and Mégse do is left to the caller.
    return "A névnaptárban így szerepel: „" + std::string(registerName) + "”. Erre a névre gondolt?\r\n\r\n"
           "Igen: „" + std::string(registerName) + "”, a névnaptár napjaival.\r\n"
           "Nem: „" + std::string(typed) + "”, saját névként, a napokkal, amelyeket Ön választ.\r\n"
           "Mégse: vissza a beírt adatokhoz.";
}

// The views point at string literals, so they outlive the call. The return after the switch covers
// values outside the enum.
std::string_view CloseQuestion(Unsaved state) {
    switch (state) {
        case Unsaved::None: return {};
        case Unsaved::New: return "A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt bezárja az ablakot?";
        case Unsaved::Changed: return "A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt bezárja az ablakot?";
    }
    return {};
}

std::string_view NewPersonQuestion(Unsaved state) {
    switch (state) {
        case Unsaved::None: return {};
        case Unsaved::New: return "A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt új ismerőst vesz fel?";
        case Unsaved::Changed: return "A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt új ismerőst vesz fel?";
    }
    return {};
}

std::string_view ChooseOtherQuestion(Unsaved state) {
    switch (state) {
        case Unsaved::None: return {};
        case Unsaved::New: return "A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt másik ismerőst választ?";
        case Unsaved::Changed: return "A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt másik ismerőst választ?";
    }
    return {};
}

std::string Who(const Person& person) {
    // A blank form of address falls back to the bare name. If it equals the name, it is shown once
    // without brackets.
    if (Blank(person.formOfAddress)) return person.name;
    if (SameName(person.formOfAddress, person.name)) return person.formOfAddress;
    return person.formOfAddress + " (" + person.name + ")";
}

std::string ChangeOrAddQuestion(const Person& chosen, const Person& typed) {
    return "A beírt név nem a kiválasztott ismerősé.\r\nKiválasztott: " + Who(chosen) + "\r\nBeírt: " + Who(typed) +
           "\r\n\r\nÚj ismerősként veszi fel?\r\n\r\n"
           "Igen: új ismerős lesz, a kiválasztott marad, ahogy volt.\r\n"
           "Nem: a kiválasztott ismerős adatai módosulnak.\r\n"
           "Mégse: vissza a beírt adatokhoz.";
}

std::string RemoveQuestion(const Person& chosen) {
    // The person is named through Who, on its own line below the question.
    return "Törli a listáról ezt az ismerősét?\r\n\r\n" + Who(chosen);
}

// The frame comes before the controls it holds, and the table's order is the order that Layout's
// StartsGroup and TabStop read.
std::vector<ControlDesc> PeopleDialogControls() {
    // The person's labels stand in the person's frame unless said otherwise.
    auto label = [](int id, const char* name, const char* caption, TwipsRect r, int container = kPeoplePersonFrame) {
        return NavyLabelDesc(id, name, caption, r, container);
    };
    // A plain pointer to FieldDesc, so every field is built with the same defaults.
    const auto field = FieldDesc;
    // Rectangles are left, top, width and height in twips, as the button row bears out: 240 + 1425
    // plus a 120 gap gives the next left edge, 1785.
    ControlDesc frame = Desc(ControlKind::Frame, kPeoplePersonFrame, "fraIsmeros", "Ismerős", {120, 60, 6360, 4440});
    frame.fore = kNavy;
    // A name outside the register: its days stand where the register's list of days stands, and
    // only one of the two shows. They are made when first needed: most people's names are in the
    // register, and six drop-down lists take a while to make.
    const auto later = [](ControlDesc d) {
        d.flags |= kMadeLater;
        return d;
    };
    ControlDesc ownFrame = later(Desc(ControlKind::Frame, kPeopleOwnDaysFrame, "fraSajatNapok", "Névnapjai",
                                      {1380, 900, 4800, 2160}, kPeoplePersonFrame));
    ownFrame.fore = kNavy;
    // kOwnNameHint is a string_view, so it is made a std::string to get the const char* the lambda
    // takes. That temporary lives until the end of the statement, by which point NavyLabelDesc has
    // built its own std::string from it.
    ControlDesc hint = later(label(kPeopleOwnHint, "lblSajatNapok", std::string(kOwnNameHint).c_str(),
                                   {120, 300, 4560, 600}, kPeopleOwnDaysFrame));
    hint.flags |= kWrap;
    ControlDesc listFrame = Desc(ControlKind::Frame, kPeopleListFrame, "fraLista",
                                 "&Ismerőseim, a legközelebbi nap szerint", {120, 4620, 6360, 2160});
    listFrame.fore = kNavy;
    std::vector<ControlDesc> table = {
        frame,
        label(kPeopleNameLabel, "lblNev", "&Név:", {120, 300, 1200, 255}),
        field(ControlKind::DropDownList, kPeopleName, "cmbNev", {1380, 240, 4800, 315}, kPeoplePersonFrame, kEditable),
        label(kPeopleFormOfAddressLabel, "lblBecenev", "&Megszólítás:", {120, 660, 1200, 255}),
        field(ControlKind::TextBox, kPeopleFormOfAddress, "txtBecenev", {1380, 600, 4800, 315}, kPeoplePersonFrame,
              kSingleLine),
        label(kPeopleDaysLabel, "lblNapok", "N&apjai:", {120, 1020, 1200, 255}),
        field(ControlKind::ListBox, kPeopleDays, "lstNapok", {1380, 960, 4800, 1980}, kPeoplePersonFrame, kMultiSelect),
        ownFrame,
        hint,
    };
    static const char* const kRowNames[3][4] = {
        {"lblSajatNap1", "cmbSajatHonap1", "lblSajatNapja1", "cmbSajatNap1"},
        {"lblSajatNap2", "cmbSajatHonap2", "lblSajatNapja2", "cmbSajatNap2"},
        {"lblSajatNap3", "cmbSajatHonap3", "lblSajatNapja3", "cmbSajatNap3"},
    };
    static const char* const kRowCaptions[3] = {"&1. névnap:", "&2. névnap:", "&3. névnap:"};
    for (int row = 0; row < 3; ++row) {
        // The rows start 360 twips apart inside the own-days frame (1020, 1380, 1740), with each
        // label 60 twips below its box's top.
        const int top = 1020 + row * 360;
        // id + 1 to id + 3 are the month, the day's label and the day, following the enum's order,
        // so id + 1 equals OwnMonthId(row).
        const int id = kPeopleOwnLabel1 + row * kPeopleOwnRowStride;
        table.push_back(
            later(label(id, kRowNames[row][0], kRowCaptions[row], {120, top + 60, 1080, 255}, kPeopleOwnDaysFrame)));
        table.push_back(later(field(ControlKind::DropDownList, id + 1, kRowNames[row][1], {1260, top, 1800, 315},
                                    kPeopleOwnDaysFrame, 0)));
        table.push_back(later(label(id + 2, kRowNames[row][2], "nap:", {3180, top + 60, 420, 255}, kPeopleOwnDaysFrame)));
        table.push_back(later(field(ControlKind::DropDownList, id + 3, kRowNames[row][3], {3600, top, 900, 315},
                                    kPeopleOwnDaysFrame, 0)));
    }
    // The list of people, inside a frame running from 4620 to 6780, is what kPeopleDialogGive's
    // line at 5000 crosses. On a short screen the list loses up to 900 twips, and the buttons at
    // 6900 move up by the same amount.
    const std::vector<ControlDesc> rest = {
        label(kPeopleBirthdayLabel, "lblSzuletesnap", "&Születésnap:", {120, 3240, 1200, 255}),
        field(ControlKind::DropDownList, kPeopleBirthMonth, "cmbSzulHonap", {1380, 3180, 1800, 315}, kPeoplePersonFrame, 0),
        label(kPeopleBirthDayLabel, "lblSzulNap", "nap:", {3300, 3240, 420, 255}),
        field(ControlKind::DropDownList, kPeopleBirthDay, "cmbSzulNap", {3720, 3180, 900, 315}, kPeoplePersonFrame, 0),
        label(kPeopleBirthYearLabel, "lblSzulEv", "é&v:", {4740, 3240, 420, 255}),
        field(ControlKind::TextBox, kPeopleBirthYear, "txtSzulEv", {5160, 3180, 1020, 315}, kPeoplePersonFrame,
              kSingleLine),
        label(kPeopleLeadLabel, "lblEmlekezteto", "&Emlékeztető:", {120, 3600, 1200, 255}),
        // The e-mail address shares the lead's row: the drop-down needs only the width of its
        // longest choice, and a row more would leave the list of people too few rows on a small
        // screen at 150 %.
        field(ControlKind::DropDownList, kPeopleLead, "cmbEmlekezteto", {1380, 3540, 2100, 315}, kPeoplePersonFrame, 0),
        label(kPeopleEmailLabel, "lblEmail", "E-mai&l:", {3600, 3600, 600, 255}),
        field(ControlKind::TextBox, kPeopleEmail, "txtEmail", {4200, 3540, 1980, 315}, kPeoplePersonFrame, kSingleLine),
        // The person's buttons in one row under the fields, from the labels' left edge to the
        // fields' right one, as far below the birthday as above the frame's edge: a new person
        // first, as a user starts with it.
        NavyButtonDesc(kPeopleNew, "cmdUj", "Ú&j ismerős", {240, 4020, 1425, 375}),
        NavyButtonDesc(kPeopleAdd, "cmdHozzaad", "&Hozzáadás", {1785, 4020, 1425, 375}),
        NavyButtonDesc(kPeopleChange, "cmdModosit", "Mó&dosítás", {3330, 4020, 1425, 375}),
        NavyButtonDesc(kPeopleRemove, "cmdTorol", "&Törlés", {4875, 4020, 1425, 375}),
        listFrame,
        field(ControlKind::ListBox, kPeopleList, "lstIsmerosok", {120, 300, 6120, 1740}, kPeopleListFrame, 0),
        NavyButtonDesc(kPeopleCalendar, "cmdNaptar", "Naptár&ba…", {120, 6900, 1500, 375}),
        NavyButtonDesc(kPeopleImport, "cmdImport", "Im&portálás…", {1740, 6900, 1500, 375}),
        NavyButtonDesc(kPeopleGreet, "cmdKoszontes", "&Köszöntés…", {3360, 6900, 1500, 375}),
        NavyButtonDesc(kPeopleOk, "cmdOk", "&Ok", {5505, 6900, 975, 375}),
    };
    // The fixed controls go after the twelve row controls made in the loop.
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

}  // namespace kurdop::dialogs
