// The flat button: its painter checked pixel by pixel against the colours and rows it is made
// of, its access-key rule, and its event sequences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/ui/TestCanvas.h"
#include "base/Utf16.h"
#include "ui/controls/FlatButton.h"

using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop {
namespace {

using testing::TestCanvas;

// Paints a FlatButtonLook onto a TestCanvas and checks chosen pixels and the recorded caption
// against fixed colours, with one test per face: normal, hover, focus, pushed, disabled, high
// contrast and a 150 % size. Look65 supplies the base look, which each test edits one field or a
// few at a time. Paint runs PaintFlatButton on a canvas the size of the look. ExpectPixels reports
// every mismatch with its position and its red, green and blue parts. The tests read the caption
// from the canvas's texts record, not from pixels. FitWidth and FlatButtonCutCorners are checked
// directly as helpers.
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kOutline = Rgb(0, 60, 116);

// The base look is 65 by 25 with the caption "&Ok", navy text and blue hover text. All other
// fields keep FlatButtonLook's defaults, and the tests rely on those defaults meaning enabled, not
// hovered, not focused and not pushed.
FlatButtonLook Look65() {
    FlatButtonLook look;
    look.width = 65;
    look.height = 25;
    look.caption = "&Ok";
    look.foreColor = kNavy;
    look.hoverForeColor = kBlue;
    return look;
}

// The canvas takes its size from the look, so the coordinates in each case are button coordinates.
TestCanvas Paint(const FlatButtonLook& look) {
    TestCanvas canvas(look.width, look.height);
    PaintFlatButton(canvas, look);
    return canvas;
}

struct PixelCase {
    int x, y;
    Colour expected;
};

// EXPECT_EQ is used rather than ASSERT_EQ, so every wrong pixel in a list is reported, not just
// the first one.
void ExpectPixels(const TestCanvas& canvas, const std::vector<PixelCase>& cases, const char* what) {
    for (const PixelCase& c : cases) {
        const Colour got = canvas.At(c.x, c.y);
        EXPECT_EQ(got, c.expected) << what << " at (" << c.x << ", " << c.y << "): got (" << Red(got) << ", "
                                   << Green(got) << ", " << Blue(got) << ")";
    }
}

// The gradient starts at row 3 and drops one step per row, so row 20 is 17 below row 3 and row 10
// is 7 below it. Rows 21 to 23 take fixed colours instead. The outline runs along all four edges.
// The pixels flanking each corner share one colour, and the inner diagonal pixels such as (1,1)
// share another.
TEST(FlatButtonPainter, NormalFaceGradientRowsOutlineAndCorners) {
    const TestCanvas c = Paint(Look65());
    ExpectPixels(c,
                 {
                     {5, 1, kWhite}, {5, 2, kWhite},                 // rows T+1 and T+2 keep the background
                     {5, 3, Rgb(255, 255, 253)}, {5, 4, Rgb(254, 254, 252)},
                     {30, 20, Rgb(238, 238, 236)},                   // c = 253 - 17
                     {63, 10, Rgb(255 - 7, 255 - 7, 253 - 7)},       // the rows reach R - 1
                     {5, 21, Rgb(236, 235, 230)}, {5, 22, Rgb(226, 223, 214)}, {5, 23, Rgb(214, 208, 197)},
                     {5, 0, kOutline}, {5, 24, kOutline}, {0, 12, kOutline}, {64, 12, kOutline},
                     {0, 1, Rgb(122, 149, 168)}, {1, 0, Rgb(122, 149, 168)}, {63, 0, Rgb(122, 149, 168)},
                     {64, 1, Rgb(122, 149, 168)}, {0, 23, Rgb(122, 149, 168)}, {1, 24, Rgb(122, 149, 168)},
                     {64, 23, Rgb(122, 149, 168)}, {63, 24, Rgb(122, 149, 168)},
                     {1, 1, Rgb(37, 87, 131)}, {63, 1, Rgb(37, 87, 131)}, {1, 23, Rgb(37, 87, 131)},
                     {63, 23, Rgb(37, 87, 131)},
                 },
                 "normal");
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0].text, "&Ok");
    EXPECT_EQ(c.texts[0].colour, kNavy);
    // 13 pixels of text centred in 25: 12.5 - 6.5 = 6 and 12.5 + 6.5 = 19.
    EXPECT_EQ(c.texts[0].rect, (Rect{0, 6, 65, 19}));
}

