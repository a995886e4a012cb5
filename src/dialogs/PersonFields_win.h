#pragma once
// The person's fields of "Ismerőseim" as its controls show them: read into PersonFields and shown
// from them (PersonFields.h decides what they hold), the name completed from the register as it
// is typed, a month's days offered when the month is chosen.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/PersonFields.h"

namespace kurdop::dialogs {

class PersonFieldsView {
public:
    // `dialog` gives the dialog's window; `makeOwnRows` makes the own days' controls, which are
    // made when a name outside the register first needs them.
    PersonFieldsView(std::function<HWND()> dialog, std::function<void()> makeOwnRows);

    // At load: the register's names and the birthday's boxes filled, the fields' limits set.
    void Prepare();
    PersonFields Read() const;
    // The name typed so far, completed from the register where typing (not deleting) made it
    // the start of a register name.
    std::wstring NameTyped();
    // The name's line chosen from the register's list.
    std::wstring NameChosen() const;
    // The whole name selected, as a text field's is when the keyboard gives it the focus, so that
    // a name typed replaces the one shown (the combo box selects it only the first time).
    void SelectName() const;
    // The register's days of the name with their ticks, or the own days' rows with their hint.
    void ShowDays(const PersonFields& fields);
    void Show(const PersonFields& fields);
    // A month chosen in a month's box: its day's box offers that month's days.
    void MonthChosen(int monthId);
    // Whether the window is one of the fields (where Enter saves the person).
    bool IsField(HWND window) const;

private:
    HWND Item(int id) const;
    void ShowLead(people::Lead lead) const;

    std::function<HWND()> dialog_;
    std::function<void()> makeOwnRows_;
    std::string listedName_;        // the register name whose days the list of days shows
    std::vector<people::MonthDay> listed_;  // those days
    bool own_ = false;              // the own days' rows show instead of the list
    std::size_t typedLength_ = 0;   // the name's length when last read, to tell typing from deleting
};

}  // namespace kurdop::dialogs
