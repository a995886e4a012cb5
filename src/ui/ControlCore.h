#pragma once
// The two sides of one of the program's own controls. ControlCore is its portable half: the
// state machine that takes the control's events. ControlHost is what that half asks of the
// control's window. One window type (ui/ControlWindow_win) implements the host for every control
// and turns its window messages into the events below.

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/Canvas.h"
#include "ui/Font.h"

namespace kurdop::ui {

// Mouse buttons and keys as the events carry them.
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kMiddleButton = 4;
inline constexpr std::int16_t kKeyEnter = 13;
inline constexpr std::int16_t kKeySpace = 32;
inline constexpr std::int16_t kKeyLeft = 37;
inline constexpr std::int16_t kKeyUp = 38;
inline constexpr std::int16_t kKeyRight = 39;
inline constexpr std::int16_t kKeyDown = 40;

// What a control asks of its window.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    // The pointer is over the control's own window (no other window lies above it there).
    virtual bool PointerOver() = 0;
    // Tell the control when the pointer leaves (on) or stop telling (off).
    virtual void WatchPointer(bool on) = 0;
    // The look changed: paint it and show it.
    virtual void Repaint() = 0;
    // Moves the focus on through the dialog's tab order, or back.
    virtual void MoveFocus(bool forward) = 0;
    // The size of a text in that font, in pixels (with mnemonic: "&" marks the access key).
    virtual Point MeasureText(std::string_view text, const FontDesc& font, bool mnemonic) = 0;
    // Gives the control that size (the window then reports the resize, when it changed).
    virtual void ResizeControl(int width, int height) = 0;
};

// The events a control takes from its window.
class ControlCore {
public:
    virtual ~ControlCore() = default;

    // Raised when the control is clicked, by the mouse, a key or the platform.
    std::function<void()> Click;

    virtual void Caption(std::string_view text) = 0;
    virtual void Enabled(bool on) = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void GotFocus() = 0;
    virtual void LostFocus() = 0;
    // A mouse button went down on the control (the window holds the mouse until its release);
    // doubleClick: the second press of a double click.
    virtual void MouseDown(std::int16_t button, bool doubleClick) = 0;
    // over: the pointer is over the control as the button comes up.
    virtual void MouseUp(std::int16_t button, bool over) = 0;
    // buttons: the mouse buttons held.
    virtual void MouseMove(std::int16_t buttons) = 0;
    // The pointer-leave notification (or a tick of the watch while the pointer is inside).
    virtual void PointerCheck() = 0;
    // Another window took the mouse while a press of the control held it.
    virtual void PressLost() = 0;
    // repeat: an auto-repeated key-down (the key was down already).
    virtual void KeyDown(std::int16_t keyCode, bool repeat) = 0;
    virtual void KeyUp(std::int16_t keyCode) = 0;
    // A click asked for by the platform (the access key, an arrow key of the dialog, BM_CLICK).
    virtual void PlatformClick() = 0;
};

}  // namespace kurdop::ui
