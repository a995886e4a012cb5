#pragma once
// The about box's three pictures, drawn by code at the size the screen asks for: the product's
// logo, the version badge that lies over the logo's lower left, and a portrait of the author,
// Tolmavik. Each painter fills the whole canvas, starting with the dialog's background, and
// lays everything out in proportion to the canvas, so the pictures are sharp at every scale.
//
// At 96 dots per inch the logo is 150 x 50 pixels, the badge 110 x 40 and the portrait 71 x 69;
// the canvas size says the scale, and the lettering's point sizes follow from it.

#include <string>

#include "ui/Canvas.h"

namespace kurdop::dialogs {

// Nominal sizes at 96 dots per inch.
inline constexpr ui::Point kLogoSize{150, 50};
inline constexpr ui::Point kBadgeSize{110, 40};
inline constexpr ui::Point kAuthorSize{71, 69};

// In the dialog the badge covers the logo from 5 % to 79 % of its width and from 78 % of its
// height downwards; the logo keeps that part plain.
inline constexpr double kBadgeOverLogoLeft = 0.05;

// "Kurdop" in large blue letters with a white rim and a soft shadow, and a calendar leaf.
void PaintLogo(ui::PixelCanvas& canvas, ui::Colour back);
// A ribbon with the version, "3.6-os verzió" over "[R7K SE]".
void PaintBadge(ui::PixelCanvas& canvas, ui::Colour back);
// Tolmavik as a cartoon, head and shoulders, in a soft rounded frame.
void PaintAuthor(ui::PixelCanvas& canvas, ui::Colour back);

// The texts of the badge and the logo, for the tests and for the dialog's accessible names.
inline constexpr const char* kLogoText = "Kurdop";
// "3.6-os verzió": the major and minor version, the minor with its suffix.
std::string BadgeLine1();
inline constexpr const char* kBadgeLine2 = "[R7K SE]";

}  // namespace kurdop::dialogs
