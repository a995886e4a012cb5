#pragma once
// The import dialog's control identifiers: the dialog's table and code name its controls by them,
// and the end-to-end tests find the controls by them.

namespace kurdop::dialogs {

enum ImportDialogId : int {
    kImportAdd = 1,     // the dialog's IDOK: "Hozzáadás"
    kImportCancel = 2,  // IDCANCEL: "Mégse", and Esc
    kImportListLabel = 10,
    kImportList,
    kImportCountLine,
    kImportRowFrame,
    kImportFormOfAddressLabel,
    kImportFormOfAddress,
    kImportDay1Label,
    kImportDay1,
    kImportDay2Label,
    kImportDay2,
    kImportDay3Label,
    kImportDay3,
    kImportHint,
    // Enter where no button has the focus: the dialog's default button, never shown.
    kImportEnter = 100,
};

}  // namespace kurdop::dialogs
