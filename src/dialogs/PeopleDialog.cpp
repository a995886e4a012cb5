#include "dialogs/PeopleDialog.h"
#include "dialogs/PeopleDialogIds.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The days as a set: the list gives them in calendar order, a stored person keeps them sorted,
// but neither order is the point.
std::vector<MonthDay> Sorted(std::vector<MonthDay> days) {
    std::sort(days.begin(), days.end());
    return days;
}

}  // namespace

Unsaved UnsavedPerson(const Person& fields, const Person* chosen) {
    if (Blank(fields.name) && Blank(fields.formOfAddress)) return Unsaved::None;
    if (!chosen) return Unsaved::New;
    const bool same = fields.name == chosen->name && fields.formOfAddress == chosen->formOfAddress &&
                      Sorted(fields.days) == Sorted(chosen->days);
    return same ? Unsaved::None : Unsaved::Changed;
}

std::string_view CloseQuestion(Unsaved state) {
    switch (state) {
        case Unsaved::None: return {};
        case Unsaved::New: return "A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt bezárja az ablakot?";
        case Unsaved::Changed: return "A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt bezárja az ablakot?";
    }
    return {};
}

std::vector<ControlDesc> PeopleDialogControls() {
    auto label = [](int id, const char* name, const char* caption, TwipsRect r) {
        ControlDesc d = Desc(ControlKind::Label, id, name, caption, r, kPeoplePersonFrame);
        d.flags = kTransparent;
        d.fore = kNavy;
        return d;
    };
    auto field = [](ControlKind kind, int id, const char* name, TwipsRect r, int container, unsigned flags) {
        ControlDesc d = Desc(kind, id, name, "", r, container);
        d.back = kSysWindow;
        d.fore = kSysWindowText;
        d.flags = flags;
        return d;
    };
    ControlDesc frame = Desc(ControlKind::Frame, kPeoplePersonFrame, "fraIsmeros", "Ismerős", {120, 60, 5280, 2280});
    frame.fore = kNavy;
    ControlDesc listFrame = Desc(ControlKind::Frame, kPeopleListFrame, "fraLista",
                                 "&Ismerőseim, a legközelebbi névnap szerint", {120, 2400, 5280, 1560});
    listFrame.fore = kNavy;
    // The three buttons stand over the person's frame but in the window, placed in its coordinates.
    return {
        frame,
        label(kPeopleNameLabel, "lblNev", "&Név:", {120, 300, 1080, 255}),
        field(ControlKind::DropDownList, kPeopleName, "cmbNev", {1260, 240, 3900, 315}, kPeoplePersonFrame, kEditable),
        label(kPeopleFormOfAddressLabel, "lblBecenev", "&Megszólítás:", {120, 660, 1080, 255}),
        field(ControlKind::TextBox, kPeopleFormOfAddress, "txtBecenev", {1260, 600, 3900, 315}, kPeoplePersonFrame,
              kSingleLine),
        label(kPeopleDaysLabel, "lblNapok", "N&apjai:", {120, 1020, 1080, 255}),
        field(ControlKind::ListBox, kPeopleDays, "lstNapok", {1260, 960, 3900, 660}, kPeoplePersonFrame, kMultiSelect),
        NavyButtonDesc(kPeopleAdd, "cmdHozzaad", "&Hozzáadás", {1260, 1740, 1215, 375}),
        NavyButtonDesc(kPeopleChange, "cmdModosit", "Mó&dosítás", {2580, 1740, 1215, 375}),
        NavyButtonDesc(kPeopleRemove, "cmdTorol", "&Törlés", {3900, 1740, 1260, 375}),
        listFrame,
        field(ControlKind::ListBox, kPeopleList, "lstIsmerosok", {120, 300, 5040, 1140}, kPeopleListFrame, 0),
        NavyButtonDesc(kPeopleCalendar, "cmdNaptar", "Naptár&ba…", {120, 4080, 1500, 375}),
        NavyButtonDesc(kPeopleOk, "cmdOk", "&Ok", {4425, 4080, 975, 375}),
    };
}

}  // namespace kurdop::dialogs
