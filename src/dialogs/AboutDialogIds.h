#pragma once
// The about box's control identifiers: the dialog's table and code name its controls by them,
// and the end-to-end tests find the controls by them.

namespace kurdop::dialogs {

enum AboutDialogId : int {
    kAboutOk = 1,  // the dialog's IDOK
    kAboutAuthor = 10,
    kAboutLogo,
    kAboutBadge,
    kAboutLicenceText,
    kAboutMailLink,
    kAboutHomeLink,
};

}  // namespace kurdop::dialogs
