#include "ui/controls/FlatButton_win.h"

#include "base/win/Handles.h"
#include "ui/Screen_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::ui;

namespace kurdop::controls {

FlatButtonWindow::FlatButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi)
    : ControlWindow(desc), core_(*this) {
    HWND window = CreateWindowExW(0, L"Button", Wide(desc.caption).c_str(),
                                  WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | (desc.id == IDOK ? BS_DEFPUSHBUTTON : 0),
                                  r.left, r.top, r.Width(), r.Height(), parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(desc.id)), nullptr, nullptr);
    Subclass(window, dpi);
    core_.Font(desc.font);
    core_.ForeColor(desc.fore);
    core_.HoverForeColor(desc.hover);
    core_.Caption(desc.caption);
    core_.Click = [this] { RaiseClick(); };
    core_.Resize(r.Width(), r.Height());
}

void FlatButtonWindow::Render() {
    if (!window_) return;
    EnsureCanvas();
    core_.SetSurfaceColours(Resolve(kSysWindow), HighContrast(), Resolve(kSysButtonFace), Resolve(kSysButtonText),
                            Resolve(kSysHighlight), Resolve(kSysGrayText));
    FlatButtonLook look = core_.Look();
    look.foreColor = Resolve(look.foreColor);
    look.hoverForeColor = Resolve(look.hoverForeColor);
    PaintFlatButton(*Canvas(), look);
    const Point size{Canvas()->Width(), Canvas()->Height()};
    // The cut corners show the window behind; painted so too, for systems that draw a child
    // window's pixels outside its shape.
    const Colour behind = ParentBackground(Resolve(kDialogBack));
    for (const Point p : FlatButtonCutCorners(size.x, size.y)) Canvas()->Pixel(p.x, p.y, behind);
    if (size != shaped_) {
        // The four corner pixels are cut out of the shape; the dialog shows through there.
        shaped_ = size;
        RegionHandle shape(CreateRectRgn(0, 0, size.x, size.y));
        for (const Point p : FlatButtonCutCorners(size.x, size.y)) {
            const RegionHandle corner(CreateRectRgn(p.x, p.y, p.x + 1, p.y + 1));
            CombineRgn(shape.get(), shape.get(), corner.get(), RGN_DIFF);
        }
        SetWindowRgn(window_, shape.release(), TRUE);  // the window owns the region from here on
    }
}

void FlatButtonWindow::MoveFocus(bool forward) {
    SendMessageW(GetParent(window_), WM_NEXTDLGCTL, forward ? 0 : 1, FALSE);
}

LRESULT FlatButtonWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            core_.Resize(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: {
            if (message == WM_LBUTTONDOWN) SetFocus(window_);
            const MouseArgs a = Mouse(message, wParam, lParam);
            BeginPress();
            core_.SurfaceMouseDown(a.button, a.shift, a.x, a.y);
            return 0;
        }
        case WM_LBUTTONDBLCLK:
            SetFocus(window_);
            core_.SurfaceDblClick();
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            const MouseArgs a = Mouse(message, wParam, lParam);
            const bool inside = InsideClient(lParam);
            // Without the mouse held here the press went down elsewhere (on the dialog, and
            // slid here): the release ends no press of the button.
            if (!EndPress()) core_.PressLost();
            core_.SurfaceMouseUp(a.button, a.shift, a.x, a.y);
            // The button decides whether this left release over it ends a click.
            if (message == WM_LBUTTONUP && inside) core_.SurfaceClick();
            return 0;
        }
        case WM_MOUSEMOVE: {
            const MouseArgs a = Mouse(message, wParam, lParam);
            core_.SurfaceMouseMove(a.button, a.shift, a.x, a.y);
            return 0;
        }
        case WM_GETDLGCODE: {
            // The arrow keys and Enter come to the button itself.
            LRESULT code = Original(message, wParam, lParam) | DLGC_WANTARROWS;
            if (EnterDown(reinterpret_cast<const MSG*>(lParam))) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
            core_.SurfaceKeyDown(static_cast<std::int16_t>(wParam), KeyShift(), (lParam & (1 << 30)) != 0);
            return 0;
        case WM_KEYUP:
            core_.SurfaceKeyUp(static_cast<std::int16_t>(wParam), KeyShift());
            return 0;
        case WM_CHAR:
            core_.SurfaceKeyPress(static_cast<std::int16_t>(wParam));
            return 0;
        case BM_CLICK:  // the access key, or anyone pressing the button
            core_.AccessKeyPressed();
            return 0;
        case BM_SETSTATE:  // the pushed face is ours
            return 0;
        case WM_SETFOCUS:
            Original(message, wParam, lParam);
            core_.GotFocus();
            return 0;
        case WM_KILLFOCUS:
            Original(message, wParam, lParam);
            core_.LostFocus();
            return 0;
        case WM_ENABLE:
            Original(message, wParam, lParam);
            core_.Enabled(wParam != 0);
            return 0;
        default: {
            // Whatever the standard button draws on its own is drawn over by ours.
            const LRESULT r = Original(message, wParam, lParam);
            if (message == BM_SETSTYLE || message == WM_UPDATEUISTATE) InvalidateRect(window_, nullptr, FALSE);
            return r;
        }
    }
}

}  // namespace kurdop::controls
