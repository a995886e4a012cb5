#pragma once
// Smooth shapes for the small pictures and the artwork: a shape is an inside test on real
// coordinates, where pixel (i, j) covers the square [i, i+1) x [j, j+1); each pixel takes the
// share of its samples that fall inside as coverage. Edges on whole numbers come out hard.

#include <functional>

#include "ui/Canvas.h"

namespace kurdop::ui {

using Inside = std::function<bool(double x, double y)>;
using Shade = std::function<Colour(double x, double y)>;

struct Box {
    double x0, y0, x1, y1;
};

struct Shape {
    Box box;
    Inside inside;
};

Shape Circle(double cx, double cy, double r);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape RoundRect(double x0, double y0, double x1, double y1, double r);
// A stroke of width w along the segment, with round ends.
Shape Segment(double x0, double y0, double x1, double y1, double w);
// A closed polygon (even-odd rule); points as x, y pairs.
Shape Polygon(std::initializer_list<double> xy);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);

// The pixels of a width x height grid that the box touches.
Rect PixelsUnder(const Box& box, int width, int height);
// The share of pixel (i, j)'s samples that fall inside the shape.
double PixelCoverage(const Shape& shape, int i, int j);

// Fills the shape with one colour, or with a colour per point.
void FillShape(PixelCanvas& canvas, const Shape& shape, Colour colour);
void FillShape(PixelCanvas& canvas, const Shape& shape, const Shade& shade);

// A vertical gradient from top colour at y0 to bottom colour at y1.
Shade VerticalGradient(Colour top, Colour bottom, double y0, double y1);

}  // namespace kurdop::ui
