#pragma once
// The check and option buttons on the standard Button class (an auto check box and an auto
// radio button, so that the dialog manager, BM_GETCHECK and screen readers see their state),
// drawn whole by us: the state picture at the top left and the caption beside it.

#include <vector>

#include "ui/ControlWindow_win.h"
#include "ui/controls/CheckButton.h"
#include "ui/controls/OptionButton.h"

namespace kurdop {

class ChoiceWindow : public ControlWindow {
public:
    void Enabled(bool on) { EnableWindow(window_, on ? TRUE : FALSE); }

protected:
    ChoiceWindow(const ControlDesc& desc, ChoiceButton& core) : ControlWindow(desc), core_(core) {}
    // Makes the window and gives the core the table's properties.
    void Create(HWND parent, const Rect& r, int dpi, DWORD type);

    // The caption's left edge, in twips from the control's left edge.
    virtual int LabelTwips() const = 0;
    virtual void PaintPicture(PixelCanvas& canvas, int size, const ChoiceLook& look, Colour back) = 0;
    virtual void PaintPictureHighContrast(PixelCanvas& canvas, int size, const ChoiceLook& look,
                                          const HighContrastColours& hc) = 0;
    // Tells the standard button underneath the value, for the dialog manager and screen readers.
    virtual void Mirror() = 0;
    virtual LRESULT DialogCode(LRESULT standard, const MSG* msg) {
        (void)msg;
        return standard;
    }

    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Render() override;
    void PointerLeft() override { core_.PointerCheck(); }
    void PressLost() override { core_.PressLost(); }
    void CaptionChanged(const std::string& text) override { core_.Caption(text); }
    void Changed() {
        Mirror();
        Refresh();
    }

private:
    ChoiceButton& core_;
};

class CheckButtonWindow : public ChoiceWindow, private ControlHost {
public:
    CheckButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi);
    XPCheckButton& Core() { return core_; }

private:
    int LabelTwips() const override { return 260; }
    void PaintPicture(PixelCanvas& c, int size, const ChoiceLook& look, Colour back) override;
    void PaintPictureHighContrast(PixelCanvas& c, int size, const ChoiceLook& look,
                                  const HighContrastColours& hc) override;
    void Mirror() override;
    LRESULT DialogCode(LRESULT standard, const MSG* msg) override;

    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override { Changed(); }

    XPCheckButton core_;
};

class RadioButtonWindow : public ChoiceWindow, private RadioHost {
public:
    RadioButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi);
    XPRadioButton& Core() { return core_; }

private:
    int LabelTwips() const override { return 240; }
    void PaintPicture(PixelCanvas& c, int size, const ChoiceLook& look, Colour back) override;
    void PaintPictureHighContrast(PixelCanvas& c, int size, const ChoiceLook& look,
                                  const HighContrastColours& hc) override;
    void Mirror() override;

    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override { Changed(); }
    std::vector<XPRadioButton*> GroupMates() override;
    // The option buttons of the same window and container, in the window's order.
    std::vector<RadioButtonWindow*> Group();

    XPRadioButton core_;
};

}  // namespace kurdop
