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

ControlWindow::ControlWindow(const ControlDesc& desc, ControlCore& core, const ControlTraits& traits)
    : desc_(desc), core_(core), traits_(traits), location_(std::string(desc.name) + ".WindowProc") {}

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

void ControlWindow::Bind(HWND window) {
    window_ = window;
    SetPropW(window, kObjectProperty, this);
    core_.Click = [this] { RaiseClick(); };
}

void ControlWindow::Subclass(HWND window, int dpi) {
    Bind(window);
    dpi_ = dpi;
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
        static_cast<ControlWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->Bind(window);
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
    RunHandler(location_, [&] { result = Translate(message, wParam, lParam); });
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

LRESULT ControlWindow::Translate(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSELEAVE || (message == WM_TIMER && wParam == kWatchTimer)) {
        core_.PointerCheck();
        return 0;
    }
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window_, &ps);
            Show(dc);
            EndPaint(window_, &ps);
            return 0;
        }
        case WM_ERASEBKGND:  // the picture covers the whole window
            return 1;
        case WM_PRINTCLIENT:
            Show(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_SIZE:
            core_.Resize(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: {
            const bool left = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
            if (left && traits_.focusOnPress) SetFocus(window_);
            BeginPress();
            const std::int16_t button = left ? kLeftButton
                                        : message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK ? kRightButton
                                                                                                   : kMiddleButton;
            core_.MouseDown(button, message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK ||
                                        message == WM_MBUTTONDBLCLK);
            return 0;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            const bool over = InsideClient(lParam);
            // Without the mouse held here the press went down elsewhere (on the dialog, and slid
            // here): the release ends no press of the control.
            if (!EndPress()) core_.PressLost();
            const std::int16_t button = message == WM_LBUTTONUP   ? kLeftButton
                                        : message == WM_RBUTTONUP ? kRightButton
                                                                  : kMiddleButton;
            core_.MouseUp(button, over);
            return 0;
        }
        case WM_MOUSEMOVE:
            core_.MouseMove(static_cast<std::int16_t>(((wParam & MK_LBUTTON) ? kLeftButton : 0) |
                                                      ((wParam & MK_RBUTTON) ? kRightButton : 0) |
                                                      ((wParam & MK_MBUTTON) ? kMiddleButton : 0)));
            return 0;
        case WM_CAPTURECHANGED:
            // EndPress lets go of its press before it lets the mouse go: only another window
            // taking the mouse, or the system, gets here with a press still held.
            if (std::exchange(pressCapture_, false)) core_.PressLost();
            return Original(message, wParam, lParam);
        case WM_GETDLGCODE: {
            LRESULT code = Original(message, wParam, lParam) | traits_.dialogCode;
            // WM_GETDLGCODE's message is Enter going down.
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            if (traits_.takesEnter && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_KEYDOWN:
            core_.KeyDown(static_cast<std::int16_t>(wParam), (lParam & (1 << 30)) != 0);
            return 0;
        case WM_KEYUP:
            core_.KeyUp(static_cast<std::int16_t>(wParam));
            return 0;
        case WM_CHAR:  // the controls take no typing
            return 0;
        case BM_CLICK:  // the access key, an arrow key of the dialog, or anyone clicking it
            if (traits_.focusOnPlatformClick && IsWindowEnabled(window_)) SetFocus(window_);
            core_.PlatformClick();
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
        case WM_SETTEXT: {
            const LRESULT result = Original(message, wParam, lParam);
            core_.Caption(Narrow(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L""));
            return result;
        }
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
        case WM_THEMECHANGED:
            Refresh();
            return Original(message, wParam, lParam);
        default: {
            // Whatever the standard control draws on its own is drawn over by ours.
            const LRESULT result = Original(message, wParam, lParam);
            if (message == BM_SETCHECK || message == BM_SETSTYLE || message == WM_UPDATEUISTATE) {
                InvalidateRect(window_, nullptr, FALSE);
            }
            return result;
        }
    }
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
    RenderIfStale();
    if (canvas_) canvas_->CopyTo(dc, 0, 0);
}

void ControlWindow::RenderIfStale() {
    if (!window_ || (canvas_ && !stale_)) return;
    stale_ = false;
    Render();
}

void ControlWindow::Refresh() {
    if (!window_) return;
    stale_ = true;
    if (IsWindowVisible(window_)) RenderIfStale();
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

bool ControlWindow::PointerOver() {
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

void ControlWindow::WatchPointer(bool on) { Watch(on); }

void ControlWindow::MoveFocus(bool forward) {
    SendMessageW(GetParent(window_), WM_NEXTDLGCTL, forward ? 0 : 1, FALSE);
}

Point ControlWindow::MeasureText(std::string_view text, const FontDesc& font, bool mnemonic) {
    EnsureCanvas();
    return Canvas()->TextExtent(text, font, mnemonic);
}

void ControlWindow::ResizeControl(int width, int height) {
    RECT client{};
    GetClientRect(window_, &client);
    if (client.right == width && client.bottom == height) return;
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
