#include "dialogs/AboutArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Version.h"
#include "namedays/VersionSuffix.h"
#include "ui/Raster.h"

using namespace kurdop::namedays;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {

// The light look of the dialogs' buttons: blue-grey rims, white-to-grey faces.
constexpr Colour kRim = Rgb(0, 60, 116);
constexpr Colour kSoftRim = Rgb(122, 149, 168);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kFaceLow = Rgb(220, 226, 234);
// The program icon's calendar leaf.
constexpr Colour kPaperLow = Rgb(226, 228, 236);
constexpr Colour kRedHigh = Rgb(246, 92, 76);
constexpr Colour kRed = Rgb(214, 34, 30);
constexpr Colour kRedDark = Rgb(128, 14, 16);
constexpr Colour kMetalHigh = Rgb(244, 244, 248);
constexpr Colour kMetal = Rgb(176, 180, 190);

// ------------------------------------------------------------------------ shapes beyond Raster's

Shape Rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0, x1, y1}, [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }};
}

Shape Intersect(Shape a, Shape b) {
    const Box box{std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0), std::min(a.box.x1, b.box.x1),
                  std::min(a.box.y1, b.box.y1)};
    return {box, [a = std::move(a.inside), b = std::move(b.inside)](double x, double y) { return a(x, y) && b(x, y); }};
}

// The shape turned by the angle (degrees, clockwise on the screen) about (cx, cy).
Shape Turned(Shape s, double cx, double cy, double degrees) {
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), n = std::sin(a);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& [px, py] : {std::pair{s.box.x0, s.box.y0}, std::pair{s.box.x1, s.box.y0},
                                 std::pair{s.box.x0, s.box.y1}, std::pair{s.box.x1, s.box.y1}}) {
        const double x = cx + (px - cx) * c - (py - cy) * n, y = cy + (px - cx) * n + (py - cy) * c;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return {{x0, y0, x1, y1}, [in = std::move(s.inside), cx, cy, c, n](double x, double y) {
                return in(cx + (x - cx) * c + (y - cy) * n, cy - (x - cx) * n + (y - cy) * c);
            }};
}

// Two round lobes and the tangents from the tip up to their outer sides.
Shape Heart(double cx, double top, double w, double h) {
    const double r = w / 4, tipX = cx, tipY = top + h;
    double touch[2][2];
    for (int side = 0; side < 2; ++side) {
        const double lx = cx + (side ? r : -r), ly = top + r;
        const double d = std::hypot(lx - tipX, ly - tipY);
        const double angle = std::atan2(ly - tipY, lx - tipX) + (side ? 1 : -1) * std::asin(r / d);
        const double t = std::sqrt(d * d - r * r);
        touch[side][0] = tipX + t * std::cos(angle);
        touch[side][1] = tipY + t * std::sin(angle);
    }
    return Union(Polygon({tipX, tipY, touch[0][0], touch[0][1], cx - r, top + r, cx + r, top + r, touch[1][0],
                          touch[1][1]}),
                 Union(Circle(cx - r, top + r, r), Circle(cx + r, top + r, r)));
}

// The outer shape in the rim colour, then the inner one, a rim's width smaller, in the fill.
void Outlined(PixelCanvas& c, const Shape& outer, const Shape& inner, const Shade& fill, Colour rim) {
    FillShape(c, outer, rim);
    FillShape(c, inner, fill);
}

Shade Flat(Colour colour) {
    return [colour](double, double) { return colour; };
}

// ----------------------------------------------------------------------------- the letters' mask
// The canvas alone knows the fonts. The lettering is drawn in pure blue on black at three times its
// size, one canvas-sized tile at a time, and read back as coverage: averaged down, its edges are
// smooth whether or not the system smooths fonts. The logo lays its shadow, rim and shaded
// letters from that coverage.

constexpr int kFine = 3;

