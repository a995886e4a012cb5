#include "dialogs/PersonFields_win.h"

#include <string>

#include "base/Date.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"
#include "namedays/BalloonTitle_win.h"
#include "namedays/Register.h"

using namespace kurdop::win;
using namespace kurdop::namedays;
using namespace kurdop::people;

namespace kurdop::dialogs {
namespace {

constexpr int kOwnRows = static_cast<int>(kOwnDaysMax);
static_assert(kOwnRows == 3, "the layout has three rows of own days");

// The months' and days' boxes of the fields: the birthday's and each own day's row.
struct DayBoxes {
    int month;
    int day;
    bool birthday;
};
constexpr DayBoxes kBirthdayBoxes{kPeopleBirthMonth, kPeopleBirthDay, true};
constexpr DayBoxes OwnBoxes(int row) { return {OwnMonthId(row), OwnDayId(row), false}; }

std::string DateText(int month, int day) { return MonthName(month) + " " + std::to_string(day) + "."; }

// The days a month can have (all 31 while no month is chosen): 29 February only for a birthday,
// as in a leap year; a name day is never on it, as in a common year.
int DaysIn(int month, bool birthday) {
    if (month < 1 || month > 12) return 31;
    return DaysInMonth(birthday ? 2000 : 2001, month);
}

// The chosen line of a month or day box: 0 for "—", else the month or the day.
int ChosenLine(HWND box) {
    const auto at = SendMessageW(box, CB_GETCURSEL, 0, 0);
    return at > 0 ? static_cast<int>(at) : 0;
}

std::wstring ComboLine(HWND box, LRESULT index) {
    const auto length = SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::u16string Utf16Of(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }
std::wstring WideOf(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

void FillMonths(HWND box) {
    SendMessageW(box, CB_RESETCONTENT, 0, 0);
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"\u2014"));
    for (int month = 1; month <= 12; ++month) {
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(MonthName(month)).c_str()));
    }
    SendMessageW(box, CB_SETCURSEL, 0, 0);
}

// The days of the month ("—" and 1. to its last); the chosen day stays where the month has it.
void FillDays(HWND box, int month, bool birthday) {
    const int was = ChosenLine(box);
    const int last = DaysIn(month, birthday);
    SendMessageW(box, CB_RESETCONTENT, 0, 0);
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"\u2014"));
    for (int day = 1; day <= last; ++day) {
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(std::to_string(day) + ".").c_str()));
    }
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(was <= last ? was : 0), 0);
}

// The days list ticks and unticks a day at each Space key-down, and a held key repeats its
// key-down: the day would end ticked or not by how long the key happened to be held. Only the
// key's first key-down reaches the list.
constexpr const wchar_t* kDaysProc = L"Kurdop.DaysProc";
LRESULT CALLBACK DaysProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(list, kDaysProc));
    if (message == WM_NCDESTROY) RemovePropW(list, kDaysProc);
    if (message == WM_KEYDOWN && wParam == VK_SPACE && (lParam & (1L << 30))) return 0;
    return original ? CallWindowProcW(original, list, message, wParam, lParam) : DefWindowProcW(list, message, wParam, lParam);
}

}  // namespace

PersonFieldsView::PersonFieldsView(std::function<HWND()> dialog, std::function<void()> makeOwnRows)
    : dialog_(std::move(dialog)), makeOwnRows_(std::move(makeOwnRows)) {}

HWND PersonFieldsView::Item(int id) const { return GetDlgItem(dialog_(), id); }

