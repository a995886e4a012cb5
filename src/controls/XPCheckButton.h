#pragma once
// The check button: a state picture and a caption. Its value, its looks and its keys; the
// Win32 half (XPCheckButton_win) paints the look and mirrors the value to the standard button
// underneath, so that the dialog manager and screen readers see it.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "controls/Colour.h"
#include "controls/Font.h"
#include "controls/StatePictures.h"
#include "controls/cmd.h"

namespace kurdop {

// What the window shows now: the picture and the caption's colour.
struct ChoiceLook {
    int pictureValue = 0;  // check: 0, 1, 2; option: 0 or 1
    PictureLook picture = PictureLook::Idle;
    Colour text = kNavy;
    friend bool operator==(const ChoiceLook&, const ChoiceLook&) = default;
};

// The toggle: 1 becomes 0, 0 becomes 1, 2 becomes 0; any other value stays.
std::int32_t Toggle(std::int32_t value);

// The pointer, focus and press state that the check and option buttons share, and the look
// it gives.
class ChoiceState {
public:
    explicit ChoiceState(ControlHost& host) : host_(host) {}

    bool enabled = true;
    bool focus = false;
    bool hover = false;
    bool pressed = false;
    Colour foreColor = SystemColour(18);
    Colour hoverForeColor = 0;

    PictureLook Picture() const;
    Colour TextColour() const;
    // A pointer move: the pointer is over the control, so follow it until it leaves.
    void PointerMoved();
    // The leave notification: the pointer is gone unless the window still has it.
    void PointerCheck();
    // A key's release counts only when the key went down on this control: a key still held
    // when the focus arrives (Enter that chose a menu command) does nothing.
    void KeyWentDown(std::int16_t key) { keyDown = key; }
    bool KeyCameUp(std::int16_t key) { return std::exchange(keyDown, std::int16_t{0}) == key; }
    std::int16_t keyDown = 0;
    ControlHost& Host() { return host_; }

private:
    ControlHost& host_;
};

class XPCheckButton {
public:
    explicit XPCheckButton(ControlHost& host) : state_(host) {}

    // Properties.
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view text) { caption_ = std::string(text); state_.Host().Repaint(); }
    const FontSpec& Font() const { return font_; }
    void Font(const FontSpec& font) { font_ = font; state_.Host().Repaint(); }
    Colour BackColor() const { return backColor_; }
    void BackColor(Colour c) { backColor_ = c; state_.Host().Repaint(); }
    Colour ForeColor() const { return state_.foreColor; }
    void ForeColor(Colour c);
    bool Enabled() const { return state_.enabled; }
    void Enabled(bool on);
    std::int32_t Value() const { return value_; }
    void Value(std::int32_t value);
    Colour HoverForeColor() const { return state_.hoverForeColor; }
    void HoverForeColor(Colour c) { state_.hoverForeColor = c; }

    // Events.
    std::function<void()> Click;
    MouseEvent MouseUp, MouseDown, MouseMove;
    KeyPressEvent KeyPress;
    KeyEvent KeyUp, KeyDown;

    // Surface events.
    void SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
    void SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void PointerCheck() { state_.PointerCheck(); }
    void SurfaceKeyDown(std::int16_t keyCode, std::int16_t shift);
    void SurfaceKeyUp(std::int16_t keyCode, std::int16_t shift);
    void SurfaceKeyPress(std::int16_t keyAscii);
    void GotFocus();
    void LostFocus();
    // A click asked for by the platform (the access key, BM_CLICK): toggle and raise Click.
    void PlatformClick();

    ChoiceLook Look() const;
    bool Hovering() const { return state_.hover; }
    bool Focused() const { return state_.focus; }

private:
    void ToggleAndClick();

    ChoiceState state_;
    std::int32_t value_ = 0;
    int pictureValue_ = 0;  // the picture keeps its value for a Value other than 0, 1 and 2
    std::string caption_ = "XPCheckButton";
    FontSpec font_;
    Colour backColor_ = kSysButtonFace;
};

}  // namespace kurdop
