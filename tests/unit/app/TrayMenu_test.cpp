/*
 * Checks the tray menu table kMenuRows against the menu a user sees. MenuRowAt maps the numbers 1
 * to 11 onto the table's rows in order and gives null for any other number. KindOf and
 * ShownCaption take a row's kind and displayed text from a leading dash in its caption. A further
 * test checks that the command rows use the picture strip one to one.
 */
#include "app/TrayEvents.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

using namespace kurdop::app;

namespace kurdop {
namespace {

// The menu as a user sees it, item by item: what each number shows, its picture and the bold one.
TEST(TrayMenuRows, EachNumberShowsItsCaptionPictureAndKind) {
    // The expected row for one menu number; picture -1 stands for a row that shows no picture.
    struct Case {
        std::int32_t number;
        MenuRowKind kind;
        std::string_view shown;
        std::int32_t picture;
        bool isDefault;
    };
    const Case cases[] = {
        {1, MenuRowKind::Heading, KURDOP_PRODUCT, -1, false},
        {2, MenuRowKind::Command, "Buborék", 0, true},
        {3, MenuRowKind::Command, "Keresés", 1, false},
        {4, MenuRowKind::Command, "Ismerőseim", 2, false},
        {5, MenuRowKind::Separator, "-", -1, false},
        {6, MenuRowKind::Command, "Statisztika", 3, false},
        {7, MenuRowKind::Command, "Névjegy", 4, false},
        {8, MenuRowKind::Command, "Köszönet", 5, false},
        {9, MenuRowKind::Command, "Beállítások", 6, false},
        {10, MenuRowKind::Separator, "-", -1, false},
        {11, MenuRowKind::Command, "Kilépés", 7, false},
    };
    // The loop below only checks the listed numbers, so the size is compared first. A row added to
    // the table without a matching case fails here instead of going unchecked.
    ASSERT_EQ(std::size(kMenuRows), std::size(cases));
    for (const Case& c : cases) {
        // Numbers are 1-based: number 1 is kMenuRows[0] and 11 is kMenuRows[10], as the next test
        // pins down.
        const MenuRow* row = MenuRowAt(c.number);
        ASSERT_NE(row, nullptr) << c.number;
        EXPECT_EQ(KindOf(*row), c.kind) << c.number;
        EXPECT_EQ(ShownCaption(*row), c.shown) << c.number;
        EXPECT_EQ(row->picture, c.picture) << c.number;
        EXPECT_EQ(row->isDefault, c.isDefault) << c.number;
    }
}

TEST(TrayMenuRows, NumbersOutsideTheTableHaveNoRow) {
    // Both neighbours of the valid range 1..11 are rejected, along with a negative and a far-off
    // number.
    for (const std::int32_t number : {-1, 0, 12, 1000}) EXPECT_EQ(MenuRowAt(number), nullptr) << number;
    EXPECT_EQ(MenuRowAt(1), &kMenuRows[0]);
    EXPECT_EQ(MenuRowAt(11), &kMenuRows[10]);
}

// Each command has a picture of its own from the strip, and none of the lines has one.
TEST(TrayMenuRows, EveryCommandHasItsOwnPictureOfTheStrip) {
    // insert(...).second is false for a picture already seen, which catches two commands sharing
    // one.
    std::set<std::int32_t> seen;
    for (const MenuRow& row : kMenuRows) {
        if (KindOf(row) != MenuRowKind::Command) {
            EXPECT_EQ(row.picture, -1) << row.caption;
            continue;
        }
        EXPECT_GE(row.picture, 0) << row.caption;
        EXPECT_LT(row.picture, kMenuPictureCount) << row.caption;
        EXPECT_TRUE(seen.insert(row.picture).second) << row.caption << " shares its picture";
    }
    // Every picture lies in 0..kMenuPictureCount-1 and none repeats, so a set of exactly
    // kMenuPictureCount members means each picture of the strip is used once.
    EXPECT_EQ(static_cast<std::int32_t>(seen.size()), kMenuPictureCount);
}

TEST(TrayMenuRows, ACaptionsDashTellsTheKind) {
    struct Case {
        std::string_view caption;
        MenuRowKind kind;
        std::string_view shown;
    };
    const Case cases[] = {
        {"-", MenuRowKind::Separator, "-"},
        {"-Fejléc", MenuRowKind::Heading, "Fejléc"},
        {"--", MenuRowKind::Heading, "-"},
        {"Parancs", MenuRowKind::Command, "Parancs"},
        {"Egy-kettő", MenuRowKind::Command, "Egy-kettő"},
        {"", MenuRowKind::Command, ""},
    };
    for (const Case& c : cases) {
        // Picture -1 and MenuAction::None are fixed, so only the caption decides kind and text. A
        // lone "-" is a separator. Any other leading dash makes a heading and is dropped ("--"
        // shows "-"). A dash inside the text, or an empty caption, leaves a command.
        const MenuRow row{c.caption, -1, false, MenuAction::None};
        EXPECT_EQ(KindOf(row), c.kind) << c.caption;
        EXPECT_EQ(ShownCaption(row), c.shown) << c.caption;
    }
}

}  // namespace
}  // namespace kurdop
