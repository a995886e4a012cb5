#pragma once
// The "Ismerőseim" dialog's control identifiers: the dialog's table and code name its controls by
// them, and the end-to-end tests find the controls by them.

namespace kurdop::dialogs {

enum PeopleDialogId : int {
    kPeopleOk = 1,  // the dialog's IDOK
    kPeoplePersonFrame = 10,
    kPeopleNameLabel,
    kPeopleName,
    kPeopleFormOfAddressLabel,
    kPeopleFormOfAddress,
    kPeopleDaysLabel,
    kPeopleDays,
    kPeopleAdd,
    kPeopleChange,
    kPeopleRemove,
    kPeopleListFrame,
    kPeopleList,
    kPeopleCalendar,
    // Enter where no button has the focus: the dialog's default button, never shown.
    kPeopleEnter = 100,
};

}  // namespace kurdop::dialogs
