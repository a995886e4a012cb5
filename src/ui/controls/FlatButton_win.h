#pragma once
// The flat push button on the standard Button class (a push button, so that the dialog
// manager, BM_CLICK and screen readers treat it as one), drawn whole by us.

#include "ui/ControlWindow_win.h"
#include "ui/controls/FlatButton.h"

namespace kurdop {

class FlatButtonWindow : public ControlWindow, private cmdHost {
public:
    FlatButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi);

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Render() override;
    void PointerLeft() override { core_.PointerCheck(); }
    void PressLost() override { core_.PressLost(); }
    void CaptionChanged(const std::string& text) override { core_.Caption(text); }

    // cmdHost
    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override { Refresh(); }
    // The double click's capture is a press like any other, so a lost capture is noticed too.
    void Capture() override { BeginPress(); }
    void ReleaseCapture() override { EndPress(); }
    void MoveFocus(bool forward) override;

    cmd core_;
    Point shaped_{-1, -1};
};

}  // namespace kurdop