class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), v_(static_cast<std::size_t>(std::max(w, 0) * std::max(h, 0)), 0.0) {}
    int Width() const { return w_; }
    int Height() const { return h_; }
    double At(int x, int y) const {
        return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0.0 : v_[static_cast<std::size_t>(y * w_ + x)];
    }
    void Set(int x, int y, double value) { v_[static_cast<std::size_t>(y * w_ + x)] = value; }

    Mask Shifted(int dx, int dy) const {
        Mask out(w_, h_);
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) out.Set(x, y, At(x - dx, y - dy));
        }
        return out;
    }

    // Each k x k block averaged into one pixel.
    Mask Reduced(int k) const {
        Mask out(w_ / k, h_ / k);
        for (int y = 0; y < out.h_; ++y) {
            for (int x = 0; x < out.w_; ++x) {
                double sum = 0;
                for (int j = 0; j < k; ++j) {
                    for (int i = 0; i < k; ++i) sum += At(k * x + i, k * y + j);
                }
                out.Set(x, y, sum / (k * k));
            }
        }
        return out;
    }

private:
    int w_, h_;
    std::vector<double> v_;
};

// No letter at all left ink: the font has none of them, or nothing fitted.
bool Empty(const Rect& ink) { return ink.right <= ink.left || ink.bottom <= ink.top; }

TextStyle Plain() {
    TextStyle style;
    style.mnemonic = false;
    return style;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The text with its cell's top left at (x, y) on the canvas, as coverage on the fine grid.
Mask FineLetters(PixelCanvas& c, const char* text, double x, double y, const FontDesc& font) {
    const int w = c.Width(), h = c.Height();
    FontDesc fine = font;
    fine.points *= kFine;
    Mask m(kFine * w, kFine * h);
    const int left = Round(kFine * x), top = Round(kFine * y);
    for (int ty = 0; ty < kFine; ++ty) {
        for (int tx = 0; tx < kFine; ++tx) {
            c.Fill({0, 0, w, h}, Rgb(0, 0, 0));
            const Rect r{left - tx * w, top - ty * h, left - tx * w + kFine * w, top - ty * h + kFine * h};
            c.Text(text, r, fine, kBlue, Plain());
            for (int j = 0; j < h; ++j) {
                for (int i = 0; i < w; ++i) m.Set(tx * w + i, ty * h + j, Blue(c.At(i, j)) / 255.0);
            }
        }
    }
    return m;
}

// Where the letters are: pixels covered more than a quarter.
Rect InkOf(const Mask& m) {
    Rect ink{m.Width(), m.Height(), 0, 0};
    for (int y = 0; y < m.Height(); ++y) {
        for (int x = 0; x < m.Width(); ++x) {
            if (m.At(x, y) > 0.25) {
                ink.left = std::min(ink.left, x), ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1), ink.bottom = std::max(ink.bottom, y + 1);
            }
        }
    }
    return ink;
}

// The letters' stroke width: a stroke is about its area over half its outline's length.
double StrokeWidth(const Mask& m) {
    double area = 0, outline = 0;
    for (int y = 0; y < m.Height(); ++y) {
        for (int x = 0; x < m.Width(); ++x) {
            const double v = m.At(x, y);
            area += v;
            outline += std::fabs(m.At(x + 1, y) - v) + std::fabs(m.At(x, y + 1) - v);
        }
    }
    return outline > 0 ? 2 * area / outline : 0;
}

// Two passes of a box blur: close to a Gaussian, cheap at any size.
Mask Blurred(const Mask& m, int radius) {
    Mask out = m;
    for (int pass = 0; pass < 2; ++pass) {
        Mask across(m.Width(), m.Height());
        for (int y = 0; y < m.Height(); ++y) {
            for (int x = 0; x < m.Width(); ++x) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += out.At(x + k, y);
                across.Set(x, y, sum / (2 * radius + 1));
            }
        }
        for (int y = 0; y < m.Height(); ++y) {
            for (int x = 0; x < m.Width(); ++x) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += across.At(x, y + k);
                out.Set(x, y, sum / (2 * radius + 1));
            }
        }
    }
    return out;
}

