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

// The frame's identifier (20) is no index of the table: a frame looked up by place would leave
// its controls at the window's corner.
constexpr int kFrameId = 20;

std::vector<ControlDesc> Table() {
    std::vector<ControlDesc> t;
    ControlDesc frame;
    frame.kind = ControlKind::Frame;
    frame.id = kFrameId;
    frame.rect = {120, 0, 3135, 1215};
    t.push_back(frame);                                                                   // 0
    t.push_back(CheckButtonDesc(10, "chk", "&A", {120, 240, 2895, 195}, kFrameId));         // 1
    t.push_back(OptionButtonDesc(11, "o1", "&B", {120, 600, 2895, 195}, kFrameId));         // 2
    ControlDesc checked = OptionButtonDesc(12, "o2", "&C", {120, 840, 2895, 195}, kFrameId);  // 3
    checked.flags = kChecked;
    t.push_back(checked);
    t.push_back(OptionButtonDesc(13, "o3", "&D", {0, 1300, 1000, 195}, kNoFrame));        // 4: another container
    t.push_back(FlatButtonDesc(1, "cmdOk", "&Ok", {2280, 1320, 975, 375}));               // 5
    return t;
}

TEST(Layout, PixelRectsAddTheContainerAndScale) {
    const auto t = Table();
    EXPECT_EQ(PixelRect(t, 1, 96), (Rect{16, 16, 16 + 193, 16 + 13}));
    EXPECT_EQ(PixelRect(t, 5, 96), (Rect{152, 88, 217, 113}));
    EXPECT_EQ(PixelRect(t, 5, 144), (Rect{228, 132, 228 + 98, 132 + 38}));
    EXPECT_EQ(ClientSize(3135, 3510, 96), (Point{209, 234}));
}

// The frame is found by its identifier wherever it stands in the table, through a frame in a
// frame; a container that names no control (or only itself) is the window.
TEST(Layout, AControlFindsItsFrameByIdentifier) {
    auto control = [](int id, int container, TwipsRect r) {
        return Desc(ControlKind::Label, id, "", "", r, container);
    };
    const std::vector<ControlDesc> t{
        control(31, 30, {15, 30, 150, 150}),       // 0: in the inner frame, which comes later
        control(1, kNoFrame, {1440, 0, 150, 150}),  // 1: in the window
        Desc(ControlKind::Frame, 40, "outer", "", {1440, 1440, 3000, 3000}),  // 2
        control(32, 99, {15, 30, 150, 150}),       // 3: 99 names no control
        control(33, 33, {15, 30, 150, 150}),       // 4: names itself
        Desc(ControlKind::Frame, 30, "inner", "", {150, 300, 1500, 1500}, 40),  // 5: in the outer frame
    };
    EXPECT_EQ(PixelRect(t, 0, 96), (Rect{96 + 10 + 1, 96 + 20 + 2, 96 + 10 + 1 + 10, 96 + 20 + 2 + 10}));
    EXPECT_EQ(PixelRect(t, 5, 96), (Rect{96 + 10, 96 + 20, 96 + 10 + 100, 96 + 20 + 100}));
    EXPECT_EQ(PixelRect(t, 1, 96), (Rect{96, 0, 106, 10}));
    EXPECT_EQ(PixelRect(t, 3, 96), (Rect{1, 2, 11, 12}));
    const Rect self = PixelRect(t, 4, 96);
    EXPECT_EQ(self.Width(), 10) << "a loop ends, the size stays";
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
    const ControlDesc o = OptionButtonDesc(2, "opt", "x", {}, kNoFrame);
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
