/*
 * Gives the check button its behaviour. Mouse, key, focus and platform events update the shared
 * ChoiceState (enabled, focus, hover, pressed, held key) and the value, and each change asks the
 * host to repaint. Look then turns that state into the picture value, the picture look and the
 * caption colour. A mouse release, an Enter or Space release that went down on this control, or a
 * platform click toggles the value through Toggle and raises Click, all only while enabled.
 */
#include "controls/XPCheckButton.h"

namespace kurdop {

// A Value outside 0 to 2 set by code survives every click unchanged, and Value leaves
// pictureValue_ where it was.
std::int32_t Toggle(std::int32_t value) {
    switch (value) {
        case 0: return 1;
        case 1:
        case 2: return 0;
        default: return value;
    }
}

// The order sets precedence: disabled beats pushed, and pushed beats hover or focus. Focus alone
// shows the same picture as hover.
PictureLook ChoiceState::Picture() const {
    if (!enabled) return PictureLook::Disabled;
    if (pressed) return PictureLook::Pushed;
    if (focus || hover) return PictureLook::MouseOver;
    return PictureLook::Idle;
}

// Focus without hover keeps foreColor; only the hover flag switches the caption to hoverForeColor.
Colour ChoiceState::TextColour() const {
    if (!enabled) return kDisabledText;
    return hover ? hoverForeColor : foreColor;
}

// The hover flag makes this run once per entry. Later moves return at once, so WatchPointer(true)
// is asked for only once until PointerCheck clears hover.
void ChoiceState::PointerMoved() {
    if (hover || !host_.PointerOver()) return;
    hover = true;
    host_.WatchPointer(true);
    host_.Repaint();
}

void ChoiceState::PointerCheck() {
    if (!hover || host_.PointerOver()) return;
    hover = false;
    host_.WatchPointer(false);
    host_.Repaint();
}

void XPCheckButton::ForeColor(Colour c) {
    state_.foreColor = c;
    state_.Host().Repaint();
}

// Disabling drops the press and the hover and stops watching the pointer, so a re-enabled button
// shows no stale pushed or hover look. Focus is kept.
void XPCheckButton::Enabled(bool on) {
    state_.enabled = on;
    if (!on) {
        state_.pressed = false;
        if (state_.hover) {
            state_.hover = false;
            state_.Host().WatchPointer(false);
        }
    }
    state_.Host().Repaint();
}

void XPCheckButton::Value(std::int32_t value) {
    value_ = value;
    if (value >= 0 && value <= 2) pictureValue_ = value;
    state_.Host().Repaint();
}

// MouseDown is raised before pressed is set, so its handler still sees the unpressed state.
void XPCheckButton::SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!state_.enabled) return;
    if (MouseDown) MouseDown(button, shift, x, y);
    state_.pressed = true;
    state_.Host().Repaint();
}

void XPCheckButton::SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!state_.enabled) return;
    state_.pressed = false;
    // The value is toggled before MouseUp and Click run, so both handlers read the new value.
    Value(Toggle(value_));
    if (MouseUp) MouseUp(button, shift, x, y);
    if (Click) Click();
}

void XPCheckButton::SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!state_.enabled) return;
    state_.PointerMoved();
    if (MouseMove) MouseMove(button, shift, x, y);
}

void XPCheckButton::SurfaceKeyDown(std::int16_t keyCode, std::int16_t shift) {
    state_.KeyWentDown(keyCode);
    if (KeyDown) KeyDown(keyCode, shift);
}

void XPCheckButton::SurfaceKeyPress(std::int16_t keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}

void XPCheckButton::SurfaceKeyUp(std::int16_t keyCode, std::int16_t shift) {
    // KeyCameUp clears the held key before KeyUp runs, whatever key came up. KeyUp is raised even
    // while disabled.
    const bool ours = state_.KeyCameUp(keyCode);
    if (KeyUp) KeyUp(keyCode, shift);
    if (ours && state_.enabled && (keyCode == kKeyEnter || keyCode == kKeySpace)) ToggleAndClick();
}

void XPCheckButton::GotFocus() {
    state_.focus = true;
    state_.Host().Repaint();
}

void XPCheckButton::LostFocus() {
    state_.focus = false;
    // Forgetting the held key means that a key pressed here and released after the focus comes
    // back does not toggle.
    state_.keyDown = 0;
    state_.Host().Repaint();
}

void XPCheckButton::PlatformClick() {
    if (state_.enabled) ToggleAndClick();
}

void XPCheckButton::ToggleAndClick() {
    Value(Toggle(value_));
    if (Click) Click();
}

ChoiceLook XPCheckButton::Look() const { return {pictureValue_, state_.Picture(), state_.TextColour()}; }

}  // namespace kurdop
