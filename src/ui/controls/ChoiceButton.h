#pragma once
// What the check button and the option button share: a state picture beside a caption, the
// pointer, focus and press that choose the picture, the caption's colours, and the surface
// events. Each says how its value changes and which keys change it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "ui/Colour.h"
#include "ui/ControlCore.h"
#include "ui/Font.h"
#include "ui/controls/Press.h"
#include "ui/controls/StatePictures.h"

namespace kurdop::controls {

// What the window shows now: the picture and the caption's colour.
struct ChoiceButtonLook {
    int pictureValue = 0;  // check: 0, 1, 2; option: 0 or 1
    PictureLook picture = PictureLook::Idle;
    ui::Colour text = ui::kNavy;
    friend bool operator==(const ChoiceButtonLook&, const ChoiceButtonLook&) = default;
};

class ChoiceButton : public ui::ControlCore {
public:
    ChoiceButton(const ChoiceButton&) = delete;
    ChoiceButton& operator=(const ChoiceButton&) = delete;

    // Properties.
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view text) override;
    const ui::FontDesc& Font() const { return font_; }
    void Font(const ui::FontDesc& font);
    ui::Colour BackColor() const { return backColor_; }
    void BackColor(ui::Colour c);
    // Kept while disabled, and shown on enabling.
    void ForeColor(ui::Colour c);
    bool Enabled() const { return enabled_; }
    void Enabled(bool on) override;
    void HoverForeColor(ui::Colour c) { hoverForeColor_ = c; }

    // Events from the window; a disabled button takes none of the mouse's.
    void Resize(int width, int height) override;
    void MouseDown(std::int16_t button, bool doubleClick) override;
    // As a standard check box: a left press on it released over it changes the value.
    void MouseUp(std::int16_t button, bool over) override;
    void MouseMove(std::int16_t buttons) override;
    // The leave notification: the pointer is gone unless the window still has it.
    void PointerCheck() override;
    void KeyDown(std::int16_t keyCode, bool repeat) override;
    // A key's release counts only when the key went down on this control: a key still held
    // when the focus arrives (Enter that chose a menu command) does nothing.
    void KeyUp(std::int16_t keyCode) override;
    void GotFocus() override;
    void LostFocus() override;
    void PlatformClick() override;
    void PressLost() override;

    ChoiceButtonLook Look() const;
    bool Hovering() const { return hover_; }

protected:
    ChoiceButton(ui::ControlHost& host, std::string_view caption) : host_(host), caption_(caption) {}

    virtual int PictureValue() const = 0;
    // What a left click, a key it takes and a click from the platform do to the value, before
    // Click is raised.
    virtual void ChangeValue() = 0;
    // Whether the release of this key, pressed here, changes the value.
    virtual bool TakesKey(std::int16_t keyCode) const = 0;
    ui::ControlHost& Host() { return host_; }

private:
    void ChangeAndClick();

    ui::ControlHost& host_;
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
