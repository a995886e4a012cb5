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
    kImportNameLabel,
    kImportNameText,         // the row's name, where there is no spelling to choose
    kImportRegisterSpelling, // the register's spelling of a name the card wrote without accents
    kImportCardSpelling,     // ... and the card's, kept as a name of the user's own
    kImportTickAll,          // "Mind"
    kImportTickNone,         // "Egyik sem"
    // Enter where no button has the focus: the dialog's default button, never shown.
    kImportEnter = 100,
};

}  // namespace kurdop::dialogs
