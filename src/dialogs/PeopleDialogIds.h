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
    // The days of a name outside the register, shown instead of kPeopleDays: a hint and three rows
    // of a label, a month, a label and a day (the rows' identifiers follow each other).
    kPeopleOwnDaysFrame,
    kPeopleOwnHint,
    kPeopleOwnLabel1,
    kPeopleOwnMonth1,
    kPeopleOwnDayLabel1,
    kPeopleOwnDay1,
    kPeopleOwnLabel2,
    kPeopleOwnMonth2,
    kPeopleOwnDayLabel2,
    kPeopleOwnDay2,
    kPeopleOwnLabel3,
    kPeopleOwnMonth3,
    kPeopleOwnDayLabel3,
    kPeopleOwnDay3,
    kPeopleBirthdayLabel,
    kPeopleBirthMonth,
    kPeopleBirthDayLabel,
    kPeopleBirthDay,
    kPeopleBirthYearLabel,
    kPeopleBirthYear,
    kPeopleImport,
    kPeopleNew,  // "Új ismerős": empties the fields and the list's choice
    kPeopleLeadLabel,
    kPeopleLead,  // "Emlékeztető": how early the person is reminded of
    kPeopleEmailLabel,
    kPeopleEmail,  // the person's e-mail address, optional
    kPeopleGreet,  // "Köszöntés…": a wish for the chosen person's next day
    // Enter where no button has the focus: the dialog's default button, never shown.
    kPeopleEnter = 100,
};

// The own days' rows: the month's and the day's box of row 0, 1 or 2.
inline constexpr int kPeopleOwnRowStride = kPeopleOwnLabel2 - kPeopleOwnLabel1;
inline constexpr int OwnMonthId(int row) { return kPeopleOwnMonth1 + row * kPeopleOwnRowStride; }
inline constexpr int OwnDayId(int row) { return kPeopleOwnDay1 + row * kPeopleOwnRowStride; }

}  // namespace kurdop::dialogs
