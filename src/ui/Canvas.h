#pragma once
// What the controls' painters draw on: filled rectangles, single pixels and text. PixelCanvas
// keeps the pixels in memory (the Win32 half's retained bitmap is one, and so is the tests'
// canvas); how text is measured and drawn is left to the canvas that knows the fonts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Colour.h"
#include "ui/Font.h"

namespace kurdop::ui {

// left and top inclusive, right and bottom exclusive, in pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// How a text is laid into its rectangle.
struct TextStyle {
    enum class Align { Left, Centre, Right } align = Align::Left;
    bool wrap = false;      // break at word ends to the rectangle's width
    bool mnemonic = true;   // "&" underlines the next character, "&&" is one "&"
    bool vcentre = false;   // one line, centred vertically
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Fills the rectangle, clipped to the canvas.
    virtual void Fill(const Rect& r, Colour c) = 0;
    virtual void Pixel(int x, int y, Colour c) = 0;
    // The height of the text laid out to the width.
    virtual int TextHeight(std::string_view text, const FontDesc& font, int width, const TextStyle& style) = 0;
    // Draws the text in the rectangle on a transparent background.
    virtual void Text(std::string_view text, const Rect& r, const FontDesc& font, Colour c, const TextStyle& style) = 0;
    // The width of the text on one line.
    virtual int TextWidth(std::string_view text, const FontDesc& font, bool mnemonic) = 0;
};

// The font for a one-line text that must fit the width: as asked when it fits, otherwise a
// little smaller, in quarter points, down to 85 % of the size asked; faces differ in width from
// system to system, and a caption is never cut off where a slightly smaller one fits.
FontDesc FitWidth(Canvas& canvas, std::string_view text, FontDesc font, int width, bool mnemonic);

// Pixels kept in memory, top row first, each a 32-bit 0x00RRGGBB value (the order of a 32-bit
// device-independent bitmap). It draws into pixels it owns or into a caller's buffer.
class PixelCanvas : public Canvas {
public:
    PixelCanvas(int width, int height);
    PixelCanvas(int width, int height, std::uint32_t* pixels);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Fill(const Rect& r, Colour c) override;
    void Pixel(int x, int y, Colour c) override;
    // Blends c over the pixel by coverage (0 none, 1 full).
    void Blend(int x, int y, Colour c, double coverage);
    Colour At(int x, int y) const;
    // Pixels alone draw no text; a canvas that knows the fonts does.
    int TextHeight(std::string_view, const FontDesc&, int, const TextStyle&) override { return 0; }
    void Text(std::string_view, const Rect&, const FontDesc&, Colour, const TextStyle&) override {}
    int TextWidth(std::string_view, const FontDesc&, bool) override { return 0; }
    std::span<const std::uint32_t> Pixels() const { return {pixels_, static_cast<std::size_t>(width_ * height_)}; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> own_;
    std::uint32_t* pixels_;
};

// The nearest integer, halves to the even one (the rounding of the classic conversions).
int RoundHalfEven(double value);

// MulDiv as Windows computes it: number * numerator / denominator, rounded half away from zero;
// -1 when the denominator is 0 or the result does not fit.
int MulDiv(int number, int numerator, int denominator);

}  // namespace kurdop::ui
