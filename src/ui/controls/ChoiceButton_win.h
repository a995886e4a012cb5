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
    ChoiceButtonWindow(const ui::ControlDesc& desc, ChoiceButton& core, const ui::ControlTraits& traits)
        : ui::ControlWindow(desc, core, traits), core_(core) {}
    // Makes the window and gives the core the table's properties.
    void Create(HWND parent, const ui::Rect& r, int dpi, DWORD type);

    // The caption's left edge, in twips from the control's left edge.
    virtual int LabelTwips() const = 0;
    virtual void PaintPicture(ui::PixelCanvas& canvas, int size, const ChoiceButtonLook& look, ui::Colour back) = 0;
    virtual void PaintPictureHighContrast(ui::PixelCanvas& canvas, int size, const ChoiceButtonLook& look,
                                          const HighContrastColours& hc) = 0;
    // Tells the standard button underneath the value, for the dialog manager and screen readers.
    virtual void Mirror() = 0;

    void Render() override;
    // The value may have changed with the look.
    void Repaint() override {
        Mirror();
        Refresh();
    }

private:
    ChoiceButton& core_;
};

class CheckButtonWindow : public ChoiceButtonWindow {
public:
    static constexpr ui::ControlKind kKind = ui::ControlKind::CheckButton;
    CheckButtonWindow(HWND parent, const ui::ControlDesc& desc, const ui::Rect& r, int dpi);
    CheckButton& Core() { return core_; }

private:
    int LabelTwips() const override { return 260; }
    void PaintPicture(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look, ui::Colour back) override;
    void PaintPictureHighContrast(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look,
                                  const HighContrastColours& hc) override;
    void Mirror() override;

    CheckButton core_;
};

class OptionButtonWindow : public ChoiceButtonWindow {
public:
    static constexpr ui::ControlKind kKind = ui::ControlKind::OptionButton;
    OptionButtonWindow(HWND parent, const ui::ControlDesc& desc, const ui::Rect& r, int dpi);
    OptionButton& Core() { return core_; }

private:
    int LabelTwips() const override { return 240; }
    void PaintPicture(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look, ui::Colour back) override;
    void PaintPictureHighContrast(ui::PixelCanvas& c, int size, const ChoiceButtonLook& look,
                                  const HighContrastColours& hc) override;
    void Mirror() override;
    std::vector<OptionButton*> GroupMates();
    // The option buttons of the same window and container, in the window's order.
    std::vector<OptionButtonWindow*> Group();

    OptionButton core_;
};

}  // namespace kurdop::controls
