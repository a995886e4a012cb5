#pragma once
// A canvas in memory for the painters' tests: pixels as PixelCanvas keeps them, text calls
// recorded. A text is as high as its font's points say at 96 dots per inch, plus two.

#include <string>
#include <vector>

#include "ui/Canvas.h"

using namespace kurdop::ui;

namespace kurdop::testing {

struct TextCall {
    std::string text;
    Rect rect;
    Colour colour;
    FontDesc font;
};

class TestCanvas : public PixelCanvas {
public:
    TestCanvas(int w, int h) : PixelCanvas(w, h) {}
    int TextHeight(std::string_view, const FontDesc& font, int, const TextStyle&) override {
        return FontPixelHeight(font.points, 96) + 2;
    }
    void Text(std::string_view text, const Rect& r, const FontDesc& font, Colour c, const TextStyle&) override {
        texts.push_back({std::string(text), r, c, font});
    }
    // Each byte as wide as the font's points.
    int TextWidth(std::string_view text, const FontDesc& font, bool) override {
        return static_cast<int>(static_cast<double>(text.size()) * font.points);
    }
    std::vector<TextCall> texts;
};

}  // namespace kurdop::testing
