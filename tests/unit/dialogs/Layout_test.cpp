// Layout tables: twips to pixels, containers, keyboard groups and tab stops; the state
// pictures at each scale.

#include <gtest/gtest.h>

#include <optional>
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

// A frame with a list in it, a button under the frame, a label on the right: the line across
// (y 1000) runs through the frame and the list, the one down (x 2000) through the frame, the list
// and the button.
std::vector<ControlDesc> GivingTable() {
    return {
        Desc(ControlKind::Frame, 20, "fra", "", {100, 100, 2800, 1900}),                           // 0
        Desc(ControlKind::ListBox, 21, "lst", "", {100, 200, 2600, 1600}, 20),                     // 1: 200..1800 in the window... see below
        Desc(ControlKind::Label, 22, "lblTop", "", {100, 50, 500, 100}, 20),                       // 2: above both lines
        FlatButtonDesc(1, "cmdOk", "&Ok", {1500, 2100, 1000, 300}),                                // 3
        Desc(ControlKind::Label, 23, "lblRight", "", {2200, 2100, 700, 300}),                      // 4: beyond x 2000
        Desc(ControlKind::Label, 24, "lblEdge", "", {100, 2100, 1000, 300}),                       // 5: ends before x 2000
        Desc(ControlKind::Label, 25, "lblOnLine", "", {2000, 2500, 500, 200}),                     // 6: starts on x 2000
    };
}

TEST(Layout, GivingWayShrinksWhatTheLineCrossesAndMovesWhatLiesBeyond) {
    const Give give{1000, 400, 2000, 300};
    const auto t = GivingTable();
    struct Case {
        int down, across;
        std::vector<TwipsRect> expected;
    } cases[] = {
        {0, 0, {t[0].rect, t[1].rect, t[2].rect, t[3].rect, t[4].rect, t[5].rect, t[6].rect}},
        // Down only: the frame and the list shorter, what stands below the line higher up; a
        // control in the frame keeps its place in it.
        {250, 0,
         {{100, 100, 2800, 1650},
          {100, 200, 2600, 1350},
          {100, 50, 500, 100},
          {1500, 1850, 1000, 300},
          {2200, 1850, 700, 300},
          {100, 1850, 1000, 300},
          {2000, 2250, 500, 200}}},
        // Across only: narrower, and moved left beyond the line; an edge on the line stays.
        {0, 120,
         {{100, 100, 2680, 1900},
          {100, 200, 2480, 1600},
          {100, 50, 500, 100},
          {1500, 2100, 880, 300},
          {2080, 2100, 700, 300},
          {100, 2100, 1000, 300},
          {2000, 2500, 380, 200}}},
        // More than the give asks: as much as it allows.
        {900, 900,
         {{100, 100, 2500, 1500},
          {100, 200, 2300, 1200},
          {100, 50, 500, 100},
          {1500, 1700, 700, 300},
          {1900, 1700, 700, 300},
          {100, 1700, 1000, 300},
          {2000, 2100, 200, 200}}},
    };
    for (const Case& c : cases) {
        const auto given = GiveWay(t, give, c.down, c.across);
        ASSERT_EQ(given.size(), t.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            const TwipsRect& r = given[i].rect;
            const TwipsRect& e = c.expected[i];
            EXPECT_TRUE(r.left == e.left && r.top == e.top && r.width == e.width && r.height == e.height)
                << c.down << "/" << c.across << ": " << t[i].name << " at " << r.left << "," << r.top << " " << r.width
                << "x" << r.height;
            EXPECT_EQ(given[i].id, t[i].id);
            EXPECT_EQ(given[i].container, t[i].container);
        }
    }
    // A dialog that gives nothing stays as it is, whatever is asked.
    const auto none = GiveWay(t, Give{}, 500, 500);
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(none[i].rect.height, t[i].rect.height) << t[i].name;
}