// The coverage widened by r: a pixel d away from a covered one takes what an edge moved out by r
// would cover of it (all of it when d is at most r, none when d is beyond r + 1), so rims of any
// width come out smooth. Each covered pixel spreads its coverage over the disc around it, except
// those deep inside, whose discs their neighbours' discs already cover.
Mask Widened(const Mask& m, double r) {
    const int reach = static_cast<int>(std::ceil(r));
    struct Offset {
        int dx, dy;
        double weight;
    };
    std::vector<Offset> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double weight = std::clamp(r + 1 - std::hypot(dx, dy), 0.0, 1.0);
            if (weight > 0) disc.push_back({dx, dy, weight});
        }
    }
    Mask out = m;
    for (int y = 0; y < m.Height(); ++y) {
        for (int x = 0; x < m.Width(); ++x) {
            const double v = m.At(x, y);
            if (v <= 0) continue;
            if (v >= 1 && m.At(x - 1, y) >= 1 && m.At(x + 1, y) >= 1 && m.At(x, y - 1) >= 1 && m.At(x, y + 1) >= 1) {
                continue;
            }
            for (const Offset& o : disc) {
                const int tx = x + o.dx, ty = y + o.dy;
                if (tx >= 0 && ty >= 0 && tx < m.Width() && ty < m.Height() && out.At(tx, ty) < v * o.weight) {
                    out.Set(tx, ty, v * o.weight);
                }
            }
        }
    }
    return out;
}

// The shape's coverage on the canvas's grid, sampled as Raster samples it.
Mask Coverage(const Shape& shape, int w, int h) {
    Mask m(w, h);
    const Rect under = PixelsUnder(shape.box, w, h);
    for (int j = under.top; j < under.bottom; ++j) {
        for (int i = under.left; i < under.right; ++i) m.Set(i, j, PixelCoverage(shape, i, j));
    }
    return m;
}

// The shape in its fill with a rim of that width around it, both within the clip if one is given.
// The rim comes from the shape's coverage widened, which costs far less than testing a grown
// shape at every sample.
void Rimmed(PixelCanvas& c, const Shape& shape, double width, const Shade& fill, Colour rim,
            const Mask* clip = nullptr) {
    const Mask inside = Coverage(shape, c.Width(), c.Height());
    const Mask outer = Widened(inside, width);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const double keep = clip ? clip->At(x, y) : 1.0;
            c.Blend(x, y, rim, outer.At(x, y) * keep);
            const double a = inside.At(x, y) * keep;
            if (a > 0) c.Blend(x, y, fill(x + 0.5, y + 0.5), a);
        }
    }
}

// The point size whose letters are that many pixels high on a canvas drawn at `scale` times its
// size at 96 dots per inch; the canvas's own font machinery turns it back into those pixels.
double PointsFor(double pixels, double scale) { return pixels * 72.0 / (96.0 * scale); }

// A bold face's strokes are about 0.135 of its size. Some systems' bold face is no heavier than
// their regular one (Wine's Tahoma): their letters are thickened to a bold's stroke. The share
// of the size to add on each side, 0 for a true bold.
constexpr double kBoldStroke = 0.135, kThinStroke = 0.11;

double Thickening(const Mask& fine, double finePixelsPerEm) {
    const double stroke = StrokeWidth(fine) / finePixelsPerEm;
    return stroke > 0 && stroke < kThinStroke ? (kBoldStroke - stroke) / 2 : 0.0;
}

