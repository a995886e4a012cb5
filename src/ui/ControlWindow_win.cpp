#include "ui/ControlWindow_win.h"

#include <utility>

#include "diagnostics/ErrorReport_win.h"
#include "base/win/Handles.h"
#include "base/win/System_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;

namespace kurdop::ui {
namespace {

// While the pointer is inside a control, this timer looks after it, so the hover look goes
// within a few tens of milliseconds even where the leave notification comes late.
constexpr UINT_PTR kWatchTimer = 0x4B57;
constexpr UINT kWatchMs = 25;
// The object of a control window. A property, not the window's procedure, tells it: the common
// controls may subclass the window after us (a tool tip does).
constexpr const wchar_t* kObjectProperty = L"Kurdop.Control";

}  // namespace

ControlWindow::~ControlWindow() {
    for (Handling* h = handling_; h; h = h->outer) h->destroyed = true;
    if (window_) {
        if (watching_) KillTimer(window_, kWatchTimer);
        RemovePropW(window_, kObjectProperty);
        if (original_) SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    }
}

ControlWindow* ControlWindow::From(HWND window) {
    if (!window) return nullptr;
    return static_cast<ControlWindow*>(GetPropW(window, kObjectProperty));
}

void ControlWindow::Subclass(HWND window, int dpi) {
    window_ = window;
    dpi_ = dpi;
    SetPropW(window, kObjectProperty, this);
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
}

LRESULT CALLBACK ControlWindow::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlWindow* self = From(window);
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK ControlWindow::ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ControlWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetPropW(window, kObjectProperty, self);
    }
    ControlWindow* self = From(window);
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->Dispatch(message, wParam, lParam);
}

LRESULT ControlWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        // The window goes first; the object lives on without it until its dialog lets it go.
        const LRESULT result = Original(message, wParam, lParam);
        if (watching_) KillTimer(window_, kWatchTimer);
        watching_ = false;
        RemovePropW(window_, kObjectProperty);
        window_ = nullptr;
        return result;
    }
    // No failure may leave a window procedure: it is reported as the program reports any.
    LRESULT result = 0;
    Handling handling{false, handling_};
    handling_ = &handling;
    RunHandler(location_, [&] {
        if (message == WM_MOUSELEAVE || (message == WM_TIMER && wParam == kWatchTimer)) {
            PointerLeft();
            return;
        }
        switch (message) {
            case WM_PAINT:
                PaintMessage();
                return;
            case WM_ERASEBKGND:  // the picture covers the whole window
                result = 1;
                return;
            case WM_PRINTCLIENT:
                Show(reinterpret_cast<HDC>(wParam));
                return;
            case WM_CAPTURECHANGED:
                // EndPress lets go of its press before it lets the mouse go: only another
                // window taking the mouse, or the system, gets here with a press still held.
                if (std::exchange(pressCapture_, false)) PressLost();
                result = Message(message, wParam, lParam);
                return;
            case WM_SETTEXT:
                result = Original(message, wParam, lParam);
                CaptionChanged(Narrow(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L""));
                return;
            case WM_SYSCOLORCHANGE:
            case WM_SETTINGCHANGE:
            case WM_THEMECHANGED:
                Refresh();
                result = Original(message, wParam, lParam);
                return;
            default:
                result = Message(message, wParam, lParam);
        }
    });
    if (handling.destroyed) {
#ifdef KURDOP_TEST_HOOKS
        // The object went while its own handler ran, and the handler came back to it: the test
        // build stops here, as a memory checker would.
        __builtin_trap();
#endif
        return result;  // nothing of the object is left to touch
    }
    handling_ = handling.outer;
    if (!handling_ && afterHandlers_) std::exchange(afterHandlers_, nullptr)();
    return result;
}