void PersonFieldsView::Prepare() {
    listedName_.clear();
    listed_.clear();
    own_ = false;
    typedLength_ = 0;
    HWND names = Item(kPeopleName);
    std::string last;
    SendMessageW(names, CB_INITSTORAGE, Register().size(), Register().size() * 16 * sizeof(wchar_t));
    for (const RegisterEntry& e : Register()) {
        if (e.name == last) continue;  // a doubled name once
        last = std::string(e.name);
        SendMessageW(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e.name).c_str()));
    }
    HWND days = Item(kPeopleDays);
    if (!GetPropW(days, kDaysProc)) {
        SetPropW(days, kDaysProc,
                 reinterpret_cast<HANDLE>(SetWindowLongPtrW(days, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DaysProc))));
    }
    SendMessageW(Item(kPeopleFormOfAddress), EM_LIMITTEXT, kFormOfAddressMax, 0);
    SendMessageW(Item(kPeopleBirthYear), EM_LIMITTEXT, 4, 0);
    SendMessageW(Item(kPeopleEmail), EM_LIMITTEXT, kEmailMax, 0);
    FillMonths(Item(kPeopleBirthMonth));
    FillDays(Item(kPeopleBirthDay), 0, true);
    HWND lead = Item(kPeopleLead);
    SendMessageW(lead, CB_RESETCONTENT, 0, 0);
    for (const LeadText& t : kLeadTexts) SendMessageW(lead, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(t.choice).c_str()));
    ShowLead(kDefaultLead);
}

void PersonFieldsView::ShowLead(Lead lead) const {
    for (std::size_t i = 0; i < std::size(kLeadTexts); ++i) {
        if (kLeadTexts[i].lead == lead) SendMessageW(Item(kPeopleLead), CB_SETCURSEL, i, 0);
    }
}

PersonFields PersonFieldsView::Read() const {
    PersonFields f;
    f.name = Narrow(WindowText(Item(kPeopleName)));
    f.formOfAddress = Utf16Of(WindowText(Item(kPeopleFormOfAddress)));
    f.listedName = listedName_;
    f.listed = listed_;
    for (std::size_t i = 0; i < listed_.size(); ++i) f.ticked.push_back(SendMessageW(Item(kPeopleDays), LB_GETSEL, i, 0) > 0);
    f.own = own_;
    auto chosen = [&](const DayBoxes& b) { return ChosenDay{ChosenLine(Item(b.month)), ChosenLine(Item(b.day))}; };
    if (Item(kPeopleOwnDaysFrame)) {  // made: something may be chosen in them
        for (int row = 0; row < kOwnRows; ++row) f.ownDays[static_cast<std::size_t>(row)] = chosen(OwnBoxes(row));
    }
    f.birthday = chosen(kBirthdayBoxes);
    f.birthYear = Utf16Of(WindowText(Item(kPeopleBirthYear)));
    const auto lead = SendMessageW(Item(kPeopleLead), CB_GETCURSEL, 0, 0);
    f.lead = lead >= 0 && static_cast<std::size_t>(lead) < std::size(kLeadTexts) ? kLeadTexts[lead].lead : kDefaultLead;
    f.email = Utf16Of(WindowText(Item(kPeopleEmail)));
    return f;
}

std::wstring PersonFieldsView::NameTyped() {
    HWND names = Item(kPeopleName);
    const std::wstring typed = WindowText(names);
    const bool grew = typed.size() > typedLength_;
    typedLength_ = typed.size();
    if (!grew || typed.empty()) return typed;
    const auto found = SendMessageW(names, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(typed.c_str()));
    if (found < 0) return typed;
    const std::wstring whole = ComboLine(names, found);
    SetWindowTextW(names, whole.c_str());
    SendMessageW(names, CB_SETEDITSEL, 0, MAKELPARAM(typed.size(), -1));
    return whole;
}

std::wstring PersonFieldsView::NameChosen() const {
    HWND names = Item(kPeopleName);
    return ComboLine(names, SendMessageW(names, CB_GETCURSEL, 0, 0));
}

