#pragma once
// The greeting window's control identifiers: its table and code name its controls by them, and
// the end-to-end tests find the controls by them.

namespace kurdop::dialogs {

enum GreetingDialogId : int {
    kGreetingClose = 2,  // the dialog's IDCANCEL: "Bezárás", as Esc
    kGreetingWhoLabel = 10,
    kGreetingWho,        // the person, as the list names them
    kGreetingOccasionLabel,
    kGreetingOccasion,   // the day greeted: "névnap és 40. születésnap, október 4."
    kGreetingTextLabel,
    kGreetingText,       // the wish, to be edited
    kGreetingMail,       // "Levél": the mail program with the wish
    kGreetingCopy,       // "Másolás": the wish on the clipboard
};

}  // namespace kurdop::dialogs
