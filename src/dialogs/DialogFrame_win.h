#pragma once
// A modeless dialog laid out from its table: one instance per dialog, loaded when opened and
// unloaded when closed, centred on the work area of its screen and kept within it (a dialog too
// large for it gives way as its table allows), its controls made and placed at the window's dots
// per inch (again when that changes). The message loop gives every open dialog its
// keyboard messages first (Tab, the arrow keys, access keys, Enter, Esc).

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ControlWindow_win.h"
#include "dialogs/Layout.h"
#include "base/win/Handles.h"

namespace kurdop::dialogs {

struct DialogTable {
    std::string name;      // "frmKeres"
    std::string title;
    int widthTwips = 0;    // the client area
    int heightTwips = 0;
    Give give;             // where it gives way on a screen too small for it
    ui::Colour back = ui::kDialogBack;
    int iconId = 0;        // the window's icon resource
    std::vector<ui::ControlDesc> controls;
    int initialFocus = 0;  // the control that has the focus first; 0: the first tab stop
};

class DialogFrame {
public:
    virtual ~DialogFrame();
    DialogFrame(const DialogFrame&) = delete;
    DialogFrame& operator=(const DialogFrame&) = delete;

    // Loads and shows the dialog, or brings the open one forward.
    void Open();
    bool IsOpen() const { return window_ != nullptr; }
    HWND Handle() const { return window_; }
    // Closes and unloads the dialog once the message being handled is done.
    void Unload();

    // For the message loop: true when the message was an open dialog's keyboard message.
    static bool PreTranslate(MSG& msg);

protected:
    DialogFrame() = default;

    // Shows the dialog over `owner`, which takes no input meanwhile, and returns once it is
    // closed: false where the program is ending (its quit passed on to the program's own loop).
    bool RunOver(HWND owner);
    // The owner takes input again; called before the dialog hides, so that the owner, not another
    // program, becomes the active window.
    void ReleaseOwner();

    virtual DialogTable Describe() = 0;
    // After the controls are made, before the dialog shows (Form_Load).
    virtual void Load() {}
    virtual void Command(int id, int code, HWND control) {
        (void)id;
        (void)code;
        (void)control;
    }
    // A picture of the table, painted whole into the canvas.
    virtual void PaintPicture(int id, ui::GdiCanvas& canvas) {
        (void)id;
        (void)canvas;
    }
    // Before the windows go.
    virtual void Unloading() {}
    // Esc, the close box or Alt+F4 (Form_QueryUnload): false keeps the dialog open.
    virtual bool QueryUnload() { return true; }
    // Any message the frame does not handle itself: true when handled.
    virtual bool OtherMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        (void)message;
        (void)wParam;
        (void)lParam;
        return false;
    }

    HWND Item(int id) const { return GetDlgItem(window_, id); }
    template <class T>
    T* Control(int id) const {
        return ui::ControlWindow::As<T>(Item(id));
    }
    void SetToolTip(int id, const std::string& text);
    // The table as laid out for the screen (given way where it had to).
    const DialogTable& Table() const { return table_; }
    // Makes the table's controls marked kMadeLater that are not made yet, each in its place in
    // the tab order, at the dialog's present scale.
    void MakeLater();

private:
    static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void MakeControls();
    HWND MakeControl(std::size_t i);
    // Lays the described table out for the scale and the work area of the screen that the
    // rectangle (or, for none, the window) is on: the window's rectangle, at `at` where given.
    RECT Fit(int dpi, const RECT* onScreen, std::optional<ui::Point> at);
    // The window's place and size, and each control's font; with `rescaled`, the controls'
    // places and sizes too (they were made for another scale or work area).
    void Place(int dpi, const RECT& window, bool rescaled);
    HBRUSH Brush(ui::Colour c);
    INT_PTR Colours(HDC dc, HWND control);
    void Destroy();

    HWND window_ = nullptr;
    HWND owner_ = nullptr;  // the window RunOver disabled
    HWND toolTip_ = nullptr;
    std::vector<HWND> tipped_;
    int dpi_ = 96;
    DialogTable described_;  // as the dialog describes itself
    DialogTable table_;      // as laid out for the screen
    std::vector<std::unique_ptr<ui::ControlWindow>> controls_;
    std::vector<std::pair<COLORREF, win::BrushHandle>> brushes_;
    std::vector<win::IconHandle> icons_;
    std::map<int, std::unique_ptr<ui::GdiCanvas>> pictures_;  // the owner-drawn pictures, by control
    bool unloadPosted_ = false;
};

// The one instance of a dialog, made on first use.
template <class D>
D& Single() {
    static D dialog;
    return dialog;
}

}  // namespace kurdop::dialogs
