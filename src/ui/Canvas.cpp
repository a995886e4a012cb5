/*
 * Colour arithmetic and the in-memory canvas. Colours stored as 0x00BBGGRR are swapped into
 * 0x00RRGGBB pixels and back. PixelCanvas clips fills and single pixels to its size. FitWidth
 * shrinks a font against a canvas's TextWidth, and MulDiv rounds half away from zero.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kurdop::ui {
namespace {

// Rgb(1, 2, 3) is 0x030201 as a Colour and becomes the pixel 0x010203.
std::uint32_t ToPixel(Colour c) {
    return static_cast<std::uint32_t>(Red(c)) << 16 | static_cast<std::uint32_t>(Green(c)) << 8 |
           static_cast<std::uint32_t>(Blue(c));
}

Colour FromPixel(std::uint32_t p) {
    return Rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
}

}  // namespace

Colour Mix(Colour a, Colour b, double t) {
    // For x = 0, y = 255 and t = 0.5, lround(127.5) gives 128.
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return Rgb(channel(Red(a), Red(b)), channel(Green(a), Green(b)), channel(Blue(a), Blue(b)));
}

// 9 points at 96 dpi: 9 * 96 / 72 = 12 pixels.
int FontPixelHeight(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

// Negative sizes clamp to 0. own_ is declared before pixels_, so the vector exists when pixels_
// takes its data.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      own_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      pixels_(own_.data()) {}

// The caller's buffer must hold width * height pixels; own_ stays empty.
PixelCanvas::PixelCanvas(int width, int height, std::uint32_t* pixels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(pixels) {}

void PixelCanvas::Fill(const Rect& r, Colour c) {
    const int left = std::max(r.left, 0);
    const int right = std::min(r.right, width_);
    const int top = std::max(r.top, 0);
    const int bottom = std::min(r.bottom, height_);
    const std::uint32_t p = ToPixel(c);
    for (int y = top; y < bottom; ++y) {
        // max(left, right) empties the range when the clipped rectangle lies wholly outside: left
        // 10, right 5 fills nothing.
        std::fill(pixels_ + y * width_ + left, pixels_ + y * width_ + std::max(left, right), p);
    }
}

void PixelCanvas::Pixel(int x, int y, Colour c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[y * width_ + x] = ToPixel(c);
}

void PixelCanvas::Blend(int x, int y, Colour c, double coverage) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint32_t& p = pixels_[y * width_ + x];
    p = ToPixel(coverage >= 1 ? c : Mix(FromPixel(p), c, coverage));
}

// No bounds check: x and y must lie inside the canvas.
Colour PixelCanvas::At(int x, int y) const { return FromPixel(pixels_[y * width_ + x]); }

FontDesc FitWidth(Canvas& canvas, std::string_view text, FontDesc font, int width, bool mnemonic) {
    // At 10 points the loop tries 9.75, 9.5 and so on, and never goes below 8.5; it also stops as
    // soon as the text fits.
    const double smallest = font.points * 0.85;
    while (font.points - 0.25 >= smallest && canvas.TextWidth(text, font, mnemonic) > width) font.points -= 0.25;
    return font;
}

// nearbyint uses the default to-nearest-even rounding: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    // The product is taken in 64 bits, so int inputs cannot overflow it.
    const long long product = static_cast<long long>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const long long a = product < 0 ? -product : product;
    const long long d = denominator < 0 ? -static_cast<long long>(denominator) : denominator;
    // The rounding works on magnitudes, so halves go away from zero: 7 * 1 / 2 gives 4 and -7 * 1
    // / 2 gives -4.
    long long result = (a + d / 2) / d;
    if (negative) result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(result);
}

}  // namespace kurdop::ui
