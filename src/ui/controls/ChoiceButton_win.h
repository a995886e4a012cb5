#pragma once
// The check and option buttons on the standard Button class (an auto check box and an auto
// radio button, so that the dialog manager, BM_GETCHECK and screen readers see their state),
// drawn whole by us: the state picture at the top left and the caption beside it.

#include <vector>

#include "ui/ControlWindow_win.h"
#include "ui/controls/CheckButton.h"
#include "ui/controls/OptionButton.h"

namespace kurdop::controls {

class ChoiceButtonWindow : public ui::ControlWindow {
public:
    void Enabled(bool on) { EnableWindow(window_, on ? TRUE : FALSE); }

protected:
    ChoiceButtonWindow(const ui::ControlDesc& desc, ChoiceButton& core) : ui::ControlWindow(desc), core_(core) {}
    // Makes the window and gives the core the table's properties.
    void Create(HWND parent, const ui::Rect& r, int dpi, DWORD type);

    // The caption's left edge, in twips from the control's left edge.
    virtual int LabelTwips() const = 0;
    virtual void PaintPicture(ui::PixelCanvas& canvas, int size, const ChoiceButtonLook& look, ui::Colour back) = 0;
    virtual void PaintPictureHighContrast(ui::PixelCanvas& canvas, int size, const ChoiceButtonLook& look,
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

class CheckButtonWindow : public ChoiceButtonWindow, private ControlHost {
public:
    CheckButtonWindow(HWND parent, const ui::ControlDesc& desc, const ui::Rect& r, int dpi);
    CheckButton& Core() { return core_; }

private:
    int LabelTwips() const override { return 260; }
    void PaintPicture(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look, ui::Colour back) override;
    void PaintPictureHighContrast(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look,
                                  const HighContrastColours& hc) override;
    void Mirror() override;
    LRESULT DialogCode(LRESULT standard, const MSG* msg) override;

    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override { Changed(); }

    CheckButton core_;
};

class OptionButtonWindow : public ChoiceButtonWindow, private OptionButtonHost {
public:
    OptionButtonWindow(HWND parent, const ui::ControlDesc& desc, const ui::Rect& r, int dpi);
    OptionButton& Core() { return core_; }

private:
    int LabelTwips() const override { return 240; }
    void PaintPicture(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look, ui::Colour back) override;
    void PaintPictureHighContrast(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look,
                                  const HighContrastColours& hc) override;
    void Mirror() override;

    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override { Changed(); }
    std::vector<OptionButton*> GroupMates() override;
    // The option buttons of the same window and container, in the window's order.
    std::vector<OptionButtonWindow*> Group();

    OptionButton core_;
};

}  // namespace kurdop::controls
