/*
 * Gives the flat push button its access-key rule and its state machine. Properties and events fill
 * look_, and every change ends in Redraw, which sets the pushed and hover fields and asks the host
 * to repaint. press_ tracks which key and mouse button went down here. lastButton_,
 * doubleClickPress_, hover_ and moveGate_ decide the face and whether a release clicks.
 */
#include "ui/controls/FlatButton.h"

#include <utility>

#include "base/Utf16.h"
#include "base/TextCase.h"

using namespace kurdop::ui;

namespace kurdop::controls {

std::optional<std::u16string> AccessKey(std::string_view caption) {
    const std::u16string text = ToUtf16(caption);
    // A caption of fewer than two characters has no room for "&" and a key.
    if (text.size() < 2) return std::nullopt;
    auto keyAfter = [&](std::size_t amp) -> std::optional<std::u16string> {
        if (amp + 1 >= text.size()) return std::nullopt;
        return LowerCase(text.substr(amp + 1, 1));
    };
    const std::size_t p = text.find(u'&');
    if (p == std::u16string::npos || p + 1 >= text.size()) return std::nullopt;
    // For "&File", the first "&" is single, so the key is "f".
    if (text[p + 1] != u'&') return keyAfter(p);
    const std::size_t q = text.find(u'&', p + 2);
    if (q == std::u16string::npos) return std::nullopt;
    // For "&&A&b", the "&&" is passed over and the "&" at index 3 gives "b". A second "&&" after
    // the first gives no key.
    if (q + 1 < text.size() && text[q + 1] == u'&') return std::nullopt;
    return keyAfter(q);
}

FlatButton::FlatButton(ControlHost& host) : host_(host) {
    look_.caption = "Command";
    // The button starts with this caption and font until the window sets its own.
    look_.font = {"Tahoma", 8.25, 238};
}

void FlatButton::SetSurfaceColours(Colour background, bool highContrast, Colour face, Colour text, Colour highlight,
                            Colour grayText) {
    look_.background = background;
    look_.highContrast = highContrast;
    look_.hcFace = face;
    look_.hcText = text;
    look_.hcHighlight = highlight;
    look_.hcGrayText = grayText;
}

void FlatButton::Enabled(bool on) {
    look_.enabled = on;
    if (!on) press_.Forget();
    Redraw(Face::Normal);
}

void FlatButton::Font(const FontDesc& font) {
    look_.font = font;
    Redraw(Face::Normal);
}

void FlatButton::Caption(std::string_view caption) {
    look_.caption = std::string(caption);
    Redraw(Face::Normal);
}

void FlatButton::ForeColor(Colour c) {
    look_.foreColor = c;
    Redraw(Face::Normal);
}

void FlatButton::Redraw(Face face) {
    // The pushed face needs all three conditions: the button enabled, a Held redraw, and the last
    // press taken from the left button. A right press therefore never shows pushed.
    look_.pushed = look_.enabled && face == Face::Held && lastButton_ == kLeftButton;
    look_.hover = hover_;
    look_.hoverForeColor = hoverForeColor_;
    host_.Repaint();
}

void FlatButton::Resize(int width, int height) {
    look_.width = width;
    look_.height = height;
    Redraw(Face::Normal);
}

void FlatButton::GotFocus() {
    look_.focus = true;
    Redraw(Face::Held);
}

void FlatButton::LostFocus() {
    // A standard button lets its press go with the focus: a box that takes the focus between a
    // press and its release (or a key still held) leaves nothing to click.
    press_.Forget();
    look_.focus = false;
    Redraw(Face::Normal);
}

void FlatButton::TakePress(std::int16_t button) {
    if (!look_.enabled) return;
    lastButton_ = button;
    press_.MouseDown(button);
    // A right press is still recorded in press_, but it does not change the face.
    if (button != kRightButton) Redraw(Face::Held);
}

void FlatButton::MouseDown(std::int16_t button, bool doubleClick) {
    if (doubleClick && button == kLeftButton) {
        // The second press of a double click shows the pushed face, but its release clicks
        // nothing: the first click has clicked already.
        if (lastButton_ != kLeftButton) return;
        TakePress(kLeftButton);
        doubleClickPress_ = true;
        return;
    }
    doubleClickPress_ = false;
    TakePress(button);
}

void FlatButton::MouseUp(std::int16_t button, bool over) {
    const bool ended = press_.MouseUp(button);
    // Short-circuiting clears doubleClickPress_ only on a left release that ended a press here.
    // Such a release after a double click's second press gives no click.
    const bool click = ended && button == kLeftButton && !std::exchange(doubleClickPress_, false);
    Redraw(Face::Normal);
    if (click && over && lastButton_ == kLeftButton) RaiseClick();
}

void FlatButton::RaiseClick() {
    // The redraw comes before the handler, so the face is no longer pushed while Click runs.
    Redraw(Face::Normal);
    if (Click) Click();
}

void FlatButton::MouseMove(std::int16_t buttons) {
    // Moves with the right button, or with several buttons held, are ignored.
    if (buttons != 0 && buttons != kLeftButton) return;
    if (host_.PointerOver()) {
        if (moveGate_) return;
        moveGate_ = true;
        // With no button held, the first move over the button starts the pointer watch and lights
        // the hover. It reopens the gate so that the hover look is drawn.
        if (buttons == 0 && !hover_) {
            host_.WatchPointer(true);
            hover_ = true;
            moveGate_ = false;
            Redraw(Face::Normal);
        } else if (buttons == kLeftButton) {
            hover_ = true;
            // During a left drag, hover_ is true only for this redraw. It gives the look the hover
            // border without keeping a hover that PointerCheck would have to undo.
            Redraw(Face::Held);
            hover_ = false;
        }
    } else if (moveGate_) {
        Redraw(Face::Normal);
    }
}

void FlatButton::PointerCheck() {
    if (!hover_) return;
    if (host_.PointerOver()) return;
    host_.WatchPointer(false);
    hover_ = false;
    // Leaving clears both the hover and the gate, so the next entry redraws again.
    moveGate_ = false;
    Redraw(Face::Normal);
}

void FlatButton::KeyDown(std::int16_t keyCode, bool repeat) {
    // Keys come to the window with the focus; one that went down before the focus came (Enter
    // held in the box that has just closed) repeats here without having been pressed here.
    if (look_.focus) press_.KeyDown(keyCode, repeat);
    switch (keyCode) {
        case kKeySpace:
        case kKeyEnter:
            // Space or Enter shows the pushed face only when press_ holds that key, that is, when
            // it went down with the focus here.
            if (press_.KeyHeld(keyCode)) Redraw(Face::Held);
            break;
        case kKeyLeft:
        case kKeyRight:
            // The arrows pass the focus on, with true for Left and Right and false for Up and
            // Down.
            host_.MoveFocus(true);
            break;
        case kKeyUp:
        case kKeyDown:
            host_.MoveFocus(false);
            break;
        default:
            break;
    }
}

void FlatButton::KeyUp(std::int16_t keyCode) {
    if ((keyCode == kKeySpace || keyCode == kKeyEnter) && press_.KeyUp(keyCode)) {
        // A key click counts as a left one, so that lastButton_ lets a later Held redraw show the
        // pushed face.
        lastButton_ = kLeftButton;
        RaiseClick();
    }
}

void FlatButton::PlatformClick() {
    lastButton_ = kLeftButton;
    RaiseClick();
}

void FlatButton::PressLost() {
    press_.ForgetMouse();
    // A lost capture also ends a double click's press, so the next release is judged afresh.
    doubleClickPress_ = false;
    Redraw(Face::Normal);
}

}  // namespace kurdop::controls
