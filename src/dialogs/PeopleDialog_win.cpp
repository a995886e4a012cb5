#include "dialogs/PeopleDialog_win.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Date.h"
#include "base/win/DayTimer_win.h"
#include "base/win/Wide.h"
#include "diagnostics/ErrorReport_win.h"
#include "dialogs/DialogFrame_win.h"
#include "dialogs/GreetingDialog_win.h"
#include "dialogs/ImportDialog_win.h"
#include "dialogs/PeopleDialog.h"
#include "dialogs/PeopleDialogIds.h"
#include "dialogs/PersonFields.h"
#include "dialogs/PersonFields_win.h"
#include "namedays/BalloonTitle_win.h"
#include "people/CalendarFile_win.h"
#include "people/Due.h"
#include "people/People.h"
#include "res/resource.h"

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

constexpr int kOwnRows = static_cast<int>(kOwnDaysMax);

class PeopleDialog : public DialogFrame {
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmIsmerosok";
        s.title = std::string(kPeopleDialogTitle);
        s.widthTwips = kPeopleDialogWidth;
        s.heightTwips = kPeopleDialogHeight;
        s.give = kPeopleDialogGive;
        s.iconId = IDI_KURDOP;
        s.controls = PeopleDialogControls();
        s.initialFocus = kPeopleName;
        return s;
    }

    void Load() override {
        RunHandler("frmIsmerosok.Form_Load()", [&] {
            // The dialog object outlives its window: each opening starts from the stored list.
            people_ = People(store_.read());
            fields_.Prepare();
            // Without a default button of its own, Enter would close the dialog as Ok does and drop
            // the person being typed. The dialog manager sends Enter only to a default button that
            // exists and is enabled; this one has no size, no tab stop and is never shown.
            CreateWindowExW(0, L"Button", L"", WS_CHILD | BS_DEFPUSHBUTTON, 0, 0, 0, 0, Handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPeopleEnter)), GetModuleHandleW(nullptr), nullptr);
            SendMessageW(Handle(), DM_SETDEFID, kPeopleEnter, 0);
            chosen_.reset();
            FillList();
            ClearFields();
        });
    }

    // Ok, Esc and the close box: a person typed but not added is never dropped without asking.
    bool QueryUnload() override {
        // Told to close while one of the dialog's questions is open (another program's WM_CLOSE,
        // the taskbar's Close): the open question decides, no second one is asked over it.
        if (asking_ > 0) return false;
        bool close = true;
        RunHandler("frmIsmerosok.Form_QueryUnload()", [&] {
            const Unsaved state = UnsavedPerson(PersonOf(fields_.Read()), ChosenPerson());
            if (state == Unsaved::None) return;
            const int answer = Ask(CloseQuestion(state), MB_YESNOCANCEL);
            // Igen whose saving fails (a name outside the register) leaves the dialog open with its warning.
            close = answer == IDYES ? Save(WayOfSaving(PersonOf(fields_.Read()), ChosenPerson())) : answer == IDNO;
        });
        return close;
    }

    // The list is ordered from today: it is ordered afresh when the day changes while it is open.
    bool OtherMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (dayTimer_.NewDay(Handle(), message, wParam)) {
            RunHandler("frmIsmerosok.tmrNap_Timer()", [&] {
                FillList();
                KeepChoice();
            });
        }
        return dayTimer_.IsTick(message, wParam);
    }

    // Enter in the person's fields adds the person, or saves the change of the chosen one; the
    // buttons take their own Enter, and elsewhere (the list of people) it does nothing.
    void EnterPressed() {
        if (fields_.IsField(GetFocus())) Save(WayOfSaving(PersonOf(fields_.Read()), ChosenPerson()));
    }

    void Command(int id, int code, HWND) override {
        switch (id) {
            case kPeopleName:
                if (code == CBN_SELCHANGE) NameChanged(fields_.NameChosen());
                if (code == CBN_EDITCHANGE) NameChanged(fields_.NameTyped());
                if (code == CBN_SETFOCUS) fields_.SelectName();
                break;
            case kPeopleList:
                if (code == LBN_SELCHANGE) PersonChosen();
                break;
            case kPeopleNew:
                if (code == BN_CLICKED) NewPerson();
                break;
            case kPeopleAdd:
                if (code == BN_CLICKED) Save(SaveWay::Add);
                break;
            case kPeopleChange:
                if (code == BN_CLICKED) Save(SaveWay::Change);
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
            case kPeopleGreet:
                if (code == BN_CLICKED) {
                    // The person as kept: a copy, since the list may be read again meanwhile.
                    if (const Person* chosen = ChosenPerson()) ShowGreetingDialog(Handle(), Person(*chosen));
                }
                break;
            case kPeopleBirthMonth:
                if (code == CBN_SELCHANGE) MonthChosen(id);
                break;
            case kPeopleOk:
                if (code == BN_CLICKED && QueryUnload()) Unload();
                break;
            case kPeopleEnter:
                if (code == BN_CLICKED) EnterPressed();
                break;
            default:
                for (int row = 0; row < kOwnRows; ++row) {
                    if (id == OwnMonthId(row) && code == CBN_SELCHANGE) MonthChosen(id);
                }
                break;
        }
    }

    // A box of the dialog, owned by it: a question, or a warning where no other icon is given.
    int Ask(std::string_view text, UINT buttons) {
        if ((buttons & MB_ICONMASK) == 0) buttons |= (buttons & MB_TYPEMASK) == MB_OK ? MB_ICONWARNING : MB_ICONQUESTION;
        ++asking_;
        const int answer = MessageBoxW(Handle(), Wide(text).c_str(), Wide(kPeopleDialogTitle).c_str(), buttons);
        --asking_;
        return answer;
    }

    void MonthChosen(int monthId) {
        RunHandler("frmIsmerosok.cmbHonap_Click()", [&] { fields_.MonthChosen(monthId); });
    }

    // A name chosen from the register's list or typed: its days, as WithName decides.
    void NameChanged(const std::wstring& name) {
        RunHandler("frmIsmerosok.cmbNev_Click()", [&] { fields_.ShowDays(WithName(fields_.Read(), Narrow(name), ChosenPerson())); });
    }

    // A name that is the register's but for its accents: the register's spelling is offered once
    // for what was typed (AsksAccents says when). Igen puts it in the name field with its days;
    // Nem, the default, keeps the typed name; Mégse (or Esc) goes back to the fields with nothing
    // saved. False for Mégse.
    bool OfferRegisterName() {
        const Person* chosen = ChosenPerson();
        if (!AsksAccents(fields_.Read(), chosen, declined_)) return true;
        const TypedName read = ReadTypedName(fields_.Read().name);
        const int answer = Ask(AccentQuestion(read.name, read.registerName), MB_YESNOCANCEL | MB_DEFBUTTON2);
        if (answer == IDCANCEL) return false;
        if (answer != IDYES) {
            declined_ = read.name;
            return true;
        }
        fields_.Show(WithName(fields_.Read(), read.registerName, chosen));
        return true;
    }

    // True when the person is saved: added, or put in place of the chosen one.
    bool Save(SaveWay way) {
        bool saved = false;
        RunHandler(way == SaveWay::Change ? "frmIsmerosok.cmdModosit_Click()" : "frmIsmerosok.cmdHozzaad_Click()", [&] {
            const auto chosen = Chosen();
            if (way == SaveWay::AskChangeOrAdd) {
                if (!chosen) {
                    way = SaveWay::Add;
                } else {
                    const int answer = Ask(ChangeOrAddQuestion(people_.All()[*chosen], PersonOf(fields_.Read())), MB_YESNOCANCEL);
                    if (answer == IDCANCEL) return;
                    way = answer == IDYES ? SaveWay::Add : SaveWay::Change;
                }
            }
            if (way == SaveWay::Change && !chosen) {
                Ask(kNobodyChosenText, MB_OK);
                return;
            }
            if (!OfferRegisterName()) return;
            const auto error = SaveFields(people_, PersonOf(fields_.Read()),
                                          way == SaveWay::Change ? chosen : std::nullopt, Now());
            if (error) {
                Ask(PersonErrorText(*error), MB_OK);
                return;
            }
            if (!Store()) return;
            saved = true;
            ClearFields();
            SetFocus(Item(kPeopleName));
        });
        return saved;
    }

    // Ready for the next person: no name, no form of address, no days, no birthday, nobody chosen.
    void ClearFields() {
        fields_.Show(PersonFields{});
        declined_.clear();
        SendMessageW(Item(kPeopleList), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        chosen_.reset();
        ChoiceShown();
    }

    // "Új ismerős": empty fields for a new person; what they hold unsaved is asked about first.
    void NewPerson() {
        RunHandler("frmIsmerosok.cmdUj_Click()", [&] {
            const Unsaved state = UnsavedPerson(PersonOf(fields_.Read()), ChosenPerson());
            if (state != Unsaved::None) {
                const int answer = Ask(NewPersonQuestion(state), MB_YESNOCANCEL);
                if (answer == IDCANCEL) return;
                if (answer == IDYES && !Save(WayOfSaving(PersonOf(fields_.Read()), ChosenPerson()))) return;
            }
            ClearFields();
            SetFocus(Item(kPeopleName));
        });
    }

    void Remove() {
        RunHandler("frmIsmerosok.cmdTorol_Click()", [&] {
            const auto chosen = Chosen();
            if (!chosen) return;
            if (Ask(RemoveQuestion(people_.All()[*chosen]), MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
            people_.Remove(*chosen);
            if (!Store()) return;
            ClearFields();
            SetFocus(Item(kPeopleName));
        });
    }

    // Saves the change; the list then shows what the store holds (another copy's people too).
    // False, after one box, when the change did not reach the store.
    bool Store() {
        const PeopleSaveResult saved = store_.save(people_);
        people_ = People(saved.stored);
        FillList();
        if (!saved.allWritten || saved.full) {
            Ask(saved.allWritten ? PersonErrorText(PersonError::Full) : kSaveFailedText, MB_OK);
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
    const Person* ChosenPerson() {
        const auto chosen = Chosen();
        return chosen ? &people_.All()[*chosen] : nullptr;
    }

    // "Módosítás", "Törlés" and "Köszöntés…" act on the chosen person only.
    void ChoiceShown() {
        const BOOL any = Chosen().has_value() ? TRUE : FALSE;
        EnableWindow(Item(kPeopleChange), any);
        EnableWindow(Item(kPeopleRemove), any);
        EnableWindow(Item(kPeopleGreet), any);
    }

    // The list's line of a person (an index into people_), or no line.
    void ChooseLine(std::optional<std::size_t> person) {
        const auto at = person ? std::find(order_.begin(), order_.end(), *person) : order_.end();
        const WPARAM line = at != order_.end() ? static_cast<WPARAM>(at - order_.begin()) : static_cast<WPARAM>(-1);
        SendMessageW(Item(kPeopleList), LB_SETCURSEL, line, 0);
    }

    // A person chosen from the list (a click, an arrow key) fills the fields. What they hold
    // unsaved (a person typed, the change of the person chosen before) is asked about first, as
    // "Új ismerős" asks: Igen saves it, Nem drops it, Mégse goes back to the line chosen before
    // with the fields as they were. The person's own line chosen again keeps what was typed.
    void PersonChosen() {
        RunHandler("frmIsmerosok.lstIsmerosok_Click()", [&] {
            const auto now = Chosen();
            if (!now) return;
            const std::optional<std::size_t> was = chosen_ ? FindAgain(people_.All(), *chosen_) : std::nullopt;
            if (was == now) return;
            const Person wanted = people_.All()[*now];
            const Person* before = was ? &people_.All()[*was] : nullptr;
            const Unsaved state = UnsavedPerson(PersonOf(fields_.Read()), before);
            if (state != Unsaved::None) {
                // While asking, the list shows whom the fields are about: Save works on that one.
                ChooseLine(was);
                const SaveWay way = WayOfSaving(PersonOf(fields_.Read()), before);
                const int answer = Ask(ChooseOtherQuestion(state), MB_YESNOCANCEL);
                if (answer == IDCANCEL) return;
                if (answer == IDYES) {
                    if (!Save(way)) return;
                    SetFocus(Item(kPeopleList));  // where the user chose
                }
            }
            // Found again: a save reads the list anew (another copy's changes too).
            const auto at = FindAgain(people_.All(), wanted);
            ChooseLine(at);
            if (!at) {
                ClearFields();
                return;
            }
            chosen_ = people_.All()[*at];
            fields_.Show(FieldsOf(*chosen_));
            declined_.clear();
            ChoiceShown();
        });
    }

    // Soonest day first, name day or birthday: the words the user calls the person by, the name,
    // the date and which day it is. The chosen person stays chosen where it is found again.
    void FillList() {
        HWND list = Item(kPeopleList);
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        const DateTime today = Now();
        dayTimer_.Shown(Handle(), today);
        order_ = OrderByDue(people_.All(), today);
        SendMessageW(list, LB_INITSTORAGE, order_.size(), order_.size() * 64 * sizeof(wchar_t));
        // The months' names once, not once a line: each is a question to the system's locale.
        std::array<std::string, 12> months;
        for (int m = 1; m <= 12; ++m) months[static_cast<std::size_t>(m - 1)] = MonthName(m);
        for (const std::size_t i : order_) {
            const Person& p = people_.All()[i];
            const std::string line = PersonLine(p, NextDayOf(p, today), months);
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
        }
        if (chosen_) {
            if (const auto again = FindAgain(people_.All(), *chosen_)) {
                const auto at = std::find(order_.begin(), order_.end(), *again);
                SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(at - order_.begin()), 0);
                chosen_ = people_.All()[*again];
            }
        }
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
        ChoiceShown();
    }

    // After the list was read again: the person being changed was not found in it (another copy
    // changed or removed it), so the fields would be saved as nobody's change. They are emptied,
    // after asking where they hold a change.
    void KeepChoice() {
        if (!chosen_ || Chosen()) return;
        const Person was = *chosen_;
        chosen_.reset();
        if (UnsavedPerson(PersonOf(fields_.Read()), &was) == Unsaved::None || Ask(kChosenGoneQuestion, MB_YESNO) == IDYES) {
            ClearFields();
        }
    }

    // The people the import dialog gives are added all at once and stored once; one box then says
    // how many were added and why the others were not. A person being changed stays chosen.
    void Import() {
        RunHandler("frmIsmerosok.cmdImport_Click()", [&] {
            const std::vector<Person> chosen = ShowImportDialog(Handle(), people_.All());
            if (chosen.empty()) return;
            const ImportCount count = AddImported(people_, chosen);
            // A failed store has told the user itself; the count would not be true then.
            const bool stored = count.added == 0 || Store();
            if (stored) Ask(ImportResultText(count), MB_OK | (count.added == chosen.size() ? MB_ICONINFORMATION : 0));
            KeepChoice();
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
    std::optional<Person> chosen_;  // the person chosen from the list, as the list last read it
    PersonFieldsView fields_{[this] { return Handle(); }, [this] { MakeLater(); }};
    std::string declined_;   // the name whose register spelling the user declined, as it is kept
    int asking_ = 0;  // the dialog's boxes open (one may be asked from another's answer)
    DayTimer dayTimer_{kDayTimer};
};

}  // namespace

void ShowPeopleDialog(PeopleStoreLink store) {
    PeopleDialog& dialog = Single<PeopleDialog>();
    if (!dialog.IsOpen()) dialog.store_ = std::move(store);
    dialog.Open();
}

}  // namespace kurdop::dialogs
