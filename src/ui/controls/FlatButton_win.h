#pragma once
// The flat push button on the standard Button class (a push button, so that the dialog
// manager, BM_CLICK and screen readers treat it as one), drawn whole by us.

#include "ui/ControlWindow_win.h"
#include "ui/controls/FlatButton.h"

namespace kurdop::controls {

class FlatButtonWindow : public ui::ControlWindow {
public:
    static constexpr ui::ControlKind kKind = ui::ControlKind::FlatButton;
    FlatButtonWindow(HWND parent, const ui::ControlDesc& desc, const ui::Rect& r, int dpi);

private:
    void Render() override;

    FlatButton core_;
    ui::Point shaped_{-1, -1};
};

}  // namespace kurdop::controls