LRESULT ControlWindow::Original(UINT message, WPARAM wParam, LPARAM lParam) {
    if (original_) return CallWindowProcW(original_, window_, message, wParam, lParam);
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ControlWindow::Place(const Rect& r, int dpi) {
    const bool rescaled = dpi != dpi_;
    dpi_ = dpi;
    RECT now{};
    GetWindowRect(window_, &now);
    MapWindowPoints(nullptr, GetParent(window_), reinterpret_cast<POINT*>(&now), 2);
    const bool resized = now.right - now.left != r.Width() || now.bottom - now.top != r.Height();
    SetWindowPos(window_, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (rescaled && !resized) Refresh();
}

bool ControlWindow::CustomDraw(NMCUSTOMDRAW& draw, LRESULT& result) {
    // Both stages draw the whole control and skip the standard drawing: some systems send the
    // erase stage only, others both.
    if (draw.dwDrawStage == CDDS_PREERASE || draw.dwDrawStage == CDDS_PREPAINT) {
        Show(draw.hdc);
        result = CDRF_SKIPDEFAULT;
        return true;
    }
    return false;
}

void ControlWindow::EnsureCanvas() {
    RECT client{};
    GetClientRect(window_, &client);
    GdiCanvas::Ensure(canvas_, client.right, client.bottom, dpi_);
}

void ControlWindow::Show(HDC dc) {
    if (!canvas_) Render();
    if (canvas_) canvas_->CopyTo(dc, 0, 0);
}

void ControlWindow::PaintMessage() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    Show(dc);
    EndPaint(window_, &ps);
}

void ControlWindow::Refresh() {
    if (!window_) return;
    Render();
    InvalidateRect(window_, nullptr, FALSE);
}

Colour ControlWindow::ParentBackground(Colour fallback) {
    HWND parent = GetParent(window_);
    const WindowDc dc(window_);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc.get()),
                                                             reinterpret_cast<LPARAM>(window_)));
    LOGBRUSH lb{};
    if (brush && GetObjectW(brush, sizeof lb, &lb) == sizeof lb && lb.lbStyle == BS_SOLID) return lb.lbColor;
    return fallback;
}

void ControlWindow::RaiseClick() {
    if (OnClick) {
        OnClick();
        return;
    }
    // As a standard button tells its window.
    SendMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), BN_CLICKED),
                 reinterpret_cast<LPARAM>(window_));
}

void ControlWindow::BeginPress() {
    // A second button pressed while the first holds the mouse: the mouse stays here.
    if (GetCapture() != window_) SetCapture(window_);
    pressCapture_ = true;
}

bool ControlWindow::EndPress() {
    const bool ours = std::exchange(pressCapture_, false);
    if (ours && GetCapture() == window_) ReleaseCapture();
    return ours;
}

bool ControlWindow::PointerOverSelf() const {
    POINT at{};
    GetCursorPos(&at);
    return WindowFromPoint(at) == window_;
}

void ControlWindow::Watch(bool on) {
    if (on == watching_) return;
    watching_ = on;
    if (on) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
        TrackMouseEvent(&track);
        SetTimer(window_, kWatchTimer, kWatchMs, nullptr);
    } else {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_CANCEL, window_, 0};
        TrackMouseEvent(&track);
        KillTimer(window_, kWatchTimer);
    }
}

ControlWindow::MouseArgs ControlWindow::Mouse(UINT message, WPARAM wParam, LPARAM lParam) const {
    MouseArgs a{};
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: a.button = 1; break;
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: a.button = 2; break;
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: a.button = 4; break;
        default:  // a move carries the buttons held
            a.button = static_cast<std::int16_t>(((wParam & MK_LBUTTON) ? 1 : 0) | ((wParam & MK_RBUTTON) ? 2 : 0) |
                                                 ((wParam & MK_MBUTTON) ? 4 : 0));
            break;
    }
    a.shift = static_cast<std::int16_t>(((wParam & MK_SHIFT) ? 1 : 0) | ((wParam & MK_CONTROL) ? 2 : 0) |
                                        ((GetKeyState(VK_MENU) < 0) ? 4 : 0));
    const auto x = static_cast<short>(LOWORD(lParam));
    const auto y = static_cast<short>(HIWORD(lParam));
    a.x = static_cast<float>(x) * 1440.0f / static_cast<float>(dpi_);
    a.y = static_cast<float>(y) * 1440.0f / static_cast<float>(dpi_);
    return a;
}

std::int16_t ControlWindow::KeyShift() {
    return static_cast<std::int16_t>((GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
                                     (GetKeyState(VK_MENU) < 0 ? 4 : 0));
}

bool ControlWindow::InsideClient(LPARAM lParam) const {
    RECT client{};
    GetClientRect(window_, &client);
    const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, p) != FALSE;
}

bool ReflectCustomDraw(LPARAM lParam, LRESULT& result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header || header->code != static_cast<UINT>(NM_CUSTOMDRAW)) return false;
    ControlWindow* control = ControlWindow::From(header->hwndFrom);
    return control && control->CustomDraw(*reinterpret_cast<NMCUSTOMDRAW*>(lParam), result);
}

}  // namespace kurdop::ui
