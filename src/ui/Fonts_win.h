#pragma once
// The controls' fonts at a screen's dots per inch, made once and kept for the program's life
// (a handful: one per face, size and style in use).

#include <windows.h>

#include "ui/Font.h"

namespace kurdop::ui {

HFONT FontFor(const FontDesc& font, int dpi);

}  // namespace kurdop::ui
