// The search dialog's date list, its item data, today's line and the count line.

#include <gtest/gtest.h>

#include "dialogs/SearchDialog.h"
#include "namedays/Register.h"
#include "namedays/NameDays.h"
#include "unit/dialogs/DialogTableChecks.h"

namespace kurdop {
namespace {

const std::array<std::string, 12> kHonapok{"január", "február", "március",    "április", "május",    "június",
                                            "július", "augusztus", "szeptember", "október", "november", "december"};

TEST(DatumLista, CommonAndLeapYears) {
    const auto common = DatumLista(2025, kHonapok);
    const auto leap = DatumLista(2024, kHonapok);
    ASSERT_EQ(common.size(), 365u);
    ASSERT_EQ(leap.size(), 366u);
    EXPECT_EQ(common.front(), (DatumSor{"Január 1", 101}));
    EXPECT_EQ(common.back(), (DatumSor{"December 31", 1231}));
    EXPECT_EQ(common[58], (DatumSor{"Február 28", 228}));
    EXPECT_EQ(common[59], (DatumSor{"Március 1", 301}));
    EXPECT_EQ(leap[58], (DatumSor{"Február 28", 228}));
    EXPECT_EQ(leap[59], (DatumSor{"Február 29", 229}));
    EXPECT_EQ(leap[60], (DatumSor{"Március 1", 301}));
    for (std::size_t i = 1; i < leap.size(); ++i) EXPECT_LT(leap[i - 1].adat, leap[i].adat) << i;
    EXPECT_EQ(common[119].szoveg, "Április 30");  // no 31 April
    EXPECT_EQ(common[120].szoveg, "Május 1");
}

TEST(DatumLista, ItemDataSplitsBackAndGivesTheDaysNames) {
    EXPECT_EQ(DatumAdat(101), (HonapNap{1, 1}));
    EXPECT_EQ(DatumAdat(229), (HonapNap{2, 29}));
    EXPECT_EQ(DatumAdat(1231), (HonapNap{12, 31}));
    const HonapNap may20 = DatumAdat(520);
    EXPECT_EQ(NapiNevek(DateTime{2025, may20.month, may20.day}), "Bernát, Felícia");
    EXPECT_EQ(NapiNevek(DateTime{2024, 2, 29}), "");
}

TEST(DatumLista, TodaysLine) {
    EXPECT_EQ(MaiSor(DateTime{2025, 1, 1}), 0);
    EXPECT_EQ(MaiSor(DateTime{2024, 3, 1}), 60);
    EXPECT_EQ(MaiSor(DateTime{2024, 12, 31}), 365);
    const auto leap = DatumLista(2024, kHonapok);
    EXPECT_EQ(leap[static_cast<std::size_t>(MaiSor(DateTime{2024, 2, 29}))].adat, 229);
}

// The count line the dialog opens with names as many names as the name list holds once it is
// filled (every line of the register), so only its closing mark changes.
TEST(DatumLista, CountLine) {
    const std::string filled = OsszesenSzoveg(Register().size());
    EXPECT_EQ(filled, "Összesen 449 név van az adatbázisban.");
    EXPECT_EQ(std::string(kOsszesenKezdo), filled.substr(0, filled.size() - 1) + "!");
}

TEST(KeresElrendezes, EveryControlInPlaceAndEachKeyOnce) {
    const std::vector<ControlDesc> table = keres::Vezerlok();
    ExpectSoundLayout("Keresés", table, keres::kSzelesseg, keres::kMagassag);
    // The keys the dialog's frames and button answer to, and the count line it opens with.
    std::u16string keys;
    for (const ControlDesc& d : table) {
        if (const char16_t k = AccessKey(d.caption)) keys += k;
    }
    EXPECT_EQ(keys, u"DNO");
    EXPECT_EQ(table[6].id, keres::kOsszz);
    EXPECT_EQ(table[6].caption, kOsszesenKezdo);
}

}  // namespace
}  // namespace kurdop
