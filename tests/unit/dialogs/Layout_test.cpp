// Layout tables: twips to pixels, containers, keyboard groups and tab stops; the state
// pictures at each scale.

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/Layout.h"
#include "ui/controls/StatePictures.h"

using namespace kurdop::ui;
using namespace kurdop::controls;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

TEST(Layout, MulDivRoundsHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    } cases[] = {{975, 144, 1440, 98}, {375, 144, 1440, 38}, {975, 96, 1440, 65}, {-975, 144, 1440, -98},
                 {195, 192, 1440, 26}, {1, 1, 0, -1},         {1 << 30, 8, 1, -1}};
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

std::vector<ControlDesc> Table() {
    std::vector<ControlDesc> t;
    ControlDesc frame;
    frame.kind = ControlKind::Frame;
    frame.rect = {120, 0, 3135, 1215};
    t.push_back(frame);                                                               // 0
    t.push_back(CheckButtonDesc(10, "chk", "&A", {120, 240, 2895, 195}, 0));          // 1
    t.push_back(OptionButtonDesc(11, "o1", "&B", {120, 600, 2895, 195}, 0));          // 2
    t.push_back(OptionButtonDesc(12, "o2", "&C", {120, 840, 2895, 195}, 0));          // 3
    t[3].flags |= kChecked;
    t.push_back(OptionButtonDesc(13, "o3", "&D", {0, 1300, 1000, 195}, -1));          // 4: another container
    t.push_back(FlatButtonDesc(1, "cmdOk", "&Ok", {2280, 1320, 975, 375}));           // 5
    return t;
}

TEST(Layout, PixelRectsAddTheContainerAndScale) {
    const auto t = Table();
    EXPECT_EQ(PixelRect(t, 1, 96), (Rect{16, 16, 16 + 193, 16 + 13}));
    EXPECT_EQ(PixelRect(t, 5, 96), (Rect{152, 88, 217, 113}));
    EXPECT_EQ(PixelRect(t, 5, 144), (Rect{228, 132, 228 + 98, 132 + 38}));
    EXPECT_EQ(ClientSize(3135, 3510, 96), (Point{209, 234}));
}

TEST(Layout, OptionButtonsOfOneContainerFormOneGroupWithOneTabStop) {
    const auto t = Table();
    const std::vector<bool> starts{true, true, true, false, true, true};
    const std::vector<bool> stops{false, true, false, true, true, true};
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(StartsGroup(t, i), starts[i]) << i;
        EXPECT_EQ(TabStop(t, i), stops[i]) << i;
    }
}

TEST(Layout, DefaultsOfNewControls) {
    const ControlDesc b = FlatButtonDesc(1, "cmdOk", "&Ok", {});
    EXPECT_EQ(b.hover, b.fore) << "ForeHover reads as the ForeColor";
    const ControlDesc o = OptionButtonDesc(2, "opt", "x", {}, -1);
    EXPECT_FALSE(o.Has(kNoUncheckDisabled));
    EXPECT_EQ(o.hover, 0u);
    EXPECT_EQ(o.back, 0x8000000Fu);
    const ControlDesc l = LinkLabelDesc(3, "lnk", "x", {});
    EXPECT_EQ(l.fore, 0x80000012u);
    EXPECT_FALSE(l.Has(kAutoSize));
}

TEST(StatePictures, SizeFollowsTheScreen) {
    EXPECT_EQ(StatePictureSize(96), 13);
    EXPECT_EQ(StatePictureSize(144), 20);
    EXPECT_EQ(StatePictureSize(192), 26);
}

TEST(StatePictures, CheckBoxLooks) {
    for (const int dpi : {96, 144, 192}) {
        const int s = StatePictureSize(dpi);
        PixelCanvas idle(s, s);
        PaintCheckPicture(idle, s, 0, PictureLook::Idle);
        EXPECT_EQ(idle.At(0, s / 2), kPictureBorder) << dpi;
        EXPECT_EQ(idle.At(s - 1, s - 1), kPictureBorder) << dpi;
        EXPECT_GT(Red(idle.At(s / 2, s / 2)), 230) << "a near-white face";

        PixelCanvas ticked(s, s);
        PaintCheckPicture(ticked, s, 1, PictureLook::Idle);
        // The tick's corner stands left of the middle, a little below it.
        const Colour tick = ticked.At(static_cast<int>(5.5 * s / 13), static_cast<int>(8.4 * s / 13));
        EXPECT_GT(Green(tick), Red(tick) + 60) << dpi << ": green tick";

        PixelCanvas over(s, s);
        PaintCheckPicture(over, s, 0, PictureLook::MouseOver);
        const Colour ring = over.At(s / 2, s == 13 ? 1 : 2);
        EXPECT_GT(Red(ring), Blue(ring) + 60) << dpi << ": warm ring";

        PixelCanvas disabled(s, s);
        PaintCheckPicture(disabled, s, 1, PictureLook::Disabled);
        EXPECT_EQ(disabled.At(0, s / 2), kPictureDisabledBorder) << dpi;
        const Colour mark = disabled.At(static_cast<int>(5.5 * s / 13), static_cast<int>(8.4 * s / 13));
        EXPECT_LT(std::abs(Red(mark) - Green(mark)), 20) << dpi << ": grey mark";
    }
}

TEST(StatePictures, OptionButtonLooks) {
    const Colour back = Rgb(184, 198, 212);
    for (const int dpi : {96, 144, 192}) {
        const int s = StatePictureSize(dpi);
        PixelCanvas checked(s, s);
        PaintOptionPicture(checked, s, true, PictureLook::Idle, back);
        EXPECT_EQ(checked.At(0, 0), back) << dpi << ": round, the back shows in the corners";
        const Colour dot = checked.At(s / 2, s / 2);
        EXPECT_GT(Green(dot), Red(dot) + 60) << dpi;
        PixelCanvas empty(s, s);
        PaintOptionPicture(empty, s, false, PictureLook::Pushed, back);
        const Colour face = empty.At(s / 2, s / 2);
        EXPECT_LT(Red(face), 225) << dpi << ": the pushed face is darker";
        EXPECT_LT(std::abs(Red(face) - Green(face)), 12) << dpi << ": and grey";
    }
}

}  // namespace
}  // namespace kurdop
