/*
 * The search dialog's Win32 side. Load fills the name list from the register and the date list
 * with this year's dates, selects today's line and the first name, and replaces the window
 * procedure of the name box (and of its dropped-down list where there is one) so that typed
 * characters go to a NameTypeAhead. Choosing a line by mouse, keyboard or type-ahead runs
 * DateChosen or NameChosen, which write the day's names, or the name's meaning and days, into the
 * labels. The type-ahead exists only once Load has run; keys before that change nothing.
 */
#include "dialogs/SearchDialog_win.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "namedays/Register.h"
#include "dialogs/SearchDialog.h"
#include "dialogs/SearchDialogIds.h"
#include "namedays/Meanings.h"
#include "namedays/NameDays.h"
#include "people/Names.h"
#include "base/Clock.h"
#include "dialogs/DialogFrame_win.h"
#include "namedays/BalloonTitle_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::namedays;

namespace kurdop::dialogs {
namespace {


// With the OK button as IDOK, a command for IDOK and a click on the button reach the same branch
// in Command.
static_assert(kSearchOk == IDOK);

// The month names of the user's language.
std::array<std::string, 12> UserMonthNames() {
    std::array<std::string, 12> names;
    // MonthName counts months from 1, so index i holds month i + 1.
    for (int i = 0; i < 12; ++i) names[static_cast<std::size_t>(i)] = MonthName(i + 1);
    return names;
}

// Declared ahead because Load installs it before its definition; kNameListProc names the window
// property that keeps the window procedure it replaced.
LRESULT CALLBACK NameListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
constexpr const wchar_t* kNameListProc = L"Kurdop.NameListProc";

class SearchDialog : public DialogFrame {
public:
    // A character typed in the name list: its type-ahead chooses the name, or says that the
    // register has none that starts so.
    void NameTyped(char16_t unit, std::uint32_t timeMs) {
        RunHandler("frmKeres.nev_KeyPress", [&] {
            if (!typeAhead_) return;
            const NameTypeAhead::Answer answer = typeAhead_->Key(unit, timeMs);
            HWND names = Item(kSearchNameList);
            switch (answer.kind) {
                case NameTypeAhead::Answer::Nothing: return;
                case NameTypeAhead::Answer::Line:
                    // The line is set only where it differs, and NameChosen runs either way, since
                    // CB_SETCURSEL sends no CBN_SELCHANGE.
                    if (SendMessageW(names, CB_GETCURSEL, 0, 0) != static_cast<LRESULT>(answer.line)) {
                        SendMessageW(names, CB_SETCURSEL, answer.line, 0);
                    }
                    NameChosen();
                    return;
                case NameTypeAhead::Answer::NoSuchName:
                    // With no line chosen, the labels hold the not-in-register text and hint
                    // instead of a meaning and days.
                    SendMessageW(names, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                    SetWindowTextW(Item(kSearchMeaning), Wide(NotInRegisterText(answer.typed)).c_str());
                    SetWindowTextW(Item(kSearchNameDays), Wide(kNotInRegisterHint).c_str());
                    return;
            }
        });
    }

private:
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmKeres";
        s.title = "Keresés";
        s.widthTwips = kSearchDialogWidth;
        s.heightTwips = kSearchDialogHeight;
        s.iconId = IDI_SEARCH_DIALOG;
        s.controls = SearchDialogControls();
        s.initialFocus = kSearchDateList;
        return s;
    }

