/*
 * Holds the state shared by check and option buttons and turns window events into value changes
 * and repaints. The mouse, keys and focus feed press_, hover_ and focus_. Look folds these into
 * the face that Render paints. Value changes come only through ChangeValue, and Click is raised
 * after it.
 */
#include "ui/controls/ChoiceButton.h"

using namespace kurdop::ui;

namespace kurdop::controls {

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
    // Disabling drops any held press and hover, so that nothing stays pushed or lit. A release
    // that comes later finds nothing to click.
    if (!on) {
        press_.Forget();
        if (hover_) {
            hover_ = false;
            host_.WatchPointer(false);
        }
    }
    host_.Repaint();
}

void ChoiceButton::Resize(int, int) { host_.Repaint(); }

void ChoiceButton::MouseDown(std::int16_t button, bool) {
    if (!enabled_) return;
    press_.MouseDown(button);
    host_.Repaint();
}

void ChoiceButton::MouseUp(std::int16_t button, bool over) {
    if (!enabled_) return;
    // A right click, a press elsewhere released here, or a press dragged off before its
    // release changes nothing.
    const bool click = press_.MouseUp(button) && button == kLeftButton && over;
    // The value changes before the repaint, so the window shows and mirrors it before the Click
    // handler runs.
    if (click) ChangeValue();
    host_.Repaint();
    if (click && Click) Click();
}

void ChoiceButton::MouseMove(std::int16_t) {
    if (!enabled_) return;
    if (!hover_ && host_.PointerOver()) {
        hover_ = true;
        host_.WatchPointer(true);
        host_.Repaint();
    }
}

void ChoiceButton::PointerCheck() {
    if (!hover_ || host_.PointerOver()) return;
    hover_ = false;
    host_.WatchPointer(false);
    host_.Repaint();
}

void ChoiceButton::KeyDown(std::int16_t keyCode, bool repeat) { press_.KeyDown(keyCode, repeat); }

void ChoiceButton::KeyUp(std::int16_t keyCode) {
    const bool ours = press_.KeyUp(keyCode);
    // A release counts only if press_ saw the key go down here; the subclass then chooses which
    // keys change the value.
    if (ours && enabled_ && TakesKey(keyCode)) ChangeAndClick();
}

void ChoiceButton::GotFocus() {
    focus_ = true;
    host_.Repaint();
}

void ChoiceButton::LostFocus() {
    focus_ = false;
    press_.Forget();
    host_.Repaint();
}

void ChoiceButton::PlatformClick() {
    if (enabled_) ChangeAndClick();
}

void ChoiceButton::ChangeAndClick() {
    ChangeValue();
    if (Click) Click();
}

void ChoiceButton::PressLost() {
    // Only the mouse half of the press is dropped; a held key still counts on its release.
    press_.ForgetMouse();
    host_.Repaint();
}

// The checks run in order, so disabled wins over pushed, and pushed over hover or focus. For
// example, a held left press with the pointer over an enabled button shows Pushed.
ChoiceButtonLook ChoiceButton::Look() const {
    PictureLook picture = PictureLook::Idle;
    if (!enabled_) {
        picture = PictureLook::Disabled;
    } else if (press_.MouseHeld(kLeftButton)) {
        picture = PictureLook::Pushed;
    } else if (focus_ || hover_) {
        picture = PictureLook::MouseOver;  // the focus shows as the pointer does
    }
    const Colour text = !enabled_ ? kDisabledText : hover_ ? hoverForeColor_ : foreColor_;
    return {PictureValue(), picture, text};
}

}  // namespace kurdop::controls
