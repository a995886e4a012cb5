// The about box's pictures: each covers its canvas at every scale, the logo's letters keep out of
// the corner the badge covers, and the badge says the version on two centred lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "dialogs/AboutArtwork.h"
#include "ui/Font.h"
#include "unit/ui/TestCanvas.h"

using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

using testing::TestCanvas;

constexpr Colour kUnpainted = Rgb(255, 0, 255);

int Scaled(int v, int dpi) { return MulDiv(v, dpi, 96); }

// A canvas whose "font" inks a solid block where a real font would put its letters: from the
// rectangle's left, below the internal leading, about half an em wide per character. It lets the
// tests see where the logo lays the letters it reads back from the canvas.
class BlockFontCanvas : public TestCanvas {
public:
    BlockFontCanvas(int w, int h, int dpi) : TestCanvas(w, h), dpi_(dpi) {}
    int TextHeight(std::string_view, const FontDesc& font, int, const TextStyle&) override {
        return Em(font) * 6 / 5;
    }
    void Text(std::string_view text, const Rect& r, const FontDesc& font, Colour c, const TextStyle& style) override {
        TestCanvas::Text(text, r, font, c, style);
        const int em = Em(font);
        const int top = r.top + em / 5;
        Fill({r.left, top, r.left + static_cast<int>(text.size()) * em * 11 / 20, top + em * 19 / 20}, c);
    }

private:
    int Em(const FontDesc& font) const { return FontPixelHeight(font.points, dpi_); }
    int dpi_;
};

using Painter = std::function<void(PixelCanvas&, Colour)>;

struct Picture {
    const char* name;
    Painter paint;
    Point size;
};

const Picture kPictures[] = {
    {"logo", PaintLogo, kLogoSize},
    {"badge", PaintBadge, kBadgeSize},
    {"author", PaintAuthor, kAuthorSize},
};

TEST(AboutArtwork, EveryPictureCoversItsCanvasAtEveryScale) {
    const Colour back = Rgb(10, 200, 30);  // not the dialogs' colour: the painters must use the one given
    for (const Picture& picture : kPictures) {
        for (const int dpi : {96, 120, 144, 168, 192}) {
            const int w = Scaled(picture.size.x, dpi), h = Scaled(picture.size.y, dpi);
            BlockFontCanvas canvas(w, h, dpi);
            canvas.Fill({0, 0, w, h}, kUnpainted);
            picture.paint(canvas, back);
            SCOPED_TRACE(std::string(picture.name) + " at " + std::to_string(dpi));
            int unpainted = 0, black = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    unpainted += canvas.At(x, y) == kUnpainted;
                    black += canvas.At(x, y) == Rgb(0, 0, 0);
                }
            }
            EXPECT_EQ(unpainted, 0);
            EXPECT_EQ(black, 0);
            // Every picture is a shape on the dialog's background, not a filled rectangle.
            EXPECT_EQ(canvas.At(0, 0), back);
            EXPECT_EQ(canvas.At(w - 1, 0), back);
            EXPECT_EQ(canvas.At(0, h - 1), back);
            EXPECT_EQ(canvas.At(w - 1, h - 1), back);
        }
    }
}

bool IsBlueInk(Colour c) { return Blue(c) >= 160 && Blue(c) > Red(c) + 100 && Blue(c) > Green(c) + 60; }

