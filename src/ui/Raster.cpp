/*
 * Describes shapes as a bounding box plus an inside test, combines them, and fills them into a
 * PixelCanvas with antialiasing. Each pixel under the box is sampled on a 5 by 5 grid, and its
 * shade is blended with the fraction of samples that fall inside. A Shade gives a colour at each
 * pixel's centre, so a fill can be flat or a vertical gradient.
 */
#include "ui/Raster.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace kurdop::ui {
namespace {

constexpr int kSamples = 5;  // per axis: 25 coverage levels

}  // namespace

Rect PixelsUnder(const Box& box, int width, int height) {
    // Floor and ceil take every pixel the box touches even partly, clamped to the canvas; a box
    // from 2.3 to 5.1 gives pixels 2 to 5.
    return {std::max(0, static_cast<int>(std::floor(box.x0))),
            std::max(0, static_cast<int>(std::floor(box.y0))),
            std::min(width, static_cast<int>(std::ceil(box.x1))),
            std::min(height, static_cast<int>(std::ceil(box.y1)))};
}

double PixelCoverage(const Shape& shape, int i, int j) {
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            // The samples sit at offsets 0.1, 0.3, 0.5, 0.7 and 0.9 within pixel (i, j).
            if (shape.inside(i + (sx + 0.5) / kSamples, j + (sy + 0.5) / kSamples)) ++hits;
        }
    }
    // For example, 13 of 25 samples inside gives a coverage of 0.52.
    return static_cast<double>(hits) / (kSamples * kSamples);
}

Shape Circle(double cx, double cy, double r) { return Ellipse(cx, cy, r, r); }

Shape Ellipse(double cx, double cy, double rx, double ry) {
    return {{cx - rx, cy - ry, cx + rx, cy + ry}, [=](double x, double y) {
                const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                return dx * dx + dy * dy <= 1.0;
            }};
}

Shape RoundRect(double x0, double y0, double x1, double y1, double r) {
    return {{x0, y0, x1, y1}, [=](double x, double y) {
                // The right and bottom edges are half-open, so a rectangle from 0 to 10 covers
                // exactly 10 pixels.
                if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
                // dx and dy are how far the point lies beyond the rectangle inset by r, and zero
                // within it; both are positive only in a corner, where the point must lie within r
                // of the inset corner.
                const double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
                const double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
                return dx * dx + dy * dy <= r * r;
            }};
}

Shape Segment(double x0, double y0, double x1, double y1, double w) {
    const double h = w / 2;
    return {{std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h},
            [=](double x, double y) {
                const double vx = x1 - x0, vy = y1 - y0;
                const double len2 = vx * vx + vy * vy;
                // t is the point's projection onto the segment, clamped to its ends, so the shape
                // is a band of width w with round caps; a zero-length segment gives a disc of
                // radius w/2.
                double t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                const double dx = x - (x0 + t * vx), dy = y - (y0 + t * vy);
                return dx * dx + dy * dy <= h * h;
            }};
}

Shape Polygon(std::initializer_list<double> xy) {
    // The points are shared, so copies of the inside test do not copy the list.
    auto points = std::make_shared<std::vector<double>>(xy);
    Box box{1e9, 1e9, -1e9, -1e9};
    for (std::size_t i = 0; i + 1 < points->size(); i += 2) {
        box.x0 = std::min(box.x0, (*points)[i]);
        box.x1 = std::max(box.x1, (*points)[i]);
        box.y0 = std::min(box.y0, (*points)[i + 1]);
        box.y1 = std::max(box.y1, (*points)[i + 1]);
    }
    return {box, [points](double x, double y) {
                const std::vector<double>& p = *points;
                const std::size_t n = p.size() / 2;
                bool in = false;
                // Even-odd rule: each edge crossed by a ray to the right of the point flips in.
                // The test (yi > y) != (yj > y) skips horizontal edges, so yj never equals yi in
                // the division. With no points the loop does not run, and nothing is inside.
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
                }
                return in;
            }};
}

Shape Union(Shape a, Shape b) {
    const Box box{std::min(a.box.x0, b.box.x0), std::min(a.box.y0, b.box.y0), std::max(a.box.x1, b.box.x1),
                  std::max(a.box.y1, b.box.y1)};
    return {box, [a = std::move(a.inside), b = std::move(b.inside)](double x, double y) { return a(x, y) || b(x, y); }};
}

Shape Minus(Shape a, Shape b) {
    // The box stays a's, since taking b away can only shrink the shape.
    return {a.box, [a = std::move(a.inside), b = std::move(b.inside)](double x, double y) { return a(x, y) && !b(x, y); }};
}

void FillShape(PixelCanvas& canvas, const Shape& shape, Colour colour) {
    FillShape(canvas, shape, [colour](double, double) { return colour; });
}

void FillShape(PixelCanvas& canvas, const Shape& shape, const Shade& shade) {
    const Rect under = PixelsUnder(shape.box, canvas.Width(), canvas.Height());
    for (int j = under.top; j < under.bottom; ++j) {
        for (int i = under.left; i < under.right; ++i) {
            const double a = PixelCoverage(shape, i, j);
            // Pixels with no sample inside are left untouched.
            if (a > 0) canvas.Blend(i, j, shade(i + 0.5, j + 0.5), a);
        }
    }
}

Shade VerticalGradient(Colour top, Colour bottom, double y0, double y1) {
    // The fraction runs from 0 at y0 to 1 at y1 and is clamped beyond them; with y0 at 10 and y1
    // at 30, y at 15 mixes a quarter of the way to bottom.
    return [=](double, double y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0, 1.0)); };
}

}  // namespace kurdop::ui
