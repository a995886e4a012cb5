#include "dialogs/PeopleDialog_win.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "people/People.h"
#include "dialogs/PeopleDialog.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/CalendarFile_win.h"
#include "namedays/Register.h"
#include "base/Clock.h"
#include "base/Date.h"
#include "base/Utf16.h"
#include "dialogs/DialogFrame_win.h"
#include "namedays/BalloonTitle_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "base/win/DayTimer_win.h"
#include "base/win/System_win.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialog_win.h"


using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::namedays;
using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {


static_assert(kPeopleOk == IDOK);

constexpr UINT_PTR kDayTimer = 1;

constexpr std::string_view kPeopleDialogTitle = "Ismerőseim";

std::string DateText(int month, int day) { return MonthName(month) + " " + std::to_string(day) + "."; }

constexpr int kOwnRows = static_cast<int>(kOwnDaysMax);
static_assert(kOwnRows == 3, "the layout has three rows of own days");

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

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::wstring ListText(HWND list, LRESULT index) {
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

class PeopleDialog : public DialogFrame {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmIsmerosok";
        s.title = std::string(kPeopleDialogTitle);
        s.widthTwips = kPeopleDialogWidth;
        s.heightTwips = kPeopleDialogHeight;
        s.iconId = IDI_KURDOP;
        s.controls = PeopleDialogControls();
        s.initialFocus = kPeopleName;
        return s;
    }

    void Load() override {
        RunHandler("frmIsmerosok.Form_Load()", [&] {
            // The dialog object outlives its window: each opening starts from the stored list.
            people_ = People(store_.read());
            typedLength_ = 0;
            HWND names = Item(kPeopleName);
            std::string last;
            SendMessageW(names, CB_INITSTORAGE, Register().size(), Register().size() * 16 * sizeof(wchar_t));
            for (const RegisterEntry& e : Register()) {
                if (e.name == last) continue;  // a doubled name once
                last = std::string(e.name);
                SendMessageW(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e.name).c_str()));
            }
            SendMessageW(Item(kPeopleFormOfAddress), EM_LIMITTEXT, kFormOfAddressMax, 0);
            SendMessageW(Item(kPeopleBirthYear), EM_LIMITTEXT, 4, 0);
            FillMonths(Item(kPeopleBirthMonth));
            FillDays(Item(kPeopleBirthDay), 0, true);
            // Without a default button of its own, Enter would close the dialog as Ok does and drop
            // the person being typed. The dialog manager sends Enter only to a default button that
            // exists and is enabled; this one has no size, no tab stop and is never shown.
            CreateWindowExW(0, L"Button", L"", WS_CHILD | BS_DEFPUSHBUTTON, 0, 0, 0, 0, Handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPeopleEnter)), GetModuleHandleW(nullptr), nullptr);
            SendMessageW(Handle(), DM_SETDEFID, kPeopleEnter, 0);
            FillList();
            NameChosen(L"");
        });
    }

    // Ok, Esc and the close box: a person typed but not added is never dropped without asking.
    bool QueryUnload() override {
        // Told to close again while the question is open (another program's WM_CLOSE): the open
        // question decides, no second one is asked over it.
        if (asking_) return false;
        bool close = true;
        RunHandler("frmIsmerosok.Form_QueryUnload()", [&] {
            const auto chosen = Chosen();
            const Unsaved state = UnsavedPerson(FromFields(), chosen ? &people_.All()[*chosen] : nullptr);
            if (state == Unsaved::None) return;
            asking_ = true;
            const int answer = MessageBoxW(Handle(), Wide(CloseQuestion(state)).c_str(), Wide(kPeopleDialogTitle).c_str(),
                                           MB_YESNOCANCEL | MB_ICONQUESTION);
            asking_ = false;
            // Igen whose saving fails (a name outside the register) leaves the dialog open with its warning.
            close = answer == IDYES ? Save(state == Unsaved::Changed) : answer == IDNO;
        });
        return close;
    }

    // The list is ordered from today: it is ordered afresh when the day changes while it is open.
    bool OtherMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (dayTimer_.NewDay(Handle(), message, wParam)) {
            RunHandler("frmIsmerosok.tmrNap_Timer()", [&] { Refill(); });
        }
        return dayTimer_.IsTick(message, wParam);
    }

    // Enter in the person's fields adds the person, or saves the change of the chosen one; the
    // buttons take their own Enter, and elsewhere (the list of people) it does nothing.
    void EnterPressed() {
        HWND focus = GetFocus();
        bool field = focus && (focus == Item(kPeopleFormOfAddress) || focus == Item(kPeopleDays) || focus == Item(kPeopleName) ||
                               IsChild(Item(kPeopleName), focus) || focus == Item(kPeopleBirthMonth) ||
                               focus == Item(kPeopleBirthDay) || focus == Item(kPeopleBirthYear));
        for (int row = 0; row < kOwnRows; ++row) {
            field = field || (focus && (focus == Item(OwnMonthId(row)) || focus == Item(OwnDayId(row))));
        }
        if (field) Save(Chosen().has_value());
    }

    void Command(int id, int code, HWND) override {
        switch (id) {
            case kPeopleName:
                if (code == CBN_SELCHANGE) NameChosen(ListText(Item(kPeopleName), SendMessageW(Item(kPeopleName), CB_GETCURSEL, 0, 0)));
                if (code == CBN_EDITCHANGE) NameTyped();
                break;
            case kPeopleList:
                if (code == LBN_SELCHANGE) PersonChosen();
                break;
            case kPeopleAdd:
                if (code == BN_CLICKED) Save(false);
                break;
            case kPeopleChange:
                if (code == BN_CLICKED) Save(true);
                break;
            case kPeopleRemove:
                if (code == BN_CLICKED) Remove();
                break;
            case kPeopleCalendar:
                if (code == BN_CLICKED) Calendar();
                break;
            case kPeopleImport:
                if (code == BN_CLICKED) Import();
                break;
            case kPeopleBirthMonth:
                if (code == CBN_SELCHANGE) MonthChosen(kPeopleBirthMonth, kPeopleBirthDay, true);
                break;
            case kPeopleOk:
                if (code == BN_CLICKED && QueryUnload()) Unload();
                break;
            case kPeopleEnter:
                if (code == BN_CLICKED) EnterPressed();
                break;
            default:
                for (int row = 0; row < kOwnRows; ++row) {
                    if (id == OwnMonthId(row) && code == CBN_SELCHANGE) MonthChosen(id, OwnDayId(row), false);
                }
                break;
        }
    }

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

    void MonthChosen(int monthId, int dayId, bool birthday) {
        RunHandler("frmIsmerosok.cmbHonap_Click()", [&] { FillDays(Item(dayId), ChosenLine(Item(monthId)), birthday); });
    }

    // Sets a month and day pair of boxes (0: "—").
    void ShowDay(int monthId, int dayId, int month, int day, bool birthday) {
        const int m = month >= 1 && month <= 12 ? month : 0;
        SendMessageW(Item(monthId), CB_SETCURSEL, static_cast<WPARAM>(m), 0);
        FillDays(Item(dayId), m, birthday);
        SendMessageW(Item(dayId), CB_SETCURSEL, static_cast<WPARAM>(day >= 1 && day <= DaysIn(m, birthday) ? day : 0), 0);
    }

    // The register's list of days, or the own days with their hint: whichever the name needs.
    void ShowOwnDays(bool own) {
        if (own && !Item(kPeopleOwnDaysFrame)) {
            MakeLater();
            for (int row = 0; row < kOwnRows; ++row) {
                FillMonths(Item(OwnMonthId(row)));
                FillDays(Item(OwnDayId(row)), 0, false);
            }
        }
        ShowWindow(Item(kPeopleDays), own ? SW_HIDE : SW_SHOW);
        for (int id = kPeopleOwnDaysFrame; id <= kPeopleOwnDay3; ++id) ShowWindow(Item(id), own ? SW_SHOW : SW_HIDE);
        own_ = own;
    }

    // The days of the name, each ticked: the person keeps all of them unless the user says not.
    void NameChosen(const std::wstring& name) {
        RunHandler("frmIsmerosok.cmbNev_Click()", [&] {
            HWND days = Item(kPeopleDays);
            SendMessageW(days, LB_RESETCONTENT, 0, 0);
            days_ = DaysOfName(Narrow(name));
            for (const MonthDay& d : days_) {
                SendMessageW(days, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(DateText(d.month, d.day)).c_str()));
            }
            SendMessageW(days, LB_SETSEL, TRUE, -1);
            // Nothing to tick until a name is known; a disabled list also keeps Space off an empty one.
            EnableWindow(days, days_.empty() ? FALSE : TRUE);
            const std::string typed = Narrow(name);
            ShowOwnDays(!Blank(typed) && !InRegister(typed));
        });
    }

    // Typing completes the name from the register; deleting does not.
    void NameTyped() {
        HWND names = Item(kPeopleName);
        const std::wstring typed = WindowText(names);
        const bool grew = typed.size() > typedLength_;
        typedLength_ = typed.size();
        if (grew && !typed.empty()) {
            const auto found = SendMessageW(names, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(typed.c_str()));
            if (found >= 0) {
                const std::wstring whole = ListText(names, found);
                SetWindowTextW(names, whole.c_str());
                SendMessageW(names, CB_SETEDITSEL, 0, MAKELPARAM(typed.size(), -1));
                NameChosen(whole);
                return;
            }
        }
        NameChosen(typed);
    }

    Person FromFields() {
        Person p;
        p.name = Narrow(WindowText(Item(kPeopleName)));
        if (own_) {
            for (int row = 0; row < kOwnRows; ++row) {
                const int month = ChosenLine(Item(OwnMonthId(row)));
                const int day = ChosenLine(Item(OwnDayId(row)));
                // A row half chosen is a day the user meant: it is refused, never dropped.
                if (month != 0 || day != 0) p.days.push_back({month, day});
            }
        }
        const std::wstring year = WindowText(Item(kPeopleBirthYear));
        p.birthday = TypedBirthday(ChosenLine(Item(kPeopleBirthMonth)), ChosenLine(Item(kPeopleBirthDay)),
                                   std::u16string(year.begin(), year.end()));
        // The field's limit can cut a pasted pair in two: its lone first half is not kept.
        const std::wstring formOfAddress = WindowText(Item(kPeopleFormOfAddress));
        p.formOfAddress = ToUtf8(Utf16Prefix(std::u16string(formOfAddress.begin(), formOfAddress.end()), kFormOfAddressMax));
        for (std::size_t i = 0; i < days_.size(); ++i) {
            if (SendMessageW(Item(kPeopleDays), LB_GETSEL, i, 0) > 0) p.days.push_back(days_[i]);
        }
        return p;
    }

    // A name that is the register's but for its accents: the register's spelling is offered once
    // for what was typed. Igen puts it in the name field with its days; Nem keeps the typed name;
    // Mégse (or Esc) goes back to the fields with nothing saved. False for Mégse.
    bool OfferRegisterName() {
        const std::string typed = Narrow(WindowText(Item(kPeopleName)));
        const std::string offered = AccentedRegisterName(typed);
        if (offered.empty() || typed == declined_) return true;
        const int answer = MessageBoxW(Handle(), Wide(AccentQuestion(KeptName(typed), offered)).c_str(),
                                       Wide(kPeopleDialogTitle).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return false;
        if (answer != IDYES) {
            declined_ = typed;
            return true;
        }
        SetWindowTextW(Item(kPeopleName), Wide(offered).c_str());
        typedLength_ = WindowText(Item(kPeopleName)).size();
        NameChosen(Wide(offered));
        return true;
    }

    // True when the person is saved.
    bool Save(bool change) {
        bool saved = false;
        RunHandler(change ? "frmIsmerosok.cmdModosit_Click()" : "frmIsmerosok.cmdHozzaad_Click()", [&] {
            const auto chosen = Chosen();
            if (change && !chosen) return;
            if (!OfferRegisterName()) return;
            Person person = FromFields();
            person.name = KeptName(person.name);
            std::optional<PersonError> error;
            if (person.birthday && !GoodBirthday(*person.birthday, Now())) error = PersonError::BadBirthday;
            if (!error) error = change ? people_.Change(*chosen, std::move(person)) : people_.Add(std::move(person));
            if (error) {
                MessageBoxW(Handle(), Wide(PersonErrorText(*error)).c_str(), Wide(kPeopleDialogTitle).c_str(), MB_OK | MB_ICONWARNING);
                return;
            }
            if (!Store()) return;
            saved = true;
            ClearFields();
            SetFocus(Item(kPeopleName));
        });
        return saved;
    }

    // Ready for the next person: no name, no form of address, no days, no birthday.
    void ClearFields() {
        SendMessageW(Item(kPeopleName), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetWindowTextW(Item(kPeopleName), L"");
        typedLength_ = 0;
        declined_.clear();
        NameChosen(L"");
        SetWindowTextW(Item(kPeopleFormOfAddress), L"");
        ShowOwn({});
        ShowDay(kPeopleBirthMonth, kPeopleBirthDay, 0, 0, true);
        SetWindowTextW(Item(kPeopleBirthYear), L"");
    }

    void ShowOwn(const std::vector<MonthDay>& days) {
        if (!Item(kPeopleOwnDaysFrame)) return;  // not made yet: nothing chosen in them
        for (int row = 0; row < kOwnRows; ++row) {
            const std::size_t at = static_cast<std::size_t>(row);
            const MonthDay d = at < days.size() ? days[at] : MonthDay{0, 0};
            ShowDay(OwnMonthId(row), OwnDayId(row), d.month, d.day, false);
        }
    }

    void Remove() {
        RunHandler("frmIsmerosok.cmdTorol_Click()", [&] {
            const auto chosen = Chosen();
            if (!chosen) return;
            people_.Remove(*chosen);
            if (Store()) ClearFields();
        });
    }

    // Saves the change; the list then shows what the store holds (another copy's people too).
    // False, after one box, when the change did not reach the store.
    bool Store() {
        const PeopleSaveResult saved = store_.save(people_);
        people_ = People(saved.stored);
        FillList();
        if (!saved.allWritten || saved.full) {
            const std::string_view text = saved.allWritten ? PersonErrorText(PersonError::Full) : kSaveFailedText;
            MessageBoxW(Handle(), Wide(text).c_str(), Wide(kPeopleDialogTitle).c_str(), MB_OK | MB_ICONWARNING);
            return false;
        }
        return true;
    }

    // The person of the list's chosen line (an index into people_), or nothing.
    std::optional<std::size_t> Chosen() {
        const auto at = SendMessageW(Item(kPeopleList), LB_GETCURSEL, 0, 0);
        if (at < 0 || static_cast<std::size_t>(at) >= order_.size()) return std::nullopt;
        return order_[static_cast<std::size_t>(at)];
    }

    void PersonChosen() {
        const auto chosen = Chosen();
        if (!chosen) return;
        const Person& p = people_.All()[*chosen];
        SetWindowTextW(Item(kPeopleName), Wide(p.name).c_str());
        typedLength_ = WindowText(Item(kPeopleName)).size();
        NameChosen(Wide(p.name));
        for (std::size_t i = 0; i < days_.size(); ++i) {
            const bool kept = std::find(p.days.begin(), p.days.end(), days_[i]) != p.days.end();
            SendMessageW(Item(kPeopleDays), LB_SETSEL, kept ? TRUE : FALSE, static_cast<LPARAM>(i));
        }
        SetWindowTextW(Item(kPeopleFormOfAddress), Wide(p.formOfAddress).c_str());
        declined_.clear();
        ShowOwn(own_ ? p.days : std::vector<MonthDay>{});
        const Birthday b = p.birthday.value_or(Birthday{0, 0, 0});
        ShowDay(kPeopleBirthMonth, kPeopleBirthDay, b.month, b.day, true);
        SetWindowTextW(Item(kPeopleBirthYear), b.year > 0 ? Wide(std::to_string(b.year)).c_str() : L"");
    }

    // Soonest day first, name day or birthday: the words the user calls the person by, the name,
    // the date and which day it is.
    void FillList() {
        HWND list = Item(kPeopleList);
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        const DateTime today = Now();
        dayTimer_.Shown(Handle(), today);
        order_ = OrderByNextDay(people_.All(), today);
        SendMessageW(list, LB_INITSTORAGE, order_.size(), order_.size() * 64 * sizeof(wchar_t));
        // The months' names once, not once a line: each is a question to the system's locale.
        std::array<std::string, 12> months;
        for (int m = 1; m <= 12; ++m) months[static_cast<std::size_t>(m - 1)] = MonthName(m);
        for (const std::size_t i : order_) {
            const Person& p = people_.All()[i];
            const std::string line = PersonLine(p, NextDayOf(p, today), months);
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
        }
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }

    // The list of a new day; the chosen person stays chosen, and the fields keep what they hold.
    void Refill() {
        const auto chosen = Chosen();
        FillList();
        if (!chosen) return;
        const auto at = std::find(order_.begin(), order_.end(), *chosen);
        if (at != order_.end()) SendMessageW(Item(kPeopleList), LB_SETCURSEL, static_cast<WPARAM>(at - order_.begin()), 0);
    }

    // The people the import dialog gives are added all at once and stored once; one box then says
    // how many were added and why the others were not.
    void Import() {
        RunHandler("frmIsmerosok.cmdImport_Click()", [&] {
            const std::vector<Person> chosen = ShowImportDialog(Handle(), people_.All());
            if (chosen.empty()) return;
            const ImportCount count = AddImported(people_, chosen);
            // A failed store has told the user itself; the count would not be true then.
            if (count.added > 0 && !Store()) return;
            MessageBoxW(Handle(), Wide(ImportResultText(count)).c_str(), Wide(kPeopleDialogTitle).c_str(),
                        MB_OK | (count.added == chosen.size() ? MB_ICONINFORMATION : MB_ICONWARNING));
        });
    }

    void Calendar() {
        RunHandler("frmIsmerosok.cmdNaptar_Click()", [&] { SaveCalendarFileAs(Handle(), kPeopleDialogTitle, people_.All()); });
    }

public:
    PeopleStoreLink store_;

private:
    people::People people_;
    std::vector<std::size_t> order_;
    std::vector<MonthDay> days_;
    std::size_t typedLength_ = 0;
    bool own_ = false;       // the name is outside the register: its days are the user's own
    std::string declined_;   // the typed name whose register spelling the user declined
    bool asking_ = false;  // the question before closing is open
    DayTimer dayTimer_{kDayTimer};
};

}  // namespace

void ShowPeopleDialog(PeopleStoreLink store) {
    PeopleDialog& dialog = Single<PeopleDialog>();
    if (!dialog.IsOpen()) dialog.store_ = std::move(store);
    dialog.Open();
}

}  // namespace kurdop::dialogs
