#pragma once
// Whether a release ends a press that went down on the control. A key or mouse button released
// over a control does something only when it was pressed there: Enter that closed a box comes up
// on the button that opened it, and a press on the dialog slid onto a button comes up there, and
// neither may click it. The control forgets a press when it loses the focus or the mouse.

#include <cstdint>

namespace kurdop::controls {

class Press {
public:
    // A key went down on the control while it has the focus. An auto-repeated key-down is not a
    // press of its own: its first went down here (and counts already) or somewhere else.
    void KeyDown(std::int16_t key, bool repeat) {
        if (!repeat) key_ = key;
    }
    // A key came up: true when it ends the press of that key that went down here.
    bool KeyUp(std::int16_t key) { return Ends(key_, key); }
    // A mouse button went down on the control (the control holds the mouse until its release).
    void MouseDown(std::int16_t button) { button_ = button; }
    // A mouse button came up: true when it ends the press of that button that went down here.
    bool MouseUp(std::int16_t button) { return Ends(button_, button); }
    // The mouse, or the focus (and with it the mouse), went elsewhere.
    void ForgetMouse() { button_ = 0; }
    void Forget() {
        key_ = 0;
        button_ = 0;
    }
    bool KeyHeld(std::int16_t key) const { return key != 0 && key_ == key; }
    bool MouseHeld(std::int16_t button) const { return button != 0 && button_ == button; }

private:
    static bool Ends(std::int16_t& held, std::int16_t released) {
        if (released == 0 || held != released) return false;
        held = 0;
        return true;
    }

    std::int16_t key_ = 0;
    std::int16_t button_ = 0;
};

}  // namespace kurdop::controls
