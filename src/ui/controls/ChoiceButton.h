#pragma once
// What the check button and the option button share: a state picture beside a caption, the
// pointer, focus and press that choose the picture, the caption's colours, and the surface
// events. Each says how its value changes and which keys change it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/Colour.h"
#include "ui/Font.h"
#include "ui/controls/Press.h"
#include "ui/controls/StatePictures.h"
#include "ui/controls/FlatButton.h"

namespace kurdop::controls {

// What the window shows now: the picture and the caption's colour.
struct ChoiceButtonLook {
    int pictureValue = 0;  // check: 0, 1, 2; option: 0 or 1
    PictureLook picture = PictureLook::Idle;
    ui::Colour text = ui::kNavy;
    friend bool operator==(const ChoiceButtonLook&, const ChoiceButtonLook&) = default;
};

class ChoiceButton {
public:
    virtual ~ChoiceButton() = default;
    ChoiceButton(const ChoiceButton&) = delete;
    ChoiceButton& operator=(const ChoiceButton&) = delete;

    // Properties.
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view text);
    const ui::FontDesc& Font() const { return font_; }
    void Font(const ui::FontDesc& font);
    ui::Colour BackColor() const { return backColor_; }
    void BackColor(ui::Colour c);
    ui::Colour ForeColor() const { return foreColor_; }
    // Kept while disabled, and shown on enabling.
    void ForeColor(ui::Colour c);
    bool Enabled() const { return enabled_; }
    void Enabled(bool on);
    ui::Colour HoverForeColor() const { return hoverForeColor_; }
    void HoverForeColor(ui::Colour c) { hoverForeColor_ = c; }

    // Events.
    std::function<void()> Click;
    MouseEvent MouseUp, MouseDown, MouseMove;
    KeyPressEvent KeyPress;
    KeyEvent KeyUp, KeyDown;

    // Surface events; a disabled button takes none of the mouse's.
    void SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    // over: the pointer is over the control as the button comes up.
    void SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y, bool over);
    void SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    // The leave notification: the pointer is gone unless the window still has it.
    void PointerCheck();
    // repeat: an auto-repeated key-down (the key was down already).
    void SurfaceKeyDown(std::int16_t keyCode, std::int16_t shift, bool repeat = false);
    // A key's release counts only when the key went down on this control: a key still held
    // when the focus arrives (Enter that chose a menu command) does nothing.
    void SurfaceKeyUp(std::int16_t keyCode, std::int16_t shift);
    void SurfaceKeyPress(std::int16_t keyAscii);
    void GotFocus();
    void LostFocus();
    // A click asked for by the platform (the access key, an arrow key of the dialog, BM_CLICK).
    void PlatformClick();
    // Another window took the mouse while a press of this control held it.
    void PressLost();

    ChoiceButtonLook Look() const;
    bool Hovering() const { return hover_; }

protected:
    ChoiceButton(ControlHost& host, std::string_view caption) : host_(host), caption_(caption) {}

    virtual int PictureValue() const = 0;
    // What a left click, a key it takes and a click from the platform do to the value, before
    // MouseUp and Click are raised.
    virtual void ChangeValue() = 0;
    // Whether the release of this key, pressed here, changes the value.
    virtual bool TakesKey(std::int16_t keyCode) const = 0;
    ControlHost& Host() { return host_; }

private:
    void ChangeAndClick();

    ControlHost& host_;
    std::string caption_;
    ui::FontDesc font_;
    ui::Colour backColor_ = ui::kSysButtonFace;
    ui::Colour foreColor_ = ui::kSysButtonText;
    ui::Colour hoverForeColor_ = 0;
    bool enabled_ = true;
    bool focus_ = false;
    bool hover_ = false;
    // The key and the mouse button that went down on the control and are still held there.
    Press press_;
};

}  // namespace kurdop::controls
