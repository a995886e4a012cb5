#pragma once
// The option button: a round state picture and a caption. Choosing one unchecks the other
// option buttons of its group, the buttons placed directly in the same container.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/XPCheckButton.h"

namespace kurdop {

class XPRadioButton;

class RadioHost : public ControlHost {
public:
    // The other option buttons of this one's group, in the container's order.
    virtual std::vector<XPRadioButton*> GroupMates() = 0;
};

class XPRadioButton {
public:
    explicit XPRadioButton(RadioHost& host) : host_(host), state_(host) {}

    // Properties.
    Colour BackColor() const { return backColor_; }
    void BackColor(Colour c) { backColor_ = c; host_.Repaint(); }
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view text) { caption_ = std::string(text); host_.Repaint(); }
    const FontSpec& Font() const { return font_; }
    void Font(const FontSpec& font) { font_ = font; host_.Repaint(); }
    Colour ForeColor() const { return state_.foreColor; }
    void ForeColor(Colour c) { state_.foreColor = c; host_.Repaint(); }
    bool Enabled() const { return state_.enabled; }
    void Enabled(bool on);
    bool Value() const { return value_; }
    void Value(bool on) { value_ = on; host_.Repaint(); }
    bool UncheckDisabled() const { return uncheckDisabled_; }
    void UncheckDisabled(bool on) { uncheckDisabled_ = on; }
    Colour HoverForeColor() const { return state_.hoverForeColor; }
    void HoverForeColor(Colour c) { state_.hoverForeColor = c; }

    // Events.
    std::function<void()> Click;
    MouseEvent MouseUp, MouseDown, MouseMove;
    KeyEvent KeyDown, KeyUp;
    KeyPressEvent KeyPress;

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
    // A choice asked for by the platform (the access key, an arrow key of the dialog, BM_CLICK).
    void PlatformClick();

    ChoiceLook Look() const { return {value_ ? 1 : 0, state_.Picture(), state_.TextColour()}; }
    bool Hovering() const { return state_.hover; }

private:
    // Checks this one, unchecks the group (a disabled mate only with its UncheckDisabled) and
    // raises Click; a button already checked still unchecks the group and raises Click.
    void Choose();

    RadioHost& host_;
    ChoiceState state_;
    bool value_ = false;
    bool uncheckDisabled_ = true;
    std::string caption_ = "XPRadioButton";
    FontSpec font_;
    Colour backColor_ = kSysButtonFace;
};

}  // namespace kurdop
