// The search dialog's date list, its item data, today's line and the count line.

#include <gtest/gtest.h>

#include "dialogs/SearchDialog.h"
#include "namedays/Register.h"
#include "namedays/NameDays.h"
#include "unit/dialogs/DialogTableChecks.h"

using namespace kurdop::namedays;
using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

const std::array<std::string, 12> kMonthNames{"január", "február", "március",    "április", "május",    "június",
                                            "július", "augusztus", "szeptember", "október", "november", "december"};

TEST(DateList, CommonAndLeapYears) {
    const auto common = DateList(2025, kMonthNames);
    const auto leap = DateList(2024, kMonthNames);
    ASSERT_EQ(common.size(), 365u);
    ASSERT_EQ(leap.size(), 366u);
    EXPECT_EQ(common.front(), (DateLine{"Január 1", 101}));
    EXPECT_EQ(common.back(), (DateLine{"December 31", 1231}));
    EXPECT_EQ(common[58], (DateLine{"Február 28", 228}));
    EXPECT_EQ(common[59], (DateLine{"Március 1", 301}));
    EXPECT_EQ(leap[58], (DateLine{"Február 28", 228}));
    EXPECT_EQ(leap[59], (DateLine{"Február 29", 229}));
    EXPECT_EQ(leap[60], (DateLine{"Március 1", 301}));
    for (std::size_t i = 1; i < leap.size(); ++i) EXPECT_LT(leap[i - 1].itemData, leap[i].itemData) << i;
    EXPECT_EQ(common[119].text, "Április 30");  // no 31 April
    EXPECT_EQ(common[120].text, "Május 1");
}

TEST(DateList, ItemDataSplitsBackAndGivesTheDaysNames) {
    EXPECT_EQ(SplitItemData(101), (ItemDate{1, 1}));
    EXPECT_EQ(SplitItemData(229), (ItemDate{2, 29}));
    EXPECT_EQ(SplitItemData(1231), (ItemDate{12, 31}));
    const ItemDate may20 = SplitItemData(520);
    EXPECT_EQ(NamesOfDay(DateTime{2025, may20.month, may20.day}), "Bernát, Felícia");
    EXPECT_EQ(NamesOfDay(DateTime{2024, 2, 29}), "");
}

TEST(DateList, TodaysLine) {
    EXPECT_EQ(TodaysLine(DateTime{2025, 1, 1}), 0);
    EXPECT_EQ(TodaysLine(DateTime{2024, 3, 1}), 60);
    EXPECT_EQ(TodaysLine(DateTime{2024, 12, 31}), 365);
    const auto leap = DateList(2024, kMonthNames);
    EXPECT_EQ(leap[static_cast<std::size_t>(TodaysLine(DateTime{2024, 2, 29}))].itemData, 229);
}

// The count line the dialog opens with names as many names as the name list holds once it is
// filled (every line of the register), so only its closing mark changes.
TEST(DateList, CountLine) {
    const std::string filled = CountLineText(Register().size());
    EXPECT_EQ(filled, "Összesen 449 név van az adatbázisban.");
    EXPECT_EQ(std::string(kCountLineAtStart), filled.substr(0, filled.size() - 1) + "!");
}

TEST(SearchDialogLayout, EveryControlInPlaceAndEachKeyOnce) {
    const std::vector<ControlDesc> table = SearchDialogControls();
    ExpectSoundLayout("Keresés", table, kSearchDialogWidth, kSearchDialogHeight);
    // The keys the dialog's frames and button answer to, and the count line it opens with.
    std::u16string keys;
    for (const ControlDesc& d : table) {
        if (const char16_t k = UpperCaseAccessKey(d.caption)) keys += k;
    }
    EXPECT_EQ(keys, u"DNO");
    EXPECT_EQ(table[6].id, kSearchCountLine);
    EXPECT_EQ(table[6].caption, kCountLineAtStart);
}

}  // namespace
}  // namespace kurdop
