/*
 * Check and option buttons as windows. ChoiceWindow takes the messages both share in HandleChoice
 * and paints in Render through pure virtual calls. CheckButtonWindow and RadioButtonWindow answer
 * those calls and hand each event to their XPCheckButton or XPRadioButton core. The core in turn
 * calls back through the window as its host, for pointer tests, pointer watching and repaints. The
 * cores hold the value and the look, and the windows paint what Look returns. The radio window
 * also gives its core the other option buttons of its group.
 */
#pragma once
// The check and option buttons on the standard Button class (an auto check box and an auto
// radio button, so that the dialog manager, BM_GETCHECK and screen readers see their state),
// drawn whole by us: the state picture at the top left and the caption beside it.

#include "controls/ControlWindow_win.h"
#include "controls/XPCheckButton.h"
#include "controls/XPRadioButton.h"

namespace kurdop {

// The shared window side of both buttons; everything that differs between a check box and an
// option button is left to a pure virtual member.
class ChoiceWindow : public ControlWindow {
protected:
    ChoiceWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi, DWORD type);

    // The caption's left edge, in twips from the control's left edge.
    virtual int LabelTwips() const = 0;
    // Supplies the value picture, the state picture and the text colour that Render paints with.
    virtual ChoiceLook Look() const = 0;
    virtual void PaintPicture(PixelCanvas& canvas, int size, const ChoiceLook& look, Colour back) = 0;
    // Paints the picture in the system's high-contrast colours instead of the control's own
    // background.
    virtual void PaintPictureHighContrast(PixelCanvas& canvas, int size, const ChoiceLook& look,
                                          const HighContrastColours& hc) = 0;
    virtual const std::string& CaptionText() const = 0;
    virtual const FontSpec& CaptionFont() const = 0;
    virtual Colour Back() const = 0;
    // Tells the standard button underneath the value, for the dialog manager and screen readers.
    virtual void Mirror() = 0;

    // The messages both take the same way; the surface events go to these.
    LRESULT HandleChoice(UINT message, WPARAM wParam, LPARAM lParam);
    // The mouse, pointer, key, focus and enabled events that HandleChoice takes from window
    // messages; each window passes them on to its core.
    virtual void Down(const MouseArgs& a) = 0;
    virtual void Up(const MouseArgs& a) = 0;
    virtual void Move(const MouseArgs& a) = 0;
    virtual void PointerLeft() = 0;
    virtual void KeyDown(std::int16_t key, std::int16_t shift) = 0;
    virtual void KeyUp(std::int16_t key, std::int16_t shift) = 0;
    virtual void KeyPress(std::int16_t key) = 0;
    virtual void Focus(bool on) = 0;
    virtual void PlatformClick() = 0;
    virtual void EnabledChanged(bool on) = 0;
    // Gets the code the standard button would answer and the message, and returns the code to use
    // instead.
    virtual LRESULT DialogCode(LRESULT standard, const MSG* msg) = 0;

    void Render() override;

private:
    bool pressCapture_ = false;
};

