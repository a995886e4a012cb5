#pragma once
// A font as the controls describe it: face, size in points, character set, bold and underline.

#include <string>

namespace kurdop::ui {

struct FontDesc {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    int charset = 238;  // Central European
    bool bold = false;
    bool underline = false;
    friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

// The dialogs' font: "MS Sans Serif" 8.25 pt, Central European.
inline FontDesc DialogFont() { return FontDesc{}; }

// The height in pixels that a font of that many points has on a screen of that many dots per
// inch (what the platform takes as a negative character height).
int FontPixelHeight(double points, int dpi);

}  // namespace kurdop::ui