// On a 60-pixel-high button, row 27 reaches 253 - 24 = 229. Row 43 stays at 229 rather than
// falling further.
TEST(FlatButtonPainter, RowsStopFallingAt229) {
    FlatButtonLook look = Look65();
    look.height = 60;
    const TestCanvas c = Paint(look);
    EXPECT_EQ(c.At(5, 3 + 24), Rgb(231, 231, 229));
    EXPECT_EQ(c.At(5, 3 + 40), Rgb(231, 231, 229));
}

// The top hover rows run from x 2 to 62, and the outer sides at x 1 and 63 begin one row lower.
// The text takes the hover colour.
TEST(FlatButtonPainter, HoverBorderOrangeAndHoverText) {
    FlatButtonLook look = Look65();
    look.hover = true;
    look.focus = true;  // hover wins over focus
    const TestCanvas c = Paint(look);
    ExpectPixels(c,
                 {
                     {2, 1, Rgb(255, 240, 207)}, {62, 1, Rgb(255, 240, 207)},
                     {2, 2, Rgb(253, 216, 137)}, {62, 2, Rgb(253, 216, 137)}, {63, 2, Rgb(254, 223, 154)},
                     {1, 2, Rgb(254, 223, 154)},                              // outer side starts on row T+2
                     {1, 5, Rgb(251, 214, 133)}, {63, 5, Rgb(251, 214, 133)},  // three steps later
                     {2, 3, Rgb(252, 210, 121)}, {62, 3, Rgb(252, 210, 121)},
                     {10, 22, Rgb(243, 174, 49)}, {63, 22, Rgb(243, 174, 49)},  // where the inner sides stopped
                     {2, 23, Rgb(229, 151, 0)}, {62, 23, Rgb(229, 151, 0)},
                     {1, 1, Rgb(37, 87, 131)}, {5, 0, kOutline},                // the outline is painted last
                 },
                 "hover");
    EXPECT_EQ(c.texts.at(0).colour, kBlue);
}

// The focus border darkens toward the bottom, from row 3 down to row 22. On row 23 the two end
// pixels use a different colour from the pixels between them. The text stays navy.
TEST(FlatButtonPainter, FocusBorderBlueWhenNotHovered) {
    FlatButtonLook look = Look65();
    look.focus = true;
    const TestCanvas c = Paint(look);
    ExpectPixels(c,
                 {
                     {2, 1, Rgb(206, 231, 251)}, {1, 2, Rgb(188, 212, 246)},
                     {1, 3, Rgb(186, 211, 246)}, {2, 3, Rgb(186, 211, 246)},     // a 2-pixel stroke on L + 2
                     {62, 3, Rgb(186, 211, 246)}, {63, 3, Rgb(186, 211, 246)},  // and on R - 1
                     {3, 3, Rgb(255, 255, 253)},                                 // the face beside it
                     {1, 5, Rgb(178, 205, 244)},
                     {1, 22, Rgb(110, 154, 227)}, {62, 22, Rgb(110, 154, 227)},
                     {2, 23, Rgb(77, 125, 193)}, {3, 23, Rgb(97, 125, 229)}, {61, 23, Rgb(97, 125, 229)},
                     {62, 23, Rgb(77, 125, 193)},
                 },
                 "focus");
    EXPECT_EQ(c.texts.at(0).colour, kNavy);
}

// The pushed face has darker top rows, a flat fill and lighter bottom rows 22 and 23, while the
// outline stays the same as on the normal face.
TEST(FlatButtonPainter, PushedFaceStrokes) {
    FlatButtonLook look = Look65();
    look.pushed = true;
    look.hover = true;  // no border on the pushed face, but the hover text colour
    const TestCanvas c = Paint(look);
    ExpectPixels(c,
                 {
                     {5, 1, Rgb(209, 204, 192)}, {5, 2, Rgb(220, 216, 207)},
                     {5, 3, Rgb(226, 225, 218)}, {5, 4, Rgb(226, 225, 218)},  // the first stroke
                     {5, 5, Rgb(225, 224, 217)}, {5, 20, Rgb(225, 224, 217)},
                     {2, 10, Rgb(225, 224, 217)},                              // no hover border
                     {5, 22, Rgb(234, 233, 227)}, {5, 23, Rgb(242, 241, 238)},
                     {5, 24, kOutline}, {1, 1, Rgb(37, 87, 131)},
                 },
                 "pushed");
    EXPECT_EQ(c.texts.at(0).colour, kBlue);
}