void PersonFieldsView::SelectName() const {
    // A click puts the caret where it points, as in any field.
    if (GetKeyState(VK_LBUTTON) < 0) return;
    SendMessageW(Item(kPeopleName), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void PersonFieldsView::ShowDays(const PersonFields& f) {
    HWND days = Item(kPeopleDays);
    SendMessageW(days, LB_RESETCONTENT, 0, 0);
    for (std::size_t i = 0; i < f.listed.size(); ++i) {
        const MonthDay& d = f.listed[i];
        SendMessageW(days, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(DateText(d.month, d.day)).c_str()));
        const bool ticked = i < f.ticked.size() && f.ticked[i];
        SendMessageW(days, LB_SETSEL, ticked ? TRUE : FALSE, static_cast<LPARAM>(i));
    }
    // Ticking a line moves the list's caret to it: Space starts from the first day again.
    if (!f.listed.empty()) SendMessageW(days, LB_SETCARETINDEX, 0, FALSE);
    // Nothing to tick until a name is known; a disabled list also keeps Space off an empty one.
    EnableWindow(days, f.listed.empty() ? FALSE : TRUE);
    listedName_ = f.listedName;
    listed_ = f.listed;
    if (f.own && !Item(kPeopleOwnDaysFrame)) {
        makeOwnRows_();
        for (int row = 0; row < kOwnRows; ++row) {
            FillMonths(Item(OwnMonthId(row)));
            FillDays(Item(OwnDayId(row)), 0, false);
        }
    }
    ShowWindow(days, f.own ? SW_HIDE : SW_SHOW);
    for (int id = kPeopleOwnDaysFrame; id <= kPeopleOwnDay3; ++id) ShowWindow(Item(id), f.own ? SW_SHOW : SW_HIDE);
    own_ = f.own;
}

void PersonFieldsView::Show(const PersonFields& f) {
    // The name's line in the register's list is left unchosen: the text says the name.
    SendMessageW(Item(kPeopleName), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowTextW(Item(kPeopleName), Wide(f.name).c_str());
    typedLength_ = WindowText(Item(kPeopleName)).size();
    ShowDays(f);
    SetWindowTextW(Item(kPeopleFormOfAddress), WideOf(f.formOfAddress).c_str());
    auto show = [&](const DayBoxes& b, ChosenDay d) {
        const int m = d.month >= 1 && d.month <= 12 ? d.month : 0;
        SendMessageW(Item(b.month), CB_SETCURSEL, static_cast<WPARAM>(m), 0);
        FillDays(Item(b.day), m, b.birthday);
        SendMessageW(Item(b.day), CB_SETCURSEL, static_cast<WPARAM>(d.day >= 1 && d.day <= DaysIn(m, b.birthday) ? d.day : 0), 0);
    };
    if (Item(kPeopleOwnDaysFrame)) {  // not made yet: nothing to choose in them
        for (int row = 0; row < kOwnRows; ++row) show(OwnBoxes(row), f.ownDays[static_cast<std::size_t>(row)]);
    }
    show(kBirthdayBoxes, f.birthday);
    SetWindowTextW(Item(kPeopleBirthYear), WideOf(f.birthYear).c_str());
    ShowLead(f.lead);
    SetWindowTextW(Item(kPeopleEmail), WideOf(f.email).c_str());
}

void PersonFieldsView::MonthChosen(int monthId) {
    const bool birthday = monthId == kPeopleBirthMonth;
    // A row's day box follows its month box in the identifiers, one label between them.
    const int dayId = birthday ? kPeopleBirthDay : monthId + (kPeopleOwnDay1 - kPeopleOwnMonth1);
    FillDays(Item(dayId), ChosenLine(Item(monthId)), birthday);
}

bool PersonFieldsView::IsField(HWND window) const {
    if (!window) return false;
    for (const int id : {kPeopleName, kPeopleFormOfAddress, kPeopleDays, kPeopleBirthMonth, kPeopleBirthDay, kPeopleBirthYear,
                         kPeopleLead, kPeopleEmail}) {
        if (window == Item(id)) return true;
    }
    // The name's box types in an edit window of its own.
    if (IsChild(Item(kPeopleName), window)) return true;
    for (int row = 0; row < kOwnRows; ++row) {
        if (window == Item(OwnMonthId(row)) || window == Item(OwnDayId(row))) return true;
    }
    return false;
}

}  // namespace kurdop::dialogs