TEST(AboutArtwork, LogoLettersAreBlueBoldTahomaAboveTheBadge) {
    for (const int dpi : {96, 120, 144, 168, 192}) {
        SCOPED_TRACE(dpi);
        const int w = Scaled(150, dpi), h = Scaled(50, dpi);
        BlockFontCanvas canvas(w, h, dpi);
        PaintLogo(canvas, kDialogBack);

        ASSERT_FALSE(canvas.texts.empty());
        for (const auto& call : canvas.texts) {
            EXPECT_EQ(call.text, "Kurdop");
            EXPECT_EQ(call.font.face, "Tahoma");
            EXPECT_TRUE(call.font.bold);
            EXPECT_TRUE(IsBlueInk(call.colour)) << std::hex << call.colour;
        }

        // Where the letters landed on the canvas, and how big they are.
        int left = w, top = h, right = -1, bottom = -1, count = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!IsBlueInk(canvas.At(x, y))) continue;
                ++count;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        ASSERT_GT(count, 0);
        EXPECT_GE(top, 1);
        EXPECT_LT(bottom, h * 3 / 4);
        EXPECT_GE(bottom - top + 1, h / 2) << "large letters";
        EXPECT_LE(std::abs(left - w / 20), 1 + dpi / 96);
        EXPECT_LT(right, w * 79 / 100);

        // What the badge covers is the dialog's background and nothing else: no letter, rim,
        // shadow or leaf is hidden under it.
        for (int y = h * 78 / 100; y < h; ++y) {
            for (int x = w * 5 / 100; x <= w * 79 / 100; ++x) {
                ASSERT_EQ(canvas.At(x, y), kDialogBack) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(AboutArtwork, LogoLeafStandsRightOfTheBadge) {
    // A canvas that draws no text: the leaf alone, on the right.
    TestCanvas canvas(150, 50);
    PaintLogo(canvas, kDialogBack);
    int red = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 150; ++x) {
            const Colour c = canvas.At(x, y);
            if (Red(c) > 180 && Green(c) < 110 && Blue(c) < 110) {
                ++red;
                EXPECT_GE(x, 118) << "the leaf stays right of the badge";
            }
        }
    }
    EXPECT_GT(red, 40);
}

TEST(AboutArtwork, BadgeSaysTheVersionOnTwoCentredLines) {
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        const int w = Scaled(110, dpi), h = Scaled(40, dpi);
        BlockFontCanvas canvas(w, h, dpi);
        PaintBadge(canvas, kDialogBack);

        ASSERT_EQ(canvas.texts.size(), 2u);
        const auto& first = canvas.texts[0];
        const auto& second = canvas.texts[1];
        EXPECT_EQ(first.text, "3.6-os verzi\xC3\xB3");
        EXPECT_EQ(second.text, "[R7K SE]");
        EXPECT_EQ(first.colour, kNavy);
        EXPECT_EQ(first.font.face, "Tahoma");
        EXPECT_TRUE(first.font.bold);
        // The same size of letters at every scale: the points stay, the pixels grow.
        EXPECT_NEAR(first.font.points, 8.25, 0.3);
        EXPECT_LT(second.font.points, first.font.points);
        for (const auto* line : {&first, &second}) {
            EXPECT_GE(line->rect.left, 0);
            EXPECT_LE(line->rect.right, w);
            EXPECT_GE(line->rect.top, 0);
            EXPECT_LE(line->rect.bottom, h);
            EXPECT_LE(std::abs(line->rect.left + line->rect.right - w), 1) << "centred in the badge";
            EXPECT_GE(line->rect.Width(), w * 3 / 4) << "room for the line";
        }
        EXPECT_LE(first.rect.bottom, second.rect.top);

        // The band behind the lines is lighter than the dialog, so navy reads on it.
        TestCanvas bare(w, h);
        PaintBadge(bare, kDialogBack);
        for (const auto* line : {&first, &second}) {
            const Colour band = bare.At(w / 2, (line->rect.top + line->rect.bottom) / 2);
            EXPECT_GT(Red(band) + Green(band) + Blue(band), Red(kDialogBack) + Green(kDialogBack) + Blue(kDialogBack));
        }
        // Above the tails, beside the band, the dialog shows.
        EXPECT_EQ(canvas.At(0, h / 5), kDialogBack);
        EXPECT_EQ(canvas.At(w - 1, h / 5), kDialogBack);
    }
}

TEST(AboutArtwork, AuthorIsAFaceOverShouldersInAFrame) {
    // The nominal sizes, and a wide canvas where the figure keeps its shape and stands centred.
    for (const Point size : {Point{71, 69}, Point{107, 104}, Point{142, 138}, Point{120, 69}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        TestCanvas canvas(size.x, size.y);
        PaintAuthor(canvas, kDialogBack);
        const int w = size.x, h = size.y;
        const double s = std::min(w / 71.0, h / 69.0);
        auto at = [&](double ux, double uy) {
            return canvas.At(static_cast<int>((w - 71 * s) / 2 + ux * s), static_cast<int>((h - 69 * s) / 2 + uy * s));
        };
        const Colour cheekline = at(35.5, 33), chin = at(35.5, 43.5);
        for (const Colour skin : {cheekline, chin}) {
            EXPECT_GT(Red(skin), 220);
            EXPECT_GT(Red(skin), Blue(skin) + 30) << "skin is warm";
        }
        const Colour jumper = at(14, 64);
        EXPECT_GT(Blue(jumper), Red(jumper) + 60) << "a blue jumper";
        const Colour hair = at(35.5, 11);
        EXPECT_LT(Blue(hair), 90) << "dark hair";
        EXPECT_GT(Red(hair), Blue(hair));
        // The frame runs along the edges; the background inside it is light.
        EXPECT_NE(canvas.At(0, h / 2), kDialogBack);
        EXPECT_NE(canvas.At(w / 2, 0), kDialogBack);
        const Colour sky = at(8, 20);
        EXPECT_GT(Blue(sky), 215);
    }
}

}  // namespace
}  // namespace kurdop