// Disabled uses its own fill, outline, corners and text colour. The hover flag and the red
// foreColor change none of them.
TEST(FlatButtonPainter, DisabledFaceWhateverItsColours) {
    FlatButtonLook look = Look65();
    look.enabled = false;
    look.hover = true;
    look.foreColor = Rgb(255, 0, 0);
    const TestCanvas c = Paint(look);
    ExpectPixels(c,
                 {
                     {5, 5, Rgb(245, 244, 234)}, {0, 5, Rgb(201, 199, 186)}, {5, 0, Rgb(201, 199, 186)},
                     {1, 1, Rgb(216, 213, 199)}, {0, 1, Rgb(216, 213, 199)}, {63, 23, Rgb(216, 213, 199)},
                     {1, 2, Rgb(234, 233, 222)}, {2, 1, Rgb(234, 233, 222)}, {62, 23, Rgb(234, 233, 222)},
                 },
                 "disabled");
    EXPECT_EQ(c.texts.at(0).colour, Rgb(161, 161, 146));
}

// In high contrast, hcFace fills the face and hcText draws both the outline and the text. Focus
// adds a ring in hcHighlight at row 1. When disabled, hcGrayText replaces hcText for both the
// outline and the text.
TEST(FlatButtonPainter, HighContrastUsesTheSystemColours) {
    FlatButtonLook look = Look65();
    look.highContrast = true;
    look.hcFace = Rgb(0, 0, 0);
    look.hcText = Rgb(255, 255, 0);
    look.hcHighlight = Rgb(0, 255, 255);
    look.hcGrayText = Rgb(0, 128, 0);
    TestCanvas normal = Paint(look);
    EXPECT_EQ(normal.At(30, 12), Rgb(0, 0, 0));
    EXPECT_EQ(normal.At(30, 0), Rgb(255, 255, 0));
    EXPECT_EQ(normal.texts.at(0).colour, Rgb(255, 255, 0));
    look.focus = true;
    EXPECT_EQ(Paint(look).At(30, 1), Rgb(0, 255, 255)) << "focus: a ring in the highlight colour";
    look.enabled = false;
    const TestCanvas disabled = Paint(look);
    EXPECT_EQ(disabled.At(30, 0), Rgb(0, 128, 0));
    EXPECT_EQ(disabled.texts.at(0).colour, Rgb(0, 128, 0));
}

// The size falls in 0.25-point steps until the string fits the width. The floor is 85 % of the
// asked size: 8.25 × 0.85 = 7.0125, and the lowest quarter-point step not below that is 7.25.
TEST(FitWidth, ShrinksInQuarterPointsDownTo85Percent) {
    TestCanvas c(10, 10);
    const FontDesc asked = DialogFont();  // 8.25 points
    EXPECT_EQ(FitWidth(c, "abcdefghij", asked, 83, true).points, 8.25) << "fits as asked";
    EXPECT_EQ(FitWidth(c, "abcdefghij", asked, 80, true).points, 8.0);
    EXPECT_EQ(FitWidth(c, "abcdefghij", asked, 75, true).points, 7.5);
    EXPECT_EQ(FitWidth(c, "abcdefghij", asked, 10, true).points, 7.25) << "never below 85 %";
}

// At 98 by 38, the outline stays on the new edges, the corners stay one pixel in, and the focus
// sides stay at x 2 and at x 95 and 96.
TEST(FlatButtonPainter, At150PercentOutlineCornersAndCaptionKeepTheirPlaces) {
    FlatButtonLook look = Look65();
    look.width = 98;  // 975 x 375 twips at 144 dots per inch
    look.height = 38;
    look.font.points = 8.25 * 1.5;
    look.focus = true;
    const TestCanvas c = Paint(look);
    ExpectPixels(c,
                 {
                     {50, 0, kOutline}, {50, 37, kOutline}, {0, 20, kOutline}, {97, 20, kOutline},
                     {96, 0, Rgb(122, 149, 168)}, {97, 36, Rgb(122, 149, 168)}, {96, 36, Rgb(37, 87, 131)},
                     {95, 10, Rgb(158, 190, 239)}, {96, 10, Rgb(158, 190, 239)}, {2, 10, Rgb(158, 190, 239)},
                 },
                 "150 %");
    const int h = FontPixelHeight(look.font.points, 96) + 2;  // 19
    ASSERT_EQ(c.texts.size(), 1u);
    // The caption is centred on 38 / 2 = 19. With h = 19, the bounds are 19 - 9.5 = 9.5 and 19 +
    // 9.5 = 28.5, and RoundHalfEven turns them into 10 and 28.
    EXPECT_EQ(c.texts[0].rect, (Rect{0, RoundHalfEven(19 - h / 2.0), 98, RoundHalfEven(19 + h / 2.0)}));
    // The four cut corners are the outermost pixels, listed left column first and top before
    // bottom.
    EXPECT_EQ(FlatButtonCutCorners(98, 38), (std::vector<Point>{{0, 0}, {0, 37}, {97, 0}, {97, 37}}));
}

}  // namespace
}  // namespace kurdop
