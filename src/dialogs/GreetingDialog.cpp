/*
 * Builds what the greeting dialog shows and its control layout. GreetingFor takes the person's
 * next day from NextDayOf, works out the age for a birthday, asks GreetingOf for the wish, and
 * writes an occasion line with the date. GreetingDialogControls returns the dialog's labels, text
 * box and buttons, placed in twips.
 */
#include "dialogs/GreetingDialog.h"

#include <algorithm>

#include "dialogs/PeopleDialog.h"

using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {

GreetingContent GreetingFor(const Person& person, const DateTime& today, const std::array<std::string, 12>& monthNames) {
    GreetingContent content;
    content.who = Who(person);
    content.email = person.email;
    // A person always keeps a name day or a birthday; one that somehow has neither gets the name
    // day's wish for this year.
    const std::optional<NextDay> next = NextDayOf(person, today);
    // With no next day, the kind falls back to name day and the date to today. The occasion then
    // gets no date suffix, because of the check on next below.
    const DayKind kind = next ? next->kind : DayKind::NameDay;
    const DateTime date = next ? next->date : today;
    // A name day alone takes no age. An age of 0 or less drops the ordinal, while age 40 gives
    // "40. születésnap".
    const int age = kind == DayKind::NameDay ? 0 : AgeOn(person, date);
    content.greeting = GreetingOf(person, kind, age, date.year);
    const std::string ordinal = age > 0 ? std::to_string(age) + ". " : std::string();
    content.occasion = kind == DayKind::NameDay   ? std::string("névnap")
                       : kind == DayKind::Birthday ? ordinal + "születésnap"
                                                   : "névnap és " + ordinal + "születésnap";
    if (next) {
        // The clamp keeps the index within the twelve month names, so month 4 reads monthNames[3].
        const int month = std::clamp(date.month, 1, 12);
        content.occasion += ", " + monthNames[static_cast<std::size_t>(month - 1)] + " " + std::to_string(date.day) + ".";
    }
    return content;
}

std::vector<ControlDesc> GreetingDialogControls() {
    // Every label is a navy label with no frame.
    auto label = [](int id, const char* name, const char* caption, TwipsRect r) {
        return NavyLabelDesc(id, name, caption, r, kNoFrame);
    };
    return {
        label(kGreetingWhoLabel, "lblKinek", "Kinek:", {120, 180, 1200, 255}),
        label(kGreetingWho, "lblKi", "", {1380, 180, 4500, 255}),
        label(kGreetingOccasionLabel, "lblAlkalom", "Alkalom:", {120, 540, 1200, 255}),
        label(kGreetingOccasion, "lblAlkalomNapja", "", {1380, 540, 4500, 255}),
        label(kGreetingTextLabel, "lblSzoveg", "&Szöveg:", {120, 900, 1200, 255}),
        FieldDesc(ControlKind::TextBox, kGreetingText, "txtSzoveg", {120, 1200, 5760, 2520}, kNoFrame, kBorder | kVScroll),
        NavyButtonDesc(kGreetingMail, "cmdLevel", "&Levél", {120, 3900, 1425, 375}),
        NavyButtonDesc(kGreetingCopy, "cmdMasolas", "&Másolás", {1665, 3900, 1425, 375}),
        NavyButtonDesc(kGreetingClose, "cmdBezar", "&Bezárás", {4455, 3900, 1425, 375}),
    };
}

}  // namespace kurdop::dialogs
