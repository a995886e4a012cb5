// The flat button's picture, row by row: the faces, the hover and focus borders, the outline
// with its softened corners, and the caption.

#include <algorithm>

#include "ui/controls/FlatButton.h"

using namespace kurdop::ui;

namespace kurdop::controls {
namespace {

// The painter's edges: R is the last column, B one below the last row.
struct Edges {
    // Each face and border places its rows as offsets from T or B and its columns from L or R, so
    // the picture follows the button's size.
    int L, T, R, B;
};

// A line from (x1, y) up to, not including, (x2, y), one pixel high.
void HLine(Canvas& c, int x1, int x2, int y, Colour colour) { c.Fill({x1, y, x2, y + 1}, colour); }

// A horizontal stroke `width` pixels high centred on row y: rows y - width/2 to y + width/2 - 1.
void HStroke(Canvas& c, int x1, int x2, int y, int width, Colour colour) {
    // For an odd width the extra row falls below y: width 3 on y = 10 fills rows 9 to 11, and
    // width 4 fills rows 8 to 11.
    c.Fill({x1, y - width / 2, x2, y - width / 2 + width}, colour);
}

// A vertical stroke `width` pixels wide centred on column x, from row y1 up to, not including, y2.
void VStroke(Canvas& c, int x, int y1, int y2, int width, Colour colour) {
    // Width 2 on x = 5 fills columns 4 and 5, so the stroke covers x and the column to its left.
    c.Fill({x - width / 2, y1, x - width / 2 + width, y2}, colour);
}

void Frame(Canvas& c, int w, int h, Colour colour) {
    c.Fill({0, 0, w, 1}, colour);
    c.Fill({0, h - 1, w, h}, colour);
    c.Fill({0, 0, 1, h}, colour);
    c.Fill({w - 1, 0, w, h}, colour);
}

void NormalFace(Canvas& c, const Edges& e, Colour background) {
    c.Fill({0, 0, c.Width(), c.Height()}, background);
    // v falls by one per row from 253 and stops at 229, so every row from the 25th on gets (231,
    // 231, 229).
    int v = 253;
    for (int y = e.T + 3; y <= e.B - 3; ++y) {
        HLine(c, e.L, e.R, y, Rgb(v + 2, v + 2, v));
        if (v >= 230) --v;
    }
    // Row B - 2 lies below the gradient, while B - 3 and B - 4 replace its last two rows. Rows T
    // to T + 2 and B - 1 keep the background for the borders and outline.
    HLine(c, e.L, e.R, e.B - 2, Rgb(214, 208, 197));
    HLine(c, e.L, e.R, e.B - 3, Rgb(226, 223, 214));
    HLine(c, e.L, e.R, e.B - 4, Rgb(236, 235, 230));
}

void PushedFace(Canvas& c, const Edges& e, Colour background) {
    c.Fill({0, 0, c.Width(), c.Height()}, background);
    int v = 218;
    // Four-row bands centred on T + 3, T + 7 and so on cover every row from T + 1 without gaps. v
    // drops only once, so the first band is (226, 225, 218) and the rest are (225, 224, 217).
    for (int y = e.T + 3; y <= e.B - 2; y += 4) {
        HStroke(c, e.L, e.R, y, 4, Rgb(v + 8, v + 7, v));
        if (v > 217) --v;
    }
    HLine(c, e.L, e.R, e.T + 1, Rgb(209, 204, 192));
    HLine(c, e.L, e.R, e.T + 2, Rgb(220, 216, 207));
    HLine(c, e.L, e.R, e.B - 3, Rgb(234, 233, 227));
    HLine(c, e.L, e.R, e.B - 2, Rgb(242, 241, 238));
}

void HoverBorder(Canvas& c, const Edges& e) {
    HLine(c, e.L + 2, e.R - 1, e.T + 1, Rgb(255, 240, 207));
    HLine(c, e.L + 1, e.R, e.T + 2, Rgb(253, 216, 137));
    int r = 254, g = 223, b = 154;
    // The outer columns L + 1 and R - 1 start at T + 2 and step while b is above 48. b runs 154,
    // 147, ..., 49, 42, so after 16 steps the colour stays at (238, 175, 42).
    for (int y = e.T + 2; y <= e.B - 3; ++y) {
        c.Pixel(e.L + 1, y, Rgb(r, g, b));
        c.Pixel(e.R - 1, y, Rgb(r, g, b));
        if (b > 48) {
            g -= 3;
            r -= 1;
            b -= 7;
        }
    }
    r = 252, g = 210, b = 121;
    // The inner columns L + 2 and R - 2 step while b is at least 57. Nine steps from 121 end at
    // (243, 174, 49).
    for (int y = e.T + 3; y <= e.B - 3; ++y) {
        c.Pixel(e.L + 2, y, Rgb(r, g, b));
        c.Pixel(e.R - 2, y, Rgb(r, g, b));
        if (b >= 57) {
            g -= 4;
            r -= 1;
            b -= 8;
        }
    }
    // This row takes whatever colour the inner gradient ended at, so it continues the sides even
    // on a button too short to reach the last step.
    HLine(c, e.L + 3, e.R, e.B - 3, Rgb(r, g, b));
    HLine(c, e.L + 2, e.R - 1, e.B - 2, Rgb(229, 151, 0));
}

void FocusBorder(Canvas& c, const Edges& e) {
    HLine(c, e.L + 2, e.R - 1, e.T + 1, Rgb(206, 231, 251));
    HLine(c, e.L + 1, e.R, e.T + 2, Rgb(188, 212, 246));
    int r = 186, g = 211, b = 246;
    // Each two-wide stroke covers columns L + 1 to L + 2 and R - 2 to R - 1. The colour steps
    // while b is at least 228, and 19 steps from 246 end at (110, 154, 227).
    for (int y = e.T + 3; y <= e.B - 4; ++y) {
        VStroke(c, e.L + 2, y, y + 1, 2, Rgb(r, g, b));
        VStroke(c, e.R - 1, y, y + 1, 2, Rgb(r, g, b));
        if (b >= 228) {
            g -= 3;
            r -= 4;
            b -= 1;
        }
    }
    HLine(c, e.L + 1, e.R - 1, e.B - 3, Rgb(r, g, b));
    c.Pixel(e.L + 2, e.B - 2, Rgb(77, 125, 193));
    HLine(c, e.L + 3, e.R - 2, e.B - 2, Rgb(97, 125, 229));
    c.Pixel(e.R - 2, e.B - 2, Rgb(77, 125, 193));
}

void Outline(Canvas& c, const Edges& e) {
    // The outline is drawn after any face or border, so the frame and these corner pixels
    // overwrite what those painted at the edges.
    Frame(c, c.Width(), c.Height(), Rgb(0, 60, 116));
    // At each corner, the two pixels beside the corner pixel take one colour and the pixel
    // diagonally inside takes another. The corner pixel itself keeps the frame colour.
    for (const Point p : {Point{e.L, e.T + 1}, Point{e.L + 1, e.T}, Point{e.R - 1, e.T}, Point{e.R, e.T + 1},
                          Point{e.L, e.B - 2}, Point{e.L + 1, e.B - 1}, Point{e.R, e.B - 2}, Point{e.R - 1, e.B - 1}}) {
        c.Pixel(p.x, p.y, Rgb(122, 149, 168));
    }
    for (const Point p : {Point{e.L + 1, e.T + 1}, Point{e.R - 1, e.T + 1}, Point{e.L + 1, e.B - 2},
                          Point{e.R - 1, e.B - 2}}) {
        c.Pixel(p.x, p.y, Rgb(37, 87, 131));
    }
}

void DisabledFace(Canvas& c, const Edges& e) {
    c.Fill({0, 0, c.Width(), c.Height()}, Rgb(245, 244, 234));
    Frame(c, c.Width(), c.Height(), Rgb(201, 199, 186));
    // Each corner is softened by three pixels of one colour around the corner pixel and two of
    // another one step further in.
    for (const Point p : {Point{e.L, e.T + 1}, Point{e.L + 1, e.T + 1}, Point{e.L + 1, e.T}, Point{e.R - 1, e.T},
                          Point{e.R - 1, e.T + 1}, Point{e.R, e.T + 1}, Point{e.L, e.B - 2}, Point{e.L + 1, e.B - 2},
                          Point{e.L + 1, e.B - 1}, Point{e.R, e.B - 2}, Point{e.R - 1, e.B - 2},
                          Point{e.R - 1, e.B - 1}}) {
        c.Pixel(p.x, p.y, Rgb(216, 213, 199));
    }
    for (const Point p : {Point{e.L + 1, e.T + 2}, Point{e.L + 2, e.T + 1}, Point{e.R - 2, e.T + 1},
                          Point{e.R - 1, e.T + 2}, Point{e.L + 1, e.B - 3}, Point{e.L + 2, e.B - 2},
                          Point{e.R - 1, e.B - 3}, Point{e.R - 2, e.B - 2}}) {
        c.Pixel(p.x, p.y, Rgb(234, 233, 222));
    }
}

// High contrast: a plain face in the system's colours, the outline in the text colour, hover
// and focus as a second ring in the highlight colour.
void HighContrastFace(Canvas& c, const FlatButtonLook& look) {
    const int w = c.Width(), h = c.Height();
    c.Fill({0, 0, w, h}, look.hcFace);
    Frame(c, w, h, look.enabled ? look.hcText : look.hcGrayText);
    // Hover, focus and pushed all show the same ring one pixel inside the frame. A disabled button
    // shows no ring.
    if (look.enabled && (look.hover || look.focus || look.pushed)) {
        c.Fill({1, 1, w - 1, 2}, look.hcHighlight);
        c.Fill({1, h - 2, w - 1, h - 1}, look.hcHighlight);
        c.Fill({1, 1, 2, h - 1}, look.hcHighlight);
        c.Fill({w - 2, 1, w - 1, h - 1}, look.hcHighlight);
    }
}

}  // namespace

void PaintFlatButton(Canvas& canvas, const FlatButtonLook& look) {
    const Edges e{0, 0, look.width - 1, look.height};
    Colour text = look.foreColor;
    // High contrast is checked before the enabled state, so its face replaces both the normal and
    // the disabled picture.
    if (look.highContrast) {
        HighContrastFace(canvas, look);
        text = look.enabled ? look.hcText : look.hcGrayText;
    } else if (look.enabled) {
        // A pushed face shows neither the hover nor the focus border, and hover takes priority
        // over focus.
        if (look.pushed) {
            PushedFace(canvas, e, look.background);
        } else {
            NormalFace(canvas, e, look.background);
            if (look.hover) {
                HoverBorder(canvas, e);
            } else if (look.focus) {
                FocusBorder(canvas, e);
            }
        }
        Outline(canvas, e);
        text = look.hover ? look.hoverForeColor : look.foreColor;
    } else {
        DisabledFace(canvas, e);
        text = kDisabledText;
    }
    const TextStyle style{TextStyle::Align::Centre, true, true, false};
    const int h = canvas.TextHeight(look.caption, look.font, look.width, style);
    // The text box is h rows tall around the middle: a height of 23 with h = 13 gives rows 5 up to
    // 18.
    const Rect r{0, RoundHalfEven(look.height / 2.0 - h / 2.0), look.width, RoundHalfEven(look.height / 2.0 + h / 2.0)};
    canvas.Text(look.caption, r, look.font, text, style);
}

// The window paints these four pixels in the parent's colour and also cuts them out of its region.
std::vector<Point> FlatButtonCutCorners(int width, int height) {
    return {{0, 0}, {0, height - 1}, {width - 1, 0}, {width - 1, height - 1}};
}

}  // namespace kurdop::controls
