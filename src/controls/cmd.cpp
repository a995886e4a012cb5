/*
 * Implements the flat button. AccessKey derives the lower-case access key from the caption. The
 * button keeps enabled, hover, focus and the last mouse button and key, and after each change
 * Redraw rebuilds look_ and asks the host to repaint. Click is raised for a left-button click, for
 * the release of the Space or Enter that last went down, and for the access key.
 */
#include "controls/cmd.h"

#include "common/Utf16.h"
#include "daytext/modFuncs.h"

namespace kurdop {

// A single '&' gives the next letter: "&Ok" gives "o". A leading "&&" is skipped: "a&&b&c" gives
// "c". "&&b", a trailing '&', "a&&b&&c" and captions shorter than two units give no key.
std::optional<std::u16string> AccessKey(std::string_view caption) {
    const std::u16string text = ToUtf16(caption);
    if (text.size() < 2) return std::nullopt;
    auto keyAfter = [&](std::size_t amp) -> std::optional<std::u16string> {
        if (amp + 1 >= text.size()) return std::nullopt;
        return LowerCase(text.substr(amp + 1, 1));
    };
    const std::size_t p = text.find(u'&');
    if (p == std::u16string::npos || p + 1 >= text.size()) return std::nullopt;
    if (text[p + 1] != u'&') return keyAfter(p);
    const std::size_t q = text.find(u'&', p + 2);
    if (q == std::u16string::npos) return std::nullopt;
    if (q + 1 < text.size() && text[q + 1] == u'&') return std::nullopt;
    return keyAfter(q);
}

// The default caption gets its key here, and Caption recomputes it on every change.
cmd::cmd(cmdHost& host) : host_(host) { accessKey_ = AccessKey(caption_); }

void cmd::SetSurfaceColours(Colour background, bool highContrast, Colour face, Colour text, Colour highlight,
                            Colour grayText) {
    look_.background = background;
    look_.highContrast = highContrast;
    look_.hcFace = face;
    look_.hcText = text;
    look_.hcHighlight = highlight;
    look_.hcGrayText = grayText;
}

void cmd::Enabled(bool on) {
    enabled_ = on;
    Redraw(0);
}

void cmd::Font(const FontDesc& font) {
    font_ = font;
    Redraw(0);
}

void cmd::Caption(std::string_view caption) {
    caption_ = std::string(caption);
    Redraw(0);
    accessKey_ = AccessKey(caption_);
}

void cmd::ForeColor(Colour c) {
    foreColor_ = c;
    Redraw(0);
}

void cmd::Redraw(int state) {
    // Starting from the stored look_ keeps the colours from SetSurfaceColours, which no other step
    // sets.
    ButtonLook look = look_;
    look.width = width_;
    look.height = height_;
    look.enabled = enabled_;
    // The look is pushed only when enabled, when state 1 is asked for and when the last mouse
    // button was left. So GotFocus, and Space or Enter after a right click, stay unpushed.
    look.pushed = enabled_ && state == 1 && lastButton_ == kLeftButton;
    look.hover = hover_;
    look.focus = focus_;
    look.caption = caption_;
    look.font = font_;
    look.foreColor = foreColor_;
    look.foreHover = foreHover_;
    look_ = look;
    host_.Repaint();
}

void cmd::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Redraw(0);
}

void cmd::GotFocus() {
    focus_ = true;
    Redraw(1);
}

void cmd::LostFocus() {
    focus_ = false;
    Redraw(0);
}

void cmd::MouseDownHandling(std::int16_t button, std::int16_t shift, float x, float y) {
    if (!enabled_) return;
    lastButton_ = button;
    // A right press records the button but never draws pushed, and the later SurfaceClick ignores
    // it.
    if (button != kRightButton) Redraw(1);
    if (MouseDown) MouseDown(button, shift, x, y);
}

void cmd::SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
    MouseDownHandling(button, shift, x, y);
}

void cmd::SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
    // The capture that a double click took ends with its release, so the other controls of
    // the dialog keep getting the mouse.
    if (captured_) {
        captured_ = false;
        host_.ReleaseCapture();
    }
    Redraw(0);
    if (MouseUp) MouseUp(button, shift, x, y);
}

// AccessKeyPressed and a key release set lastButton_ to left before this, so they pass the test.
void cmd::SurfaceClick() {
    if (lastButton_ != kLeftButton) return;
    Redraw(0);
    if (Click) Click();
}

// The double click replays the left press and takes the capture, which SurfaceMouseUp gives back.
void cmd::SurfaceDblClick() {
    if (lastButton_ != kLeftButton) return;
    MouseDownHandling(kLeftButton, 0, 0, 0);
    host_.Capture();
    captured_ = true;
}

void cmd::SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
    // moveGate_ is 1 after the first move while hovering, so later moves over the button return
    // early without raising MouseMove. On entry with no button, hover is set, the gate stays 0 and
    // MouseOver is raised. With the left button held, the pushed look is drawn with hover set only
    // for that Redraw.
    if (button == 0 || button == kLeftButton) {
        if (host_.PointerOver()) {
            if (moveGate_ == 1) return;
            moveGate_ = 1;
            if (button == 0 && !hover_) {
                host_.WatchPointer(true);
                hover_ = true;
                moveGate_ = 0;
                Redraw(0);
                if (MouseOver) MouseOver();
            } else if (button == kLeftButton) {
                hover_ = true;
                Redraw(1);
                hover_ = false;
            }
        } else {
            // Outside the button with the gate at 0, the move is dropped, MouseMove included.
            if (moveGate_ == 0) return;
            Redraw(0);
        }
    }
    if (MouseMove) MouseMove(button, shift, x, y);
}

// The leave takes effect only while hovering and once the host confirms the pointer is gone. It
// resets the gate and raises MouseOut.
void cmd::PointerCheck() {
    if (!hover_) return;
    if (host_.PointerOver()) return;
    host_.WatchPointer(false);
    hover_ = false;
    moveGate_ = 0;
    Redraw(0);
    if (MouseOut) MouseOut();
}

void cmd::SurfaceKeyDown(std::int16_t keyCode, std::int16_t shift) {
    lastKey_ = keyCode;
    switch (keyCode) {
        case kKeySpace:
        case kKeyEnter:
            Redraw(1);
            break;
        case kKeyLeft:
        case kKeyRight:
            // Left and Right pass true and Up and Down pass false to MoveFocus; KeyDown is still
            // raised after the move.
            host_.MoveFocus(true);
            break;
        case kKeyUp:
        case kKeyDown:
            host_.MoveFocus(false);
            break;
        default:
            break;
    }
    if (KeyDown) KeyDown(keyCode, shift);
}

void cmd::SurfaceKeyUp(std::int16_t keyCode, std::int16_t shift) {
    // A release counts only for the key that last went down.
    if (keyCode == lastKey_ && (keyCode == kKeySpace || keyCode == kKeyEnter)) {
        Redraw(0);
        lastButton_ = kLeftButton;
        if (Click) Click();
    }
    if (KeyUp) KeyUp(keyCode, shift);
}

void cmd::SurfaceKeyPress(std::int16_t keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}

void cmd::AccessKeyPressed() {
    lastButton_ = kLeftButton;
    SurfaceClick();
}

}  // namespace kurdop
