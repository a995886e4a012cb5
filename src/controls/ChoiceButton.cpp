/*
 * Keeps a choice button's caption, font, colours and its enabled, pressed, hover and focus state,
 * turns mouse and key events into value changes and Click events, and through Look tells how it is
 * to be drawn. Each setter asks the host to repaint. Hover begins on a mouse move over the
 * control, which also asks the host to watch the pointer; PointerCheck ends both once the host
 * reports that the pointer has left.
 */
#include "controls/ChoiceButton.h"

namespace kurdop {

void ChoiceButton::Caption(std::string_view text) {
    caption_ = std::string(text);
    host_.Repaint();
}

void ChoiceButton::Font(const FontDesc& font) {
    font_ = font;
    host_.Repaint();
}

void ChoiceButton::BackColor(Colour c) {
    backColor_ = c;
    host_.Repaint();
}

void ChoiceButton::ForeColor(Colour c) {
    foreColor_ = c;
    host_.Repaint();
}

void ChoiceButton::Enabled(bool on) {
    enabled_ = on;
    // Disabling also drops a press and a hover in progress and stops the pointer watch, so a
    // button enabled again does not come back pushed or highlighted.
    if (!on) {
        pressed_ = false;
        if (hover_) {
            hover_ = false;
            host_.WatchPointer(false);
        }
    }
    host_.Repaint();
}

void ChoiceButton::SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!enabled_) return;
    pressed_ = true;
    host_.Repaint();
    if (MouseDown) MouseDown(button, shift, x, y);
}

void ChoiceButton::SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!enabled_) return;
    pressed_ = false;
    // Any release over an enabled button changes the value, before MouseUp and Click are raised.
    ChangeValue();
    if (MouseUp) MouseUp(button, shift, x, y);
    if (Click) Click();
}

void ChoiceButton::SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!enabled_) return;
    // The watch starts only on the first move over the control; later moves just pass the event
    // on.
    if (!hover_ && host_.PointerOver()) {
        hover_ = true;
        host_.WatchPointer(true);
        host_.Repaint();
    }
    if (MouseMove) MouseMove(button, shift, x, y);
}

void ChoiceButton::PointerCheck() {
    if (!hover_ || host_.PointerOver()) return;
    hover_ = false;
    host_.WatchPointer(false);
    host_.Repaint();
}

void ChoiceButton::SurfaceKeyDown(std::int16_t keyCode, std::int16_t shift) {
    keyDown_ = keyCode;
    if (KeyDown) KeyDown(keyCode, shift);
}

void ChoiceButton::SurfaceKeyUp(std::int16_t keyCode, std::int16_t shift) {
    // A key counts only when its release matches the last key pressed down here. The stored key is
    // cleared either way, and LostFocus clears it too, so a key pressed elsewhere and released
    // here changes nothing.
    const bool ours = std::exchange(keyDown_, std::int16_t{0}) == keyCode;
    if (KeyUp) KeyUp(keyCode, shift);
    if (ours && enabled_ && TakesKey(keyCode)) ChangeAndClick();
}

void ChoiceButton::SurfaceKeyPress(std::int16_t keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}

void ChoiceButton::GotFocus() {
    focus_ = true;
    host_.Repaint();
}

void ChoiceButton::LostFocus() {
    focus_ = false;
    keyDown_ = 0;
    host_.Repaint();
}

void ChoiceButton::PlatformClick() {
    if (enabled_) ChangeAndClick();
}

void ChoiceButton::ChangeAndClick() {
    ChangeValue();
    if (Click) Click();
}

ChoiceLook ChoiceButton::Look() const {
    PictureLook picture = PictureLook::Idle;
    if (!enabled_) {
        picture = PictureLook::Disabled;
    } else if (pressed_) {
        picture = PictureLook::Pushed;
    } else if (focus_ || hover_) {
        picture = PictureLook::MouseOver;  // the focus shows as the pointer does
    }
    // The disabled colour wins over the hover colour, and the hover colour wins over the normal
    // one.
    const Colour text = !enabled_ ? kDisabledText : hover_ ? hoverForeColor_ : foreColor_;
    return {PictureValue(), picture, text};
}

}  // namespace kurdop