// The check box window: every event goes on to the XPCheckButton core, which calls back through
// the privately inherited ControlHost.
class CheckButtonWindow : public ChoiceWindow, private ControlHost {
public:
    CheckButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi);
    XPCheckButton& Core() { return core_; }
    // Only the window is enabled or disabled here; the core learns of the change through
    // EnabledChanged.
    void Enabled(bool on) { EnableWindow(window_, on ? TRUE : FALSE); }

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override { return HandleChoice(message, wParam, lParam); }
    // The caption starts 260 twips in, 20 more than an option button's; at 96 dpi that is 260 × 96
    // / 1440, about 17 pixels.
    int LabelTwips() const override { return 260; }
    ChoiceLook Look() const override { return core_.Look(); }
    void PaintPicture(PixelCanvas& c, int size, const ChoiceLook& look, Colour back) override {
        // The check picture gets the whole value, whereas the option picture gets only whether the
        // value is non-zero.
        PaintCheckPicture(c, size, look.pictureValue, look.picture, back);
    }
    void PaintPictureHighContrast(PixelCanvas& c, int size, const ChoiceLook& look,
                                  const HighContrastColours& hc) override {
        PaintCheckPictureHighContrast(c, size, look.pictureValue, look.picture, hc);
    }
    const std::string& CaptionText() const override { return core_.Caption(); }
    const FontSpec& CaptionFont() const override { return core_.Font(); }
    Colour Back() const override { return core_.BackColor(); }
    void Mirror() override;
    void Down(const MouseArgs& a) override { core_.SurfaceMouseDown(a.button, a.shift, a.x, a.y); }
    void Up(const MouseArgs& a) override { core_.SurfaceMouseUp(a.button, a.shift, a.x, a.y); }
    void Move(const MouseArgs& a) override { core_.SurfaceMouseMove(a.button, a.shift, a.x, a.y); }
    void PointerLeft() override { core_.PointerCheck(); }
    void KeyDown(std::int16_t key, std::int16_t shift) override { core_.SurfaceKeyDown(key, shift); }
    void KeyUp(std::int16_t key, std::int16_t shift) override { core_.SurfaceKeyUp(key, shift); }
    void KeyPress(std::int16_t key) override { core_.SurfaceKeyPress(key); }
    // Losing the focus also makes the core forget a key held down.
    void Focus(bool on) override { on ? core_.GotFocus() : core_.LostFocus(); }
    void PlatformClick() override { core_.PlatformClick(); }
    void EnabledChanged(bool on) override { core_.Enabled(on); }
    LRESULT DialogCode(LRESULT standard, const MSG* msg) override;

    // ControlHost
    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override;

    XPCheckButton core_;
};

// The option button window: like the check box window, but as a RadioHost it can also list the
// other buttons of its group for the core.
class RadioButtonWindow : public ChoiceWindow, private RadioHost {
public:
    RadioButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi);
    XPRadioButton& Core() { return core_; }
    void Enabled(bool on) { EnableWindow(window_, on ? TRUE : FALSE); }

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override { return HandleChoice(message, wParam, lParam); }
    // 240 twips at 96 dpi is 240 × 96 / 1440 = 16 pixels from the left edge.
    int LabelTwips() const override { return 240; }
    ChoiceLook Look() const override { return core_.Look(); }
    void PaintPicture(PixelCanvas& c, int size, const ChoiceLook& look, Colour back) override {
        PaintRadioPicture(c, size, look.pictureValue != 0, look.picture, back);
    }
    void PaintPictureHighContrast(PixelCanvas& c, int size, const ChoiceLook& look,
                                  const HighContrastColours& hc) override {
        PaintRadioPictureHighContrast(c, size, look.pictureValue != 0, look.picture, hc);
    }
    const std::string& CaptionText() const override { return core_.Caption(); }
    const FontSpec& CaptionFont() const override { return core_.Font(); }
    Colour Back() const override { return core_.BackColor(); }
    void Mirror() override;
    void Down(const MouseArgs& a) override { core_.SurfaceMouseDown(a.button, a.shift, a.x, a.y); }
    void Up(const MouseArgs& a) override { core_.SurfaceMouseUp(a.button, a.shift, a.x, a.y); }
    void Move(const MouseArgs& a) override { core_.SurfaceMouseMove(a.button, a.shift, a.x, a.y); }
    void PointerLeft() override { core_.PointerCheck(); }
    void KeyDown(std::int16_t key, std::int16_t shift) override { core_.SurfaceKeyDown(key, shift); }
    void KeyUp(std::int16_t key, std::int16_t shift) override { core_.SurfaceKeyUp(key, shift); }
    void KeyPress(std::int16_t key) override { core_.SurfaceKeyPress(key); }
    void Focus(bool on) override { on ? core_.GotFocus() : core_.LostFocus(); }
    void PlatformClick() override { core_.PlatformClick(); }
    void EnabledChanged(bool on) override { core_.Enabled(on); }
    // The standard dialog code is kept unchanged, whereas the check box window works out its own.
    LRESULT DialogCode(LRESULT standard, const MSG*) override { return standard; }

    // RadioHost
    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override;
    // The cores of the other buttons in the group, given to the core through RadioHost; Group
    // gives the same buttons as windows.
    std::vector<XPRadioButton*> GroupMates() override;
    std::vector<RadioButtonWindow*> Group();

    XPRadioButton core_;
};

}  // namespace kurdop
