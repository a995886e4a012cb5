#pragma once
// The flat push button on the standard Button class (a push button, so that the dialog
// manager, BM_CLICK and screen readers treat it as one), drawn whole by us.

#include "ui/ControlWindow_win.h"
#include "ui/controls/FlatButton.h"

namespace kurdop::controls {

class FlatButtonWindow : public ui::ControlWindow, private FlatButtonHost {
public:
    FlatButtonWindow(HWND parent, const ui::ControlDesc& desc, const ui::Rect& r, int dpi);

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Render() override;
    void PointerLeft() override { core_.PointerCheck(); }
    void PressLost() override { core_.PressLost(); }
    void CaptionChanged(const std::string& text) override { core_.Caption(text); }

    // FlatButtonHost
    bool PointerOver() override { return PointerOverSelf(); }
    void WatchPointer(bool on) override { Watch(on); }
    void Repaint() override { Refresh(); }
    // The double click's capture is a press like any other, so a lost capture is noticed too.
    void Capture() override { BeginPress(); }
    void ReleaseCapture() override { EndPress(); }
    void MoveFocus(bool forward) override;

    FlatButton core_;
    ui::Point shaped_{-1, -1};
};

}  // namespace kurdop::controls