// The calendar leaf of the program icon, turned a little, with its heart.
void PaintLeaf(PixelCanvas& c, double x0, double y0, double x1, double y1, double rim, Colour back) {
    const double w = x1 - x0, h = y1 - y0, cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, tilt = 7;
    const double pageTop = y0 + 0.14 * h, corner = 0.14 * w;
    auto turned = [&](Shape s) { return Turned(std::move(s), cx, cy, tilt); };
    // A soft shadow first, down and to the right, as the dialog's light falls.
    const double off = std::max(1.0, 0.05 * w);
    FillShape(c, turned(RoundRect(x0 + off, pageTop + 1.5 * off, x1 + off, y1 + 1.5 * off, corner)),
              Mix(back, kRim, 0.22));
    const Shape page = RoundRect(x0, pageTop, x1, y1, corner);
    Outlined(c, turned(page), turned(RoundRect(x0 + rim, pageTop + rim, x1 - rim, y1 - rim, corner - rim)),
             VerticalGradient(kWhite, kPaperLow, pageTop + 0.4 * h, y1), kRim);
    const double bandBottom = pageTop + 0.27 * h;
    FillShape(c,
              turned(Union(RoundRect(x0 + rim, pageTop + rim, x1 - rim, bandBottom, corner - rim),
                           Rectangle(x0 + rim, pageTop + corner, x1 - rim, bandBottom))),
              VerticalGradient(kRedHigh, kRed, pageTop, bandBottom));
    FillShape(c, turned(Rectangle(x0 + rim, bandBottom, x1 - rim, bandBottom + rim)), kRedDark);
    // The two rings that hold the leaf.
    for (const double ringX : {x0 + 0.24 * w, x1 - 0.24 * w}) {
        const double rw = 0.15 * w;
        const Shape ring = RoundRect(ringX - rw / 2, y0, ringX + rw / 2, pageTop + 0.12 * h, rw / 2);
        Outlined(c, turned(ring),
                 turned(RoundRect(ringX - rw / 2 + rim, y0 + rim, ringX + rw / 2 - rim, pageTop + 0.12 * h - rim,
                                  rw / 2 - rim)),
                 VerticalGradient(kMetalHigh, kMetal, y0, pageTop + 0.12 * h), kRim);
    }
    const double heartW = 0.62 * w, heartTop = bandBottom + 0.1 * h, heartH = 0.4 * h;
    const Shade redShade = VerticalGradient(kRedHigh, kRed, heartTop, heartTop + heartH);
    Outlined(c, turned(Heart(cx, heartTop, heartW, heartH)),
             turned(Heart(cx, heartTop + rim, heartW - 2.4 * rim, heartH - 1.8 * rim)), redShade, kRedDark);
    FillShape(c, turned(Ellipse(cx - 0.15 * w, heartTop + 0.12 * h, 0.07 * w, 0.045 * h)), Mix(kRedHigh, kWhite, 0.6));
}

}  // namespace

// ----------------------------------------------------------------------------------------- logo

void PaintLogo(PixelCanvas& c, Colour back) {
    const int w = c.Width(), h = c.Height();
    const double scale = h / static_cast<double>(kLogoSize.y);
    // The letters' room: clear of the badge below and of the leaf on the right.
    const double roomLeft = kBadgeOverLogoLeft * w, roomRight = 0.765 * w;
    const double roomTop = 0.05 * h, roomBottom = 0.71 * h;
    FontDesc font{"Tahoma", PointsFor(0.40 * h, scale), 238, true};

    // Measured first at a size sure to fit, then drawn at the size that fills the room and moved
    // so that its ink sits in the room: whatever the font's metrics, the letters fill the room.
    auto em = [&] { return font.points * 96.0 * scale / 72.0; };  // in canvas pixels
    Mask fine = FineLetters(c, kLogoText, roomLeft, 0, font);
    Rect ink = InkOf(fine);
    double thicken = Empty(ink) ? 0.0 : Thickening(fine, kFine * em());
    // Twice: a face may be bold at one size and thin at another (bitmaps for the small sizes).
    for (int pass = 0; pass < 2 && !Empty(ink); ++pass) {
        const double grow = 2 * thicken * kFine * em();
        font.points *= std::min(kFine * (roomRight - roomLeft) / (ink.Width() + grow),
                                kFine * (roomBottom - roomTop) / (ink.Height() + grow));
        fine = FineLetters(c, kLogoText, roomLeft, 0, font);
        ink = InkOf(fine);
        if (!Empty(ink)) thicken = Thickening(fine, kFine * em());
    }
    if (thicken > 0) {
        fine = Widened(fine, thicken * kFine * em());
        ink = InkOf(fine);
    }
    if (!Empty(ink)) {
        const int dx = Round(kFine * roomLeft) - ink.left;
        const int dy = Round(kFine * (roomTop + roomBottom) / 2 - (ink.top + ink.bottom) / 2.0);
        fine = fine.Shifted(dx, dy);
        ink = {ink.left + dx, ink.top + dy, ink.right + dx, ink.bottom + dy};
    }
    const Mask mask = fine.Reduced(kFine);

    c.Fill({0, 0, w, h}, back);
    // A soft shadow down and to the right, a white rim, then the letters shaded from a light
    // top through the pure blue to a deep foot, like the light on the dialogs' buttons.
    const Mask shadow = Blurred(mask, std::max(1, Round(1.1 * scale)));
    const int sx = std::max(1, Round(1.2 * scale)), sy = std::max(1, Round(1.6 * scale));
    const Mask rim = Widened(mask, 1.1 * scale);
    const double top = ink.top / static_cast<double>(kFine), foot = top + 0.8 * ink.Height() / kFine;
    for (int y = 0; y < h; ++y) {
        const double t = std::clamp((y + 0.5 - top) / (foot - top), 0.0, 1.0);
        const Colour letter = t < 0.45   ? Mix(Rgb(110, 160, 255), Rgb(40, 90, 255), t / 0.45)
                              : t < 0.55 ? Mix(Rgb(40, 90, 255), kBlue, (t - 0.45) / 0.1)
                                         : Mix(kBlue, Rgb(0, 0, 168), (t - 0.55) / 0.45);
        for (int x = 0; x < w; ++x) {
            c.Blend(x, y, kNavy, 0.42 * shadow.At(x - sx, y - sy));
            c.Blend(x, y, kWhite, rim.At(x, y));
            c.Blend(x, y, letter, mask.At(x, y));
        }
    }

    // The leaf to the right of the letters, where the badge leaves the logo open to the foot.
    const double leafW = 0.145 * w, leafCx = 0.885 * w;
    const double leafTop = 0.06 * h, leafBottom = std::min(0.86 * h, leafTop + 1.45 * leafW);
    PaintLeaf(c, leafCx - leafW / 2, leafTop, leafCx + leafW / 2, leafBottom, std::max(1.0, 0.07 * leafW), back);
}

