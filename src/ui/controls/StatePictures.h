#pragma once
// The check button's twelve and the option button's eight state pictures: a square box or a
// round button in the controls' light look, drawn at the size the screen asks for (13 pixels
// at 96 dots per inch, 20 at 144, 26 at 192), so they are sharp at every scale.

#include "ui/Canvas.h"

namespace kurdop::controls {

enum class PictureLook { Idle, MouseOver, Pushed, Disabled };

// The side of a state picture: 195 twips at the screen's dots per inch.
int StatePictureSize(int dpi);

// Paints the check box picture for a value (0 empty, 1 ticked, 2 greyed) into the top-left
// size x size square; the box fills the square, so no background shows.
void PaintCheckPicture(ui::PixelCanvas& canvas, int size, int value, PictureLook look);

// Paints the option button picture, checked or not, over the back colour.
void PaintOptionPicture(ui::PixelCanvas& canvas, int size, bool checked, PictureLook look, ui::Colour back);

// High contrast: the same shapes in the system's colours (frame and mark in text colour,
// face in window colour, a highlight ring while pointed at, grey when disabled).
struct HighContrastColours {
    ui::Colour window, text, highlight, grayText;
};
void PaintCheckPictureHighContrast(ui::PixelCanvas& canvas, int size, int value, PictureLook look,
                                   const HighContrastColours& hc);
void PaintOptionPictureHighContrast(ui::PixelCanvas& canvas, int size, bool checked, PictureLook look,
                                   const HighContrastColours& hc);

// The colours of the pictures, named where a test or the artwork needs them.
inline constexpr ui::Colour kPictureBorder = ui::Rgb(41, 82, 128);
inline constexpr ui::Colour kPictureDisabledBorder = ui::Rgb(202, 200, 187);
inline constexpr ui::Colour kTickGreen = ui::Rgb(33, 161, 33);
inline constexpr ui::Colour kDisabledMark = ui::Rgb(190, 188, 172);
inline constexpr ui::Colour kHoverOuter = ui::Rgb(255, 226, 148);
inline constexpr ui::Colour kHoverInner = ui::Rgb(248, 179, 48);

}  // namespace kurdop::controls
