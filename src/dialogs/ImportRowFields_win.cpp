/*
 * Keeps the dialog's fields for one import row in step with the ImportList. Fill loads the three
 * day combo boxes once and records the dialog handle that Item needs, so it must run before the
 * other calls. Show moves the fields to a chosen row and tidies the days of the row it leaves.
 * Command carries the user's edits back into the list, and Tidy puts a row's days in order before
 * it is added. The filling_ flag marks fields being set from the list, so the notifications this
 * raises are not taken back in as edits.
 */
#include "dialogs/ImportRowFields_win.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/Date.h"
#include "base/Utf16.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialogIds.h"
#include "ui/controls/ChoiceButton_win.h"

using namespace kurdop::people;
using namespace kurdop::win;
using kurdop::controls::OptionButtonWindow;

namespace kurdop::dialogs {
namespace {

// Box i here is box i for SetDayBox and Boxes; ShowDays takes each box's label to be the
// identifier just before it.
constexpr int kDayFields[] = {kImportDay1, kImportDay2, kImportDay3};
static_assert(std::size(kDayFields) == kOwnDaysMax);

std::wstring WindowText(HWND window) {
    // One more than the length, for the terminating null; the resize then keeps only the
    // characters GetWindowTextW reports as copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Takes the control with that identifier to be an OptionButtonWindow and dereferences what As
// gives.
OptionButtonWindow& Option(HWND dialog, int id) {
    return *ui::ControlWindow::As<OptionButtonWindow>(GetDlgItem(dialog, id));
}

}  // namespace

void ImportRowFields::Fill(HWND dialog, const MonthNames& months) {
    dialog_ = dialog;
    SendMessageW(Item(kImportFormOfAddress), EM_LIMITTEXT, kFormOfAddressMax, 0);
    for (const int id : kDayFields) {
        HWND days = Item(id);
        SendMessageW(days, WM_SETREDRAW, FALSE, 0);
        SendMessageW(days, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"–"));
        for (int month = 1; month <= 12; ++month) {
            // February is held at 28 and the other months are taken from 2001, which is not a leap
            // year, so each box has 365 day lines after the dash.
            const int last = month == 2 ? 28 : DaysInMonth(2001, month);
            for (int day = 1; day <= last; ++day) {
                const auto at = SendMessageW(days, CB_ADDSTRING, 0,
                                             reinterpret_cast<LPARAM>(Wide(MonthDayText(months, month, day)).c_str()));
                // The day is packed as month * 100 + day, so 14 March is 314; Command splits it
                // again with / 100 and % 100.
                SendMessageW(days, CB_SETITEMDATA, static_cast<WPARAM>(at), month * 100 + day);
            }
        }
        SendMessageW(days, WM_SETREDRAW, TRUE, 0);
    }
}

std::optional<std::size_t> ImportRowFields::Show(std::optional<std::size_t> row) {
    // shownOnce_ lets the very first call, even with no row, clear and disable the fields.
    if (row == shown_ && shownOnce_) return std::nullopt;
    // The row left: the user has done choosing its days.
    std::optional<std::size_t> left;
    // Only a real row that differs from the new one is tidied and given back.
    if (shown_ && shown_ != row) {
        list_.TidyDays(*shown_);
        left = shown_;
    }
    shown_ = row;
    shownOnce_ = true;
    filling_ = true;
    HWND formOfAddress = Item(kImportFormOfAddress);
    SetWindowTextW(formOfAddress, row ? Wide(list_.Row(*row).person.formOfAddress).c_str() : L"");
    EnableWindow(formOfAddress, row ? TRUE : FALSE);
    ShowName();
    ShowDays();
    // ShowHint only sets static text, so it runs after filling_ is cleared.
    filling_ = false;
    ShowHint();
    return left;
}

void ImportRowFields::Tidy() {
    if (!shown_) return;
    list_.TidyDays(*shown_);
    ShowDays();
}

bool ImportRowFields::Command(int id, int code) {
    // Notifications sent while the fields are being filled from the list only echo it. With no row
    // shown there is nothing to change.
    if (filling_ || !shown_) return false;
    switch (id) {
        case kImportFormOfAddress: {
            if (code != EN_CHANGE) return false;
            // The field's limit can cut a pasted pair in two: its lone first half is not kept.
            const std::wstring text = WindowText(Item(kImportFormOfAddress));
            // The UTF-16 text is cut to kFormOfAddressMax code units before it is stored as UTF-8.
            list_.SetFormOfAddress(*shown_,
                                   ToUtf8(Utf16Prefix(std::u16string(text.begin(), text.end()), kFormOfAddressMax)));
            return true;
        }
        case kImportDay1:
        case kImportDay2:
        case kImportDay3: {
            // A key or a click in one day box: that box's day, the other boxes as they stand.
            if (code != CBN_SELCHANGE || !list_.OwnDays(*shown_)) return false;
            // The box is the identifier's position in kDayFields; kImportDay2 gives 1.
            const auto box = static_cast<std::size_t>(std::find(std::begin(kDayFields), std::end(kDayFields), id) -
                                                      std::begin(kDayFields));
            const auto at = SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
            std::optional<MonthDay> day;
            // CB_GETCURSEL gives -1 when nothing is selected and 0 for the dash line; both leave
            // the day empty.
            if (at > 0) {
                const auto data = static_cast<int>(SendMessageW(Item(id), CB_GETITEMDATA, static_cast<WPARAM>(at), 0));
                day = MonthDay{data / 100, data % 100};
            }
            list_.SetDayBox(*shown_, box, day);
            return true;
        }
        case kImportRegisterSpelling:
        case kImportCardSpelling:
            // The register's spelling, or the card's kept as the user's own name with days to choose.
            if (code != BN_CLICKED || !list_.OffersRegisterSpelling(*shown_)) return false;
            // Whether the row has its own days and which hint it gets depend on this choice, so
            // both are shown again.
            list_.KeepCardSpelling(*shown_, id == kImportCardSpelling);
            ShowDays();
            ShowHint();
            return true;
        default:
            return false;
    }
}

// The row's name; for a register name the card wrote without its accents, the choice of the two
// spellings in its place.
void ImportRowFields::ShowName() {
    // The two spelling options take the name text's place only for a row that offers the
    // register's spelling.
    const bool choice = shown_ && list_.OffersRegisterSpelling(*shown_);
    HWND text = Item(kImportNameText);
    OptionButtonWindow& registerOption = Option(dialog_, kImportRegisterSpelling);
    OptionButtonWindow& cardOption = Option(dialog_, kImportCardSpelling);
    if (choice) {
        const ImportRow& row = list_.Row(*shown_);
        const bool keeps = list_.KeepsCardSpelling(*shown_);
        SetWindowTextW(registerOption.Handle(),
                       Wide(RegisterSpellingCaption(ReadTypedName(row.cardSpelling).registerName)).c_str());
        SetWindowTextW(cardOption.Handle(), Wide(CardSpellingCaption(row.cardSpelling)).c_str());
        registerOption.Core().Value(!keeps);
        cardOption.Core().Value(keeps);
    } else {
        SetWindowTextW(text, shown_ ? Wide(list_.Row(*shown_).person.name).c_str() : L"");
    }
    // The focus does not stay on a control that hides: it goes to the list.
    HWND focus = GetFocus();
    // The focus is moved before the options are hidden, while it can still be seen on one of them.
    if (!choice && (focus == registerOption.Handle() || focus == cardOption.Handle())) SetFocus(Item(kImportList));
    ShowWindow(text, choice ? SW_HIDE : SW_SHOWNA);
    ShowWindow(registerOption.Handle(), choice ? SW_SHOWNA : SW_HIDE);
    ShowWindow(cardOption.Handle(), choice ? SW_SHOWNA : SW_HIDE);
    EnableWindow(Item(kImportNameLabel), shown_ ? TRUE : FALSE);
}

void ImportRowFields::ShowHint() {
    // The spelling choice comes first, then a missing name, then whose days the row uses.
    std::string hint(kNoRowHint);
    if (shown_) {
        const ImportRow& row = list_.Row(*shown_);
        if (list_.OffersRegisterSpelling(*shown_) && !list_.KeepsCardSpelling(*shown_)) {
            hint = SpellingHint(row.cardSpelling, row.person.name);
        } else if (row.person.name.empty()) {
            hint = kNoNameHint;
        } else {
            hint = list_.OwnDays(*shown_) ? kOwnDaysHint : kRegisterDaysHint;
        }
    }
    SetWindowTextW(Item(kImportHint), Wide(hint).c_str());
}

// The boxes as the list has them: a box whose day is already shown is not set again, so that a
// box the user is choosing in is left alone.
void ImportRowFields::ShowDays() {
    const bool own = shown_ && list_.OwnDays(*shown_);
    const DayBoxes boxes = shown_ ? list_.Boxes(*shown_) : DayBoxes{};
    // Show calls this with filling_ already set, and Tidy and Command call it without; the old
    // value is put back at the end.
    const bool was = filling_;
    filling_ = true;
    for (std::size_t i = 0; i < std::size(kDayFields); ++i) {
        HWND field = Item(kDayFields[i]);
        int line = 0;
        if (boxes[i]) {
            const int data = boxes[i]->month * 100 + boxes[i]->day;
            const auto count = SendMessageW(field, CB_GETCOUNT, 0, 0);
            for (int at = 1; at < count; ++at) {
                if (SendMessageW(field, CB_GETITEMDATA, static_cast<WPARAM>(at), 0) == data) {
                    line = at;
                    break;
                }
            }
        }
        // A box already showing the right line is not set again, so a box the user is choosing in
        // is left alone.
        if (SendMessageW(field, CB_GETCURSEL, 0, 0) != line) SendMessageW(field, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
        EnableWindow(field, own ? TRUE : FALSE);
        EnableWindow(Item(kDayFields[i] - 1), own ? TRUE : FALSE);  // its label
    }
    filling_ = was;
}

}  // namespace kurdop::dialogs
