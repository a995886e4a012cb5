#include "dialogs/PeopleDialog.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace kurdop::people;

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

}  // namespace kurdop::dialogs
