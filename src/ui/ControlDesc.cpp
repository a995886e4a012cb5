/*
 * Twips to pixels through MulDiv: 1440 twips at 96 dpi give 96 pixels.
 */
#include "ui/ControlDesc.h"

#include "ui/Canvas.h"

namespace kurdop::ui {

int TwipsToPixels(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

}  // namespace kurdop::ui
