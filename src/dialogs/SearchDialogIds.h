#pragma once
// The search dialog's control identifiers: the dialog's table and code name its controls by them,
// and the end-to-end tests find the controls by them.

namespace kurdop::dialogs {

enum SearchDialogId : int {
    kSearchOk = 1,  // the dialog's IDOK
    kSearchByDateFrame = 10,
    kSearchDateList,
    kSearchDateNames,
    kSearchByNameFrame,
    kSearchNameList,
    kSearchMeaning,
    kSearchCountLine,
    kSearchNameDays,
};

}  // namespace kurdop::dialogs
