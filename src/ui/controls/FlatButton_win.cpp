#include "ui/controls/FlatButton_win.h"

#include "base/win/Handles.h"
#include "ui/Screen_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::ui;

namespace kurdop::controls {

FlatButtonWindow::FlatButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi)
    // The arrow keys and Enter come to the button itself.
    : ControlWindow(desc, core_, {.dialogCode = DLGC_WANTARROWS, .takesEnter = true, .focusOnPress = true}),
      core_(*this) {
    HWND window = CreateWindowExW(0, L"Button", Wide(desc.caption).c_str(),
                                  WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | (desc.id == IDOK ? BS_DEFPUSHBUTTON : 0),
                                  r.left, r.top, r.Width(), r.Height(), parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(desc.id)), nullptr, nullptr);
    Subclass(window, dpi);
    core_.Font(desc.font);
    core_.ForeColor(desc.fore);
    core_.HoverForeColor(desc.hover);
    core_.Caption(desc.caption);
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

}  // namespace kurdop::controls