TEST(Layout, ADialogFitsTheWorkAreaGivingWayNoMoreThanItMust) {
    const auto t = GivingTable();
    const Give give{1000, 400, 2000, 300};
    // Client 3000 x 2800 twips: 200 x 187 pixels at 96 dpi, 300 x 280 at 144.
    const FrameEdges frame{3, 26, 3, 3};
    struct Case {
        const char* what;
        int dpi;
        Rect work;
        std::optional<Point> at;
        Rect window;         // the window's rectangle expected
        bool gives;          // whether it had to give way
    } cases[] = {
        {"room enough: centred", 96, {0, 0, 1024, 728}, std::nullopt, {409, 256, 409 + 206, 256 + 216}, false},
        {"the task bar on the left and on top", 96, {60, 40, 1024, 768}, std::nullopt,
         {60 + 379, 40 + 256, 60 + 379 + 206, 40 + 256 + 216}, false},
        {"exactly the room", 144, {0, 0, 306, 309}, std::nullopt, {0, 0, 306, 309}, false},
        {"a pixel short in height", 144, {0, 0, 400, 308}, std::nullopt, {47, 0, 47 + 306, 308}, true},
        {"short in both", 144, {0, 0, 290, 290}, std::nullopt, {0, 0, 290, 290}, true},
        {"at a corner off the screen: moved in", 96, {0, 0, 800, 600}, Point{700, -50}, {594, 0, 800, 216}, false},
        {"at a corner inside: kept", 96, {0, 0, 800, 600}, Point{10, 20}, {10, 20, 216, 236}, false},
        // Beyond its give: the top left corner shows, with the caption.
        {"far too small", 144, {100, 50, 300, 250}, std::nullopt, {100, 50, 100 + 276, 50 + 269}, true},
        {"far too small, at a corner", 144, {100, 50, 300, 250}, Point{150, 100}, {100, 50, 100 + 276, 50 + 269}, true},
    };
    for (const Case& c : cases) {
        const FittedDialog fitted = FitToWorkArea(t, 3000, 2800, give, c.dpi, frame, c.work, c.at);
        EXPECT_EQ(fitted.window, c.window) << c.what << ": " << fitted.window.left << "," << fitted.window.top << " "
                                           << fitted.window.right << "," << fitted.window.bottom;
        const Point client = ClientSize(fitted.widthTwips, fitted.heightTwips, c.dpi);
        EXPECT_EQ(fitted.window.Width(), client.x + 6) << c.what;
        EXPECT_EQ(fitted.window.Height(), client.y + 29) << c.what;
        EXPECT_EQ(fitted.widthTwips < 3000 || fitted.heightTwips < 2800, c.gives) << c.what;
        // No more than it must: a twip less in either direction would not fit.
        if (fitted.heightTwips < 2800 && fitted.heightTwips > 2800 - give.heightTwips) {
            EXPECT_GT(ClientSize(3000, fitted.heightTwips + 1, c.dpi).y + 29, c.work.Height()) << c.what;
        }
        if (fitted.widthTwips < 3000 && fitted.widthTwips > 3000 - give.widthTwips) {
            EXPECT_GT(ClientSize(fitted.widthTwips + 1, 2800, c.dpi).x + 6, c.work.Width()) << c.what;
        }
        // Each control stays in the client area as laid out.
        for (std::size_t i = 0; i < fitted.controls.size(); ++i) {
            const Rect r = PixelRect(fitted.controls, i, c.dpi);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.x && r.bottom <= client.y && r.Width() > 0 &&
                        r.Height() > 0)
                << c.what << ": " << fitted.controls[i].name;
        }
    }
}

TEST(Layout, ATaskBarOverTheWorkAreaIsTakenOff) {
    const Rect screen{0, 0, 1024, 768};
    struct Case {
        const char* what;
        Rect work, bar, expected;
    } cases[] = {
        {"Windows: the bar outside the work area", {0, 0, 1024, 728}, {0, 728, 1024, 768}, {0, 0, 1024, 728}},
        {"Wine's desktop: the bar over it, at the bottom", screen, {0, 740, 1024, 768}, {0, 0, 1024, 740}},
        {"at the top", screen, {0, 0, 1024, 30}, {0, 30, 1024, 768}},
        {"on the left", screen, {0, 0, 60, 768}, {60, 0, 1024, 768}},
        {"on the right", screen, {960, 0, 1024, 768}, {0, 0, 960, 768}},
        {"half of it off the screen (hidden by itself)", screen, {0, 766, 1024, 800}, {0, 0, 1024, 766}},
        {"no task bar", screen, {}, screen},
        {"a second screen's bar", screen, {1024, 728, 2048, 768}, screen},
        {"a work area not at the corner", {100, 50, 1124, 818}, {100, 790, 1124, 818}, {100, 50, 1124, 790}},
    };
    for (const Case& c : cases) EXPECT_EQ(WorkAreaLessTaskBar(c.work, c.bar), c.expected) << c.what;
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
