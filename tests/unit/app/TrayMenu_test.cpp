#include "app/TrayMenu.h"

#include <gtest/gtest.h>

using namespace kurdop::app;

namespace kurdop {
namespace {

TrayMenuItem Item(std::string caption, std::int32_t icon, bool isDefault = false) {
    return {std::move(caption), icon, isDefault};
}

class TrayMenu : public testing::Test {
protected:
    void SetUp() override {
        menu.SetImageCount(7);
        menu.SetTitles(true);
        const TrayMenuItem items[] = {
            Item("-Kurdop 3.6 R7K SE", -1), Item("Buborék", 0, true), Item("Keresés", 1),
            Item("-", -1),                 Item("Statisztika", 2),   Item("Névjegy", 3),
            Item("Köszönet", 4),           Item("Beállítások", 5),   Item("-", -1),
            Item("Kilépés", 6),
        };
        for (const TrayMenuItem& item : items) numbers.push_back(menu.Add(item));
    }
    TrayMenuModel menu;
    std::vector<std::int32_t> numbers;
};

TEST_F(TrayMenu, NumbersFollowTheOrderOfAdding) {
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(menu.Count(), 10);
    EXPECT_EQ(menu.Item(10).caption, "Kilépés");
    EXPECT_EQ(menu.Kind(1), MenuItemKind::Title);
    EXPECT_EQ(menu.Shown(1), "Kurdop 3.6 R7K SE");
    EXPECT_EQ(menu.Kind(4), MenuItemKind::Separator);
    EXPECT_EQ(menu.Kind(9), MenuItemKind::Separator);
    EXPECT_EQ(menu.Kind(2), MenuItemKind::Command);
    for (std::int32_t n = 1; n <= 10; ++n) EXPECT_EQ(menu.Item(n).isDefault, n == 2) << n;
}

TEST_F(TrayMenu, WithoutTitlesADashedCaptionIsASeparator) {
    menu.SetTitles(false);
    EXPECT_EQ(menu.Kind(1), MenuItemKind::Separator);
}

TEST_F(TrayMenu, RefusedItemsGetZeroAndNoDefaultMark) {
    EXPECT_EQ(menu.Add(Item("Kép nélkül", 7, true)), 0);  // the image list has 0 to 6
    EXPECT_EQ(menu.Add(Item("Rossz", -2, true)), 0);
    EXPECT_EQ(menu.Count(), 10);
    EXPECT_TRUE(menu.Item(2).isDefault);
    EXPECT_EQ(menu.Add(Item("Új", -1)), 11);
}

TEST_F(TrayMenu, ValidIndex) {
    EXPECT_FALSE(ValidIndex(menu, 0));
    EXPECT_TRUE(ValidIndex(menu, 1));
    EXPECT_TRUE(ValidIndex(menu, 10));
    EXPECT_FALSE(ValidIndex(menu, 11));
    EXPECT_FALSE(ValidIndex(menu, -1));
}

TEST_F(TrayMenu, ANewDefaultClearsTheOldMark) {
    EXPECT_EQ(menu.Add(Item("Új", 1, true)), 11);
    for (std::int32_t n = 1; n <= 11; ++n) EXPECT_EQ(menu.Item(n).isDefault, n == 11) << n;
}

}  // namespace
}  // namespace kurdop
