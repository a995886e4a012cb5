#pragma once
// The fields under the import list: the chosen row's form of address, its name (or, for a
// register name the card wrote without accents, the choice of the two spellings), its own days
// in three boxes and a hint. What the user does in them goes into the list at once; each day box
// keeps its own day until the row is left or added.

#include <windows.h>

#include <cstddef>
#include <optional>

#include "dialogs/ImportDialog.h"

namespace kurdop::dialogs {

class ImportRowFields {
public:
    explicit ImportRowFields(ImportList& list) : list_(list) {}

    // The day boxes' lines, the days of the year with the user's month names; once, as the
    // dialog loads.
    void Fill(HWND dialog, const MonthNames& months);
    // The row now chosen in the list (none: the fields empty and disabled). The row left has its
    // days put in order: its index is given back, for its line to be drawn again.
    std::optional<std::size_t> Show(std::optional<std::size_t> row);
    std::optional<std::size_t> Shown() const { return shown_; }
    // The row is being added: its boxes show its days in order.
    void Tidy();
    // A notification of one of the fields: true when the row changed, so that its line and the
    // count line are drawn again.
    bool Command(int id, int code);

private:
    void ShowName();
    void ShowHint();
    void ShowDays();
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    ImportList& list_;
    HWND dialog_ = nullptr;
    std::optional<std::size_t> shown_;
    bool shownOnce_ = false;
    bool filling_ = false;  // the fields are being filled from a row, not typed in
};

}  // namespace kurdop::dialogs
