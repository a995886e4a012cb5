#include "dialogs/PeopleDialog_win.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "people/People.h"
#include "dialogs/PeopleDialog.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/CalendarFile_win.h"
#include "namedays/Register.h"
#include "base/Clock.h"
#include "base/Utf16.h"
#include "dialogs/DialogFrame_win.h"
#include "namedays/BalloonTitle_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "base/win/DayTimer_win.h"
#include "base/win/System_win.h"
#include "base/win/Wide.h"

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
            for (const RegisterEntry& e : Register()) {
                if (e.name == last) continue;  // a doubled name once
                last = std::string(e.name);
                SendMessageW(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e.name).c_str()));
            }
            SendMessageW(Item(kPeopleFormOfAddress), EM_LIMITTEXT, kFormOfAddressMax, 0);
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
        const bool field = focus && (focus == Item(kPeopleFormOfAddress) || focus == Item(kPeopleDays) || focus == Item(kPeopleName) ||
                                     IsChild(Item(kPeopleName), focus));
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
            case kPeopleOk:
                if (code == BN_CLICKED && QueryUnload()) Unload();
                break;
            case kPeopleEnter:
                if (code == BN_CLICKED) EnterPressed();
                break;
            default:
                break;
        }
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
        // The field's limit can cut a pasted pair in two: its lone first half is not kept.
        const std::wstring formOfAddress = WindowText(Item(kPeopleFormOfAddress));
        p.formOfAddress = ToUtf8(Utf16Prefix(std::u16string(formOfAddress.begin(), formOfAddress.end()), kFormOfAddressMax));
        for (std::size_t i = 0; i < days_.size(); ++i) {
            if (SendMessageW(Item(kPeopleDays), LB_GETSEL, i, 0) > 0) p.days.push_back(days_[i]);
        }
        return p;
    }

    // True when the person is saved.
    bool Save(bool change) {
        bool saved = false;
        RunHandler(change ? "frmIsmerosok.cmdModosit_Click()" : "frmIsmerosok.cmdHozzaad_Click()", [&] {
            std::optional<PersonError> error;
            if (change) {
                const auto chosen = Chosen();
                if (!chosen) return;
                error = people_.Change(*chosen, FromFields());
            } else {
                error = people_.Add(FromFields());
            }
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

    // Ready for the next person: no name, no form of address, no days.
    void ClearFields() {
        SendMessageW(Item(kPeopleName), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetWindowTextW(Item(kPeopleName), L"");
        typedLength_ = 0;
        NameChosen(L"");
        SetWindowTextW(Item(kPeopleFormOfAddress), L"");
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
    }

    // Soonest name day first: the words the user calls the person by, the name, the date.
    void FillList() {
        HWND list = Item(kPeopleList);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        const DateTime today = Now();
        dayTimer_.Shown(Handle(), today);
        order_ = OrderByNextDay(people_.All(), today);
        for (const std::size_t i : order_) {
            const Person& p = people_.All()[i];
            std::string line = p.formOfAddress + " (" + p.name + ")";
            if (const auto next = NextNameDay(p, today)) line += " – " + DateText(next->month, next->day);
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
        }
    }

    // The list of a new day; the chosen person stays chosen, and the fields keep what they hold.
    void Refill() {
        const auto chosen = Chosen();
        FillList();
        if (!chosen) return;
        const auto at = std::find(order_.begin(), order_.end(), *chosen);
        if (at != order_.end()) SendMessageW(Item(kPeopleList), LB_SETCURSEL, static_cast<WPARAM>(at - order_.begin()), 0);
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
