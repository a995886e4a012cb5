#include "dialogs/SearchDialog_win.h"

#include <array>
#include <string>

#include "namedays/Register.h"
#include "dialogs/SearchDialog.h"
#include "dialogs/SearchDialogIds.h"
#include "namedays/Meanings.h"
#include "namedays/NameDays.h"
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


static_assert(kSearchOk == IDOK);

// The month names of the user's language.
std::array<std::string, 12> UserMonthNames() {
    std::array<std::string, 12> names;
    for (int i = 0; i < 12; ++i) names[static_cast<std::size_t>(i)] = MonthName(i + 1);
    return names;
}

class SearchDialog : public DialogFrame {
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
            SendMessageW(names, WM_SETREDRAW, FALSE, 0);
            for (const RegisterEntry& e : Register()) {
                SendMessageW(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e.name).c_str()));
            }
            SendMessageW(names, WM_SETREDRAW, TRUE, 0);
            HWND dates = Item(kSearchDateList);
            const DateTime today = Now();
            SendMessageW(dates, WM_SETREDRAW, FALSE, 0);
            for (const DateLine& line : DateList(today.year, UserMonthNames())) {
                const auto at = SendMessageW(dates, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line.text).c_str()));
                SendMessageW(dates, CB_SETITEMDATA, static_cast<WPARAM>(at), line.itemData);
            }
            SendMessageW(dates, WM_SETREDRAW, TRUE, 0);
            SendMessageW(dates, CB_SETCURSEL, static_cast<WPARAM>(TodaysLine(today)), 0);
            DateChosen();
            const auto count = SendMessageW(names, CB_GETCOUNT, 0, 0);
            SetWindowTextW(Item(kSearchCountLine), Wide(CountLineText(static_cast<std::size_t>(count))).c_str());
            SendMessageW(names, CB_SETCURSEL, 0, 0);
            NameChosen();
        });
    }

    void Command(int id, int code, HWND) override {
        if (id == kSearchDateList && code == CBN_SELCHANGE) DateChosen();
        if (id == kSearchNameList && code == CBN_SELCHANGE) NameChosen();
        if (id == kSearchOk && code == BN_CLICKED) Unload();
    }

    void DateChosen() {
        RunHandler("frmKeres.cmbDatum_Click()", [&] {
            FaultPoint("cmbDatum");
            HWND dates = Item(kSearchDateList);
            const auto at = SendMessageW(dates, CB_GETCURSEL, 0, 0);
            if (at < 0) return;
            const ItemDate date = SplitItemData(static_cast<std::int32_t>(SendMessageW(dates, CB_GETITEMDATA, at, 0)));
            // The year plays no part: a leap year keeps 29 February a real date.
            SetWindowTextW(Item(kSearchDateNames), Wide(NamesOfDay(DateTime{2000, date.month, date.day})).c_str());
        });
    }

    void NameChosen() {
        RunHandler("frmKeres.nev_Click", [&] {
            const auto at = SendMessageW(Item(kSearchNameList), CB_GETCURSEL, 0, 0);
            SetWindowTextW(Item(kSearchMeaning), Wide(MeaningAt(static_cast<std::int16_t>(at))).c_str());
        });
    }
};

}  // namespace

void ShowSearchDialog() { Single<SearchDialog>().Open(); }

}  // namespace kurdop::dialogs
