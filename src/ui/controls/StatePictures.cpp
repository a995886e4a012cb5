/*
 * Paints the check box and option button state pictures pixel by pixel at any size, starting from
 * a set of face colours for each look. FacesFor picks the frame colour, the two ends of the face's
 * shade and the mark colour. Unit and Rim scale every length from the 13-pixel design, so at size
 * 26 each coordinate doubles. Each painter draws back to front on the canvas: frame, shaded face,
 * the hover ring for MouseOver, then the mark, so each fill covers the ones before it. The
 * high-contrast painters keep the same shapes but take every colour from the system colours passed
 * in.
 */
#include "ui/controls/StatePictures.h"

#include <algorithm>
#include <cmath>

#include "ui/ControlDesc.h"
#include "ui/Raster.h"

using namespace kurdop::ui;

namespace kurdop::controls {
namespace {

// The four colours of one look: the frame, the two ends of the face's diagonal shade, and the tick
// or dot.
struct Faces {
    Colour border, top, bottom, mark;
};

// Idle and MouseOver share the default faces, and MouseOver differs only by the ring the painters
// add; Pushed darkens the shade's top end, and Disabled gives both ends one colour, so its face is
// flat.
Faces FacesFor(PictureLook look) {
    switch (look) {
        case PictureLook::Pushed:
            return {kPictureBorder, Rgb(176, 176, 167), Rgb(226, 226, 218), kTickGreen};
        case PictureLook::Disabled:
            return {kPictureDisabledBorder, Rgb(245, 244, 234), Rgb(245, 244, 234), kDisabledMark};
        case PictureLook::Idle:
        case PictureLook::MouseOver:
            break;
    }
    return {kPictureBorder, Rgb(220, 220, 213), Rgb(255, 255, 255), kTickGreen};
}

// Line width of the box and the rim: one pixel at 13, growing with the picture.
double Unit(int size) { return size / 13.0; }
// Rounded to whole pixels and at least 1: size 13 gives 1, size 20 gives lround(1.54) = 2, size 26
// gives 2, and a size under 7 would round to 0 but still keeps a one-pixel frame.
int Rim(int size) { return std::max(1, static_cast<int>(std::lround(Unit(size)))); }

// The face's light falls from the top left.
Shade DiagonalShade(Colour top, Colour bottom, int size) {
    // The mix runs from 0 at the top-left corner to 1 at (size, size), so at size 13 the point
    // (6.5, 6.5) is half way; the colours are captured by value, so the closure can outlive this
    // call.
    return [=](double x, double y) { return Mix(top, bottom, std::clamp((x + y) / (2.0 * size), 0.0, 1.0)); };
}

void Tick(PixelCanvas& c, int size, Colour colour) {
    const double u = Unit(size);
    // In 13-pixel units: a short stroke down to the right ending at (5.5, 8.6), then a long one up
    // to the right; at size 26 every coordinate and the 1.9 width double, and the union keeps the
    // joint from being filled twice.
    const double w = 1.9 * u;
    FillShape(c, Union(Segment(3.4 * u, 6.4 * u, 5.5 * u, 8.6 * u, w), Segment(5.5 * u, 8.6 * u, 9.6 * u, 4.2 * u, w)),
              colour);
}

}  // namespace

int StatePictureSize(int dpi) { return TwipsToPixels(195, dpi); }

// The full-square fill in the frame colour leaves only a rim-wide band once the face is drawn over
// it; a value other than 1 or 2 paints no mark.
void PaintCheckPicture(PixelCanvas& c, int size, int value, PictureLook look) {
    const Faces f = FacesFor(look);
    const int rim = Rim(size);
    c.Fill({0, 0, size, size}, f.border);
    // The predicate accepts every point, so the shape is the whole inset square; its shade still
    // spans the full picture size, not the inset.
    FillShape(c, Shape{{double(rim), double(rim), double(size - rim), double(size - rim)}, [](double, double) { return true; }},
              DiagonalShade(f.top, f.bottom, size));
    if (look == PictureLook::MouseOver) {
        // A warm two-step ring just inside the border.
        const Rect outer{rim, rim, size - rim, size - rim};
        // 2 * rim one-pixel rings that step inward, the first rim of them in the outer colour and
        // the next rim in the inner; at size 26, rim 2 gives four rings, 2 to 5 pixels in from the
        // edge.
        for (int k = 0; k < 2 * rim; ++k) {
            const Colour colour = k < rim ? kHoverOuter : kHoverInner;
            const Rect r{outer.left + k, outer.top + k, outer.right - k, outer.bottom - k};
            // Each ring is four one-pixel strips (top, bottom, left, right); the corners get the
            // same colour twice.
            c.Fill({r.left, r.top, r.right, r.top + 1}, colour);
            c.Fill({r.left, r.bottom - 1, r.right, r.bottom}, colour);
            c.Fill({r.left, r.top, r.left + 1, r.bottom}, colour);
            c.Fill({r.right - 1, r.top, r.right, r.bottom}, colour);
        }
    }
    if (value == 1) {
        Tick(c, size, f.mark);
    } else if (value == 2) {
        const double u = Unit(size);
        // At size 13, a = 4 and b = 9, a 5-pixel block centred in the box; at 26, a = 8 and b =
        // 18.
        const int a = static_cast<int>(std::lround(4 * u)), b = size - a;
        // A disabled box takes the mark colour; every other look uses a fixed green that is not
        // kTickGreen.
        c.Fill({a, a, b, b}, look == PictureLook::Disabled ? f.mark : Rgb(73, 181, 73));
    }
}

// The corners outside the circle are not drawn by the button, so the whole square is first filled
// with back.
void PaintOptionPicture(PixelCanvas& c, int size, bool checked, PictureLook look, Colour back) {
    const Faces f = FacesFor(look);
    // rim is kept as a double here so that the circle radii below subtract without rounding.
    const double r = size / 2.0, rim = Rim(size);
    c.Fill({0, 0, size, size}, back);
    FillShape(c, Circle(r, r, r), f.border);
    FillShape(c, Circle(r, r, r - rim), DiagonalShade(f.top, f.bottom, size));
    if (look == PictureLook::MouseOver) {
        // Two rim-wide rings, each the difference of two circles, drawn just inside the frame,
        // outer colour first.
        FillShape(c, Minus(Circle(r, r, r - rim), Circle(r, r, r - 2 * rim)), kHoverOuter);
        FillShape(c, Minus(Circle(r, r, r - 2 * rim), Circle(r, r, r - 3 * rim)), kHoverInner);
    }
    if (checked) {
        // Radius 2.6 units: at size 13 the dot is 5.2 pixels across.
        const double dot = 2.6 * Unit(size);
        if (look == PictureLook::Disabled) {
            FillShape(c, Circle(r, r, dot), f.mark);
        } else {
            // The gradient spans exactly the dot, from its top edge r - dot to its bottom edge r +
            // dot.
            FillShape(c, Circle(r, r, dot), VerticalGradient(Rgb(109, 220, 109), Rgb(33, 150, 33), r - dot, r + dot));
        }
    }
}

// The frame is the whole square in ink, or in highlight while pointed at, with the face cut out in
// window colour; Pushed draws the same as Idle here.
void PaintCheckPictureHighContrast(PixelCanvas& c, int size, int value, PictureLook look,
                                   const HighContrastColours& hc) {
    const int rim = Rim(size);
    const Colour ink = look == PictureLook::Disabled ? hc.grayText : hc.text;
    c.Fill({0, 0, size, size}, look == PictureLook::MouseOver ? hc.highlight : ink);
    c.Fill({rim, rim, size - rim, size - rim}, hc.window);
    if (value == 1) Tick(c, size, ink);
    if (value == 2) {
        const int a = static_cast<int>(std::lround(4 * Unit(size)));
        // The same centred block as the greyed value of PaintCheckPicture, but in ink.
        c.Fill({a, a, size - a, size - a}, ink);
    }
}

// The square is first filled with window colour so the corners match the face; there is no hover
// ring, and only the frame takes the highlight colour.
void PaintOptionPictureHighContrast(PixelCanvas& c, int size, bool checked, PictureLook look,
                                   const HighContrastColours& hc) {
    const double r = size / 2.0, rim = Rim(size);
    const Colour ink = look == PictureLook::Disabled ? hc.grayText : hc.text;
    c.Fill({0, 0, size, size}, hc.window);
    FillShape(c, Circle(r, r, r), look == PictureLook::MouseOver ? hc.highlight : ink);
    FillShape(c, Circle(r, r, r - rim), hc.window);
    if (checked) FillShape(c, Circle(r, r, 2.6 * Unit(size)), ink);
}

}  // namespace kurdop::controls