    void Load() override {
        RunHandler("frmKeres.Form_Load", [&] {
            HWND names = Item(kSearchNameList);
            // Drawing is held off while the names go in one by one and turned back on after the
            // last.
            SendMessageW(names, WM_SETREDRAW, FALSE, 0);
            for (const RegisterEntry& e : Register()) {
                SendMessageW(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e.name).c_str()));
            }
            SendMessageW(names, WM_SETREDRAW, TRUE, 0);
            // The type-ahead's Line answers are indices in this order, the order the names were
            // added, and go straight to CB_SETCURSEL.
            std::vector<std::string_view> listed;
            for (const RegisterEntry& e : Register()) listed.push_back(e.name);
            typeAhead_.emplace(listed);
            // The keys reach the box, or, where the system gives the dropped-down list the
            // keyboard (Wine does), that list.
            COMBOBOXINFO parts{};
            parts.cbSize = sizeof parts;
            SendMessageW(names, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&parts));
            for (HWND keys : {names, parts.hwndList}) {
                // A window already holding the property is skipped, so a second Load cannot store
                // NameListProc as its own original and loop; a missing list window is skipped too.
                if (!keys || GetPropW(keys, kNameListProc)) continue;
                SetPropW(keys, kNameListProc,
                         reinterpret_cast<HANDLE>(
                             SetWindowLongPtrW(keys, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NameListProc))));
            }
            HWND dates = Item(kSearchDateList);
            const DateTime today = Now();
            SendMessageW(dates, WM_SETREDRAW, FALSE, 0);
            // Each line carries month * 100 + day as item data, and DateChosen reads the date from
            // that, not from the text.
            for (const DateLine& line : DateList(today.year, UserMonthNames())) {
                const auto at = SendMessageW(dates, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line.text).c_str()));
                SendMessageW(dates, CB_SETITEMDATA, static_cast<WPARAM>(at), line.itemData);
            }
            SendMessageW(dates, WM_SETREDRAW, TRUE, 0);
            SendMessageW(dates, CB_SETCURSEL, static_cast<WPARAM>(TodaysLine(today)), 0);
            DateChosen();
            // The count is taken from the box, so it is the number of names actually added.
            const auto count = SendMessageW(names, CB_GETCOUNT, 0, 0);
            SetWindowTextW(Item(kSearchCountLine), Wide(CountLineText(static_cast<std::size_t>(count))).c_str());
            SendMessageW(names, CB_SETCURSEL, 0, 0);
            NameChosen();
        });
    }

    void Command(int id, int code, HWND) override {
        if (id == kSearchDateList && code == CBN_SELCHANGE) DateChosen();
        if (id == kSearchNameList && code == CBN_SELCHANGE) NameChosen();
        // OK closes the dialog; nothing here is saved.
        if (id == kSearchOk && code == BN_CLICKED) Unload();
    }

    void DateChosen() {
        RunHandler("frmKeres.cmbDatum_Click()", [&] {
            FaultPoint("cmbDatum");
            HWND dates = Item(kSearchDateList);
            const auto at = SendMessageW(dates, CB_GETCURSEL, 0, 0);
            // With no line chosen (CB_ERR, below 0), the day's label keeps what it shows.
            if (at < 0) return;
            // Item data 229 splits into month 2, day 29.
            const ItemDate date = SplitItemData(static_cast<std::int32_t>(SendMessageW(dates, CB_GETITEMDATA, at, 0)));
            // The year plays no part: a leap year keeps 29 February a real date.
            SetWindowTextW(Item(kSearchDateNames), Wide(NamesOfDay(DateTime{2000, date.month, date.day})).c_str());
        });
    }

    void NameChosen() {
        RunHandler("frmKeres.nev_Click", [&] {
            const auto at = SendMessageW(Item(kSearchNameList), CB_GETCURSEL, 0, 0);
            SetWindowTextW(Item(kSearchMeaning), Wide(MeaningAt(static_cast<std::int16_t>(at))).c_str());
            // The register's days, the same in every year: 29 February has no name, and in a
            // leap year the names of 24–28 February keep their days, as the date list shows them.
            const auto entries = Register();
            // An index outside the register, such as -1 with no line chosen, leaves the days'
            // label empty.
            const std::string days = at >= 0 && static_cast<std::size_t>(at) < entries.size()
                                         ? NameDaysText(people::DaysOfName(entries[static_cast<std::size_t>(at)].name),
                                                        UserMonthNames())
                                         : std::string();
            SetWindowTextW(Item(kSearchNameDays), Wide(days).c_str());
        });
    }

    std::optional<NameTypeAhead> typeAhead_;
};

LRESULT CALLBACK NameListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    // Looked up on each message because the same procedure serves the box and its list window,
    // each with its own original.
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(list, kNameListProc));
    // The property goes with the window's last message, which still reaches the original, since it
    // was read above.
    if (message == WM_NCDESTROY) RemovePropW(list, kNameListProc);
    // The list's own type-ahead gives way to ours; the message's time tells how quickly the keys
    // followed each other, however late the program gets to them.
    if (message == WM_CHAR && ((wParam >= 0x20 && wParam != 0x7F) || wParam == '\b')) {
        Single<SearchDialog>().NameTyped(static_cast<char16_t>(wParam), static_cast<std::uint32_t>(GetMessageTime()));
        return 0;
    }
    // Without a stored procedure the message falls to the default window procedure.
    return original ? CallWindowProcW(original, list, message, wParam, lParam) : DefWindowProcW(list, message, wParam, lParam);
}

}  // namespace

// One SearchDialog serves the whole program, the same one NameListProc sends keys to.
void ShowSearchDialog() { Single<SearchDialog>().Open(); }

}  // namespace kurdop::dialogs