// ---------------------------------------------------------------------------------------- badge

std::string BadgeLine1() {
    const std::string minor = SuffixedVersion(KURDOP_VERSION_MINOR);  // "6-os verzió"
    return std::to_string(KURDOP_VERSION_MAJOR) + "." + minor;
}

void PaintBadge(PixelCanvas& c, Colour back) {
    const int w = c.Width(), h = c.Height();
    const double scale = std::min(w / static_cast<double>(kBadgeSize.x), h / static_cast<double>(kBadgeSize.y));
    const double rim = std::max(1, Round(scale));
    c.Fill({0, 0, w, h}, back);

    const double left = std::round(0.085 * w), right = w - left;
    const double top = std::round(0.03 * h), bottom = std::round(0.8 * h);
    const double corner = 0.16 * h;

    // The ribbon's tails, lower than the band and behind it, each with a notch at its end; where
    // a tail turns behind the band, its fold lies in shadow.
    const double tailTop = std::round(0.32 * h), tailBottom = h - std::round(0.04 * h);
    const double tailIn = left + std::round(0.05 * w), notch = 0.075 * w, mid = (tailTop + tailBottom) / 2;
    const Shade tailShade = VerticalGradient(Rgb(120, 156, 204), Rgb(58, 96, 160), tailTop, tailBottom);
    for (const bool rightSide : {false, true}) {
        auto x = [&](double fromLeft) { return rightSide ? w - fromLeft : fromLeft; };
        Outlined(c,
                 Polygon({x(0), tailTop, x(tailIn), tailTop, x(tailIn), tailBottom, x(0), tailBottom, x(notch), mid}),
                 Polygon({x(1.4 * rim), tailTop + rim, x(tailIn - rim), tailTop + rim, x(tailIn - rim),
                          tailBottom - rim, x(1.4 * rim), tailBottom - rim, x(notch + rim), mid}),
                 tailShade, kRim);
        FillShape(c, Polygon({x(left), bottom - rim, x(tailIn), bottom - rim, x(tailIn), tailBottom}),
                  Rgb(28, 56, 104));
    }

    // The band: the buttons' white-to-grey face in their blue-grey rim, with a light line inside.
    Outlined(c, RoundRect(left, top, right, bottom, corner),
             RoundRect(left + rim, top + rim, right - rim, bottom - rim, corner - rim),
             VerticalGradient(kWhite, kFaceLow, top, bottom), kRim);
    const double in = 2.5 * rim, thin = std::max(1.0, 0.6 * scale);
    FillShape(c,
              Minus(RoundRect(left + in, top + in, right - in, bottom - in, corner - in),
                    RoundRect(left + in + thin, top + in + thin, right - in - thin, bottom - in - thin,
                              corner - in - thin)),
              Mix(kSoftRim, kWhite, 0.25));

    // The two lines, centred together in the band.
    const double textScale = h / static_cast<double>(kBadgeSize.y);
    const FontDesc first{"Tahoma", PointsFor(0.275 * h, textScale), 238, true};
    const FontDesc second{"Tahoma", PointsFor(0.24 * h, textScale), 238, true};
    TextStyle centred = Plain();
    centred.align = TextStyle::Align::Centre;
    const int textLeft = Round(left + 3 * rim), textRight = Round(right - 3 * rim);
    const std::string line1 = BadgeLine1();
    const int h1 = c.TextHeight(line1, first, textRight - textLeft, centred);
    const int h2 = c.TextHeight(kBadgeLine2, second, textRight - textLeft, centred);
    const int y1 = Round((top + bottom - h1 - h2) / 2);
    c.Text(line1, {textLeft, y1, textRight, y1 + h1}, first, kNavy, centred);
    c.Text(kBadgeLine2, {textLeft, y1 + h1, textRight, y1 + h1 + h2}, second, kBlue, centred);
}

