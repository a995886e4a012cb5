#include "app/TrayMenu.h"

#include <gtest/gtest.h>

using namespace kurdop::app;

namespace kurdop {
namespace {

TrayMenuItem Item(std::string caption, std::string key, std::int32_t icon, bool isDefault = false) {
    TrayMenuItem item;
    item.caption = std::move(caption);
    item.key = std::move(key);
    item.iconIndex = icon;
    item.isDefault = isDefault;
    return item;
}

class TrayMenu : public testing::Test {
protected:
    void SetUp() override {
        menu.SetImageCount(7);
        menu.SetTitles(true);
        const TrayMenuItem items[] = {
            Item("-Kurdop 3.6 R7K SE", "", -1), Item("Buborék", "bubi", 0, true), Item("Keresés", "keres", 1),
            Item("-", "", -1),                 Item("Statisztika", "stat", 2),   Item("Névjegy", "nevjegy", 3),
            Item("Köszönet", "koszi", 4),      Item("Beállítások", "beall", 5), Item("-", "", -1),
            Item("Kilépés", "kilep", 6),
        };
        for (const TrayMenuItem& item : items) numbers.push_back(menu.Add(item));
    }
    TrayMenuModel menu;
    std::vector<std::int32_t> numbers;
};

TEST_F(TrayMenu, NumbersFollowTheOrderOfAdding) {
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(menu.Count(), 10);
    EXPECT_EQ(menu.Item(10).key, "kilep");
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
    TrayMenuItem child = Item("Al", "al", 0, true);
    child.parentIndex = 2;
    EXPECT_EQ(menu.Add(child), 0);
    EXPECT_EQ(menu.Add(Item("Kép nélkül", "x", 7, true)), 0);  // the image list has 0 to 6
    EXPECT_EQ(menu.Add(Item("Rossz", "y", -2, true)), 0);
    EXPECT_EQ(menu.Count(), 10);
    EXPECT_TRUE(menu.Item(2).isDefault);
    EXPECT_EQ(menu.Add(Item("Új", "uj", -1)), 11);
}

TEST_F(TrayMenu, ValidIndexAndKeys) {
    EXPECT_FALSE(ValidIndex(menu, 0));
    EXPECT_TRUE(ValidIndex(menu, 1));
    EXPECT_TRUE(ValidIndex(menu, 10));
    EXPECT_FALSE(ValidIndex(menu, 11));
    EXPECT_FALSE(ValidIndex(menu, -1));

    struct Case { MenuKey key; std::optional<std::int32_t> index; };
    const Case cases[] = {
        {std::int32_t{3}, 3},   {std::string("3"), 3},      {std::string(" 7 "), 7}, {std::string("stat"), 5},
        {std::string("kilep"), 10}, {std::string("nincs"), std::nullopt}, {std::string(""), 1},  // the heading has an empty key
        {std::int32_t{0}, std::nullopt}, {std::string("11"), std::nullopt}, {std::string("Stat"), std::nullopt},
        {std::string("3x"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidIndexVar(menu, c.key), c.index)
            << (std::holds_alternative<std::string>(c.key) ? std::get<std::string>(c.key) : std::to_string(std::get<std::int32_t>(c.key)));
    }
}

TEST_F(TrayMenu, MarksAndRemoval) {
    menu.SetDefault(5, true);
    EXPECT_FALSE(menu.Item(2).isDefault);
    EXPECT_TRUE(menu.Item(5).isDefault);
    menu.Item(3).checked = true;
    menu.Item(6).enabled = false;
    menu.Remove(4);
    EXPECT_EQ(menu.Count(), 9);
    EXPECT_EQ(menu.Item(4).key, "stat");
    EXPECT_EQ(ValidIndexVar(menu, std::string("kilep")), 9);
    menu.Remove(42);
    EXPECT_EQ(menu.Count(), 9);
}

}  // namespace
}  // namespace kurdop
