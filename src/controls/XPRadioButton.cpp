#include "controls/XPRadioButton.h"

namespace kurdop {

void XPRadioButton::Enabled(bool on) {
    state_.enabled = on;
    if (!on) {
        state_.pressed = false;
        if (state_.hover) {
            state_.hover = false;
            host_.WatchPointer(false);
        }
    }
    host_.Repaint();
}

void XPRadioButton::SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!state_.enabled) return;
    state_.pressed = true;
    host_.Repaint();
    if (MouseDown) MouseDown(button, shift, x, y);
}

void XPRadioButton::SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!state_.enabled) return;
    state_.pressed = false;
    value_ = true;
    host_.Repaint();
    for (XPRadioButton* mate : host_.GroupMates()) {
        if (mate != this && (mate->Enabled() || mate->UncheckDisabled())) mate->Value(false);
    }
    if (MouseUp) MouseUp(button, shift, x, y);
    if (Click) Click();
}

void XPRadioButton::SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!state_.enabled) return;
    state_.PointerMoved();
    if (MouseMove) MouseMove(button, shift, x, y);
}

void XPRadioButton::SurfaceKeyDown(std::int16_t keyCode, std::int16_t shift) {
    state_.KeyWentDown(keyCode);
    if (KeyDown) KeyDown(keyCode, shift);
}

void XPRadioButton::SurfaceKeyPress(std::int16_t keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}

void XPRadioButton::SurfaceKeyUp(std::int16_t keyCode, std::int16_t shift) {
    const bool ours = state_.KeyCameUp(keyCode);
    if (KeyUp) KeyUp(keyCode, shift);
    if (ours && keyCode == kKeySpace) PlatformClick();
}

void XPRadioButton::GotFocus() {
    state_.focus = true;
    host_.Repaint();
}

void XPRadioButton::LostFocus() {
    state_.focus = false;
    state_.keyDown = 0;
    host_.Repaint();
}

void XPRadioButton::PlatformClick() {
    if (state_.enabled) Choose();
}

void XPRadioButton::Choose() {
    Value(true);
    for (XPRadioButton* mate : host_.GroupMates()) {
        if (mate != this && (mate->Enabled() || mate->UncheckDisabled())) mate->Value(false);
    }
    if (Click) Click();
}

}  // namespace kurdop