// --------------------------------------------------------------------------------------- author

void PaintAuthor(PixelCanvas& c, Colour back) {
    const int w = c.Width(), h = c.Height();
    const double s = std::min(w / static_cast<double>(kAuthorSize.x), h / static_cast<double>(kAuthorSize.y));
    const double ox = (w - kAuthorSize.x * s) / 2, oy = (h - kAuthorSize.y * s) / 2;
    // Drawn on a 71 x 69 grid of units, scaled to the canvas.
    auto X = [&](double u) { return ox + u * s; };
    auto Y = [&](double u) { return oy + u * s; };
    auto L = [&](double u) { return u * s; };
    const double frame = std::max(1, Round(s));
    const double corner = L(9);

    c.Fill({0, 0, w, h}, back);
    const Shape inner = RoundRect(frame, frame, w - frame, h - frame, corner - frame);
    Outlined(c, RoundRect(0, 0, w, h, corner), inner,
             VerticalGradient(Rgb(244, 248, 253), Rgb(196, 212, 232), 0, h), kSoftRim);
    const Mask inside = Coverage(inner, w, h);

    const Colour skin = Rgb(252, 220, 190), skinLow = Rgb(240, 194, 158), skinEdge = Rgb(196, 136, 104);
    const Colour hair = Rgb(118, 78, 50), hairLow = Rgb(80, 50, 32), hairEdge = Rgb(58, 36, 24);
    const double line = L(0.9);

    // Shoulders in a blue jumper, a white shirt collar at the neck.
    const Shape body = RoundRect(X(6), Y(51), X(65), Y(85), L(15));
    Rimmed(c, body, line, VerticalGradient(Rgb(86, 126, 196), Rgb(34, 62, 128), Y(51), Y(69)), Rgb(22, 42, 92),
           &inside);
    const Shape vee = Polygon({X(28), Y(50), X(43), Y(50), X(35.5), Y(62.5)});
    Rimmed(c, vee, line, VerticalGradient(kWhite, Rgb(222, 228, 238), Y(50), Y(62)), Rgb(22, 42, 92), &inside);
    const Shape neck = RoundRect(X(30.5), Y(40), X(40.5), Y(54.5), L(4));
    Rimmed(c, neck, line, VerticalGradient(skinLow, skin, Y(44), Y(54)), skinEdge);
    FillShape(c, Ellipse(X(35.5), Y(44.5), L(5.5), L(3)), Mix(skinLow, skinEdge, 0.35));
    for (const int side : {-1, 1}) {
        const Shape collar = Polygon({X(35.5 - side * 6.2), Y(50), X(35.5), Y(55.8), X(35.5 - side * 3.8), Y(58.8)});
        Rimmed(c, collar, 0.8 * line, VerticalGradient(kWhite, Rgb(226, 232, 240), Y(50), Y(59)), Rgb(120, 134, 160));
    }

    // Hair behind, ears, then the face.
    const Shape hairBack = Ellipse(X(35.5), Y(24.5), L(15.8), L(15));
    Rimmed(c, hairBack, line, VerticalGradient(hair, hairLow, Y(10), Y(38)), hairEdge);
    for (const int side : {-1, 1}) {
        const Shape ear = Ellipse(X(35.5 + side * 13.6), Y(31), L(2.8), L(4));
        Rimmed(c, ear, line, Flat(skinLow), skinEdge);
    }
    const Shape face = Ellipse(X(35.5), Y(30), L(13.6), L(16.2));
    Rimmed(c, face, line, VerticalGradient(skin, skinLow, Y(22), Y(46)), skinEdge);
    const Shape faceAndRim = Ellipse(X(35.5), Y(30), L(13.6) + line, L(16.2) + line);

    // The fringe, parted on his right and swept across, with a gleam of light.
    const Shape fringe =
        Intersect(faceAndRim,
                  Polygon({X(19), Y(30), X(20), Y(17), X(27), Y(9.5), X(38), Y(8), X(48), Y(12.5), X(52), Y(22),
                           X(51.5), Y(29), X(48.6), Y(22.5), X(45), Y(18.5), X(39), Y(18), X(31), Y(20.2), X(25.5),
                           Y(23.5), X(22.4), Y(29)}));
    Rimmed(c, fringe, line, VerticalGradient(hair, hairLow, Y(8), Y(26)), hairEdge);
    const Shape tuft = Polygon({X(35), Y(9.8), X(37.2), Y(6.8), X(40.6), Y(5.2), X(39.6), Y(7.4), X(42.8), Y(7.2),
                                X(41.4), Y(9.2), X(43.5), Y(10.6)});
    Rimmed(c, tuft, line, VerticalGradient(hair, hairLow, Y(4), Y(11)), hairEdge);
    FillShape(c, Intersect(faceAndRim, Polygon({X(33), Y(8.5), X(44), Y(9), X(43), Y(12)})), hair);
    FillShape(c, Intersect(fringe, Segment(X(30), Y(13.5), X(42), Y(12.2), L(1.6))), Mix(hair, kWhite, 0.3));

    // Brows, eyes with a glint, the round glasses.
    for (const int side : {-1, 1}) {
        const double ex = 35.5 + side * 6;
        FillShape(c, Segment(X(ex - 2.6), Y(23.4 - (side > 0 ? 0.4 : 0)), X(ex + 2.6), Y(23.4 - (side < 0 ? 0.4 : 0)),
                             L(1.3)),
                  hairEdge);
        FillShape(c, Circle(X(ex), Y(30), L(4.5)), Mix(skin, kWhite, 0.35));
        FillShape(c, Ellipse(X(ex), Y(30.3), L(1.35), L(1.7)), Rgb(52, 40, 40));
        FillShape(c, Circle(X(ex + 0.45), Y(29.6), L(0.5)), kWhite);
        FillShape(c, Minus(Circle(X(ex), Y(30), L(5.4)), Circle(X(ex), Y(30), L(4.3))), Rgb(40, 50, 86));
        FillShape(c, Segment(X(ex - side * 3.2 - 1.3), Y(27), X(ex - side * 3.2 + 1.5), Y(25.2), L(0.8)),
                  Mix(kWhite, skin, 0.25));
        FillShape(c, Segment(X(35.5 + side * 11.2), Y(29.4), X(35.5 + side * 13.4), Y(28.8), L(1.1)),
                  Rgb(40, 50, 86));
    }
    FillShape(c, Segment(X(34.1), Y(29.4), X(36.9), Y(29.4), L(1.1)), Rgb(40, 50, 86));

    // Nose, cheeks and a smile.
    FillShape(c, Ellipse(X(35.8), Y(36.2), L(1.7), L(1.1)), Mix(skinLow, skinEdge, 0.45));
    for (const int side : {-1, 1}) {
        FillShape(c, Ellipse(X(35.5 + side * 8.6), Y(37.2), L(2.6), L(1.5)), Mix(skin, Rgb(240, 128, 120), 0.35));
    }
    FillShape(c, Minus(Ellipse(X(35.5), Y(39.2), L(5.2), L(3.6)), Ellipse(X(35.5), Y(37.3), L(6), L(3.4))),
              Rgb(168, 78, 68));
}

}  // namespace kurdop::dialogs
