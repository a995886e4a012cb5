#pragma once
// The Win32 side of every one of the program's own controls: the window (a standard control
// subclassed, or a class of our own), the object found from its handle, the host that the
// control's core asks (ControlHost), the one translation of mouse, key and focus messages into
// the core's events, and the pointer watch that replaces polling: the control hears when the
// pointer leaves, and a short timer runs only while the pointer is inside it.

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ui/ControlCore.h"
#include "ui/ControlDesc.h"
#include "ui/GdiCanvas_win.h"

namespace kurdop::ui {

// How a control takes part in its dialog's keyboard and mouse handling.
struct ControlTraits {
    // Added to the standard answer to WM_GETDLGCODE.
    LRESULT dialogCode = 0;
    // Enter going down comes to the control, not to the dialog's default button.
    bool takesEnter = false;
    // A left press takes the focus, as on a standard button.
    bool focusOnPress = false;
    // A click asked for by the platform takes the focus to an enabled control.
    bool focusOnPlatformClick = false;
};

class ControlWindow : protected ControlHost {
public:
    ~ControlWindow() override;
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    HWND Handle() const { return window_; }

    // The object of one of our controls, or nullptr for any other window.
    static ControlWindow* From(HWND window);
    // The window's object as the control of type T (whose kKind names its kind), or nullptr for
    // any other window. The kind says it, so the program needs no run-time type information.
    template <class T>
    static T* As(HWND window) {
        ControlWindow* control = From(window);
        return control && control->desc_.kind == T::kKind ? static_cast<T*>(control) : nullptr;
    }

    // Moves the control to its rectangle at the screen's dots per inch.
    void Place(const Rect& r, int dpi);

    // The parent passes the control's NM_CUSTOMDRAW here: the control draws itself whole.
    bool CustomDraw(NMCUSTOMDRAW& draw, LRESULT& result);

    // What runs on the control's Click; without it the window gets WM_COMMAND with BN_CLICKED,
    // as from a standard button.
    std::function<void()> OnClick;

    // One of the control's messages is being handled: its click handler may be running a message
    // loop (a box, the shell starting a program), and the object must outlive it.
    bool Running() const { return handling_ != nullptr; }
    // Runs `then` once the control's handlers have all returned: its dialog goes only then.
    void AfterHandlers(std::function<void()> then) { afterHandlers_ = std::move(then); }

protected:
    // The core is the derived window's member, made after this: it is used once the window
    // exists.
    ControlWindow(const ControlDesc& desc, ControlCore& core, const ControlTraits& traits);

    // Takes over a standard control's messages (the rest go to its own procedure).
    void Subclass(HWND window, int dpi);
    // For a window of our own class: the object comes with WM_NCCREATE.
    static LRESULT CALLBACK ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Original(UINT message, WPARAM wParam, LPARAM lParam);

    // Paints the retained picture anew for the present look and size.
    virtual void Render() = 0;

    // ControlHost, for every control alike.
    bool PointerOver() override;
    void WatchPointer(bool on) override;
    void Repaint() override { Refresh(); }
    void MoveFocus(bool forward) override;
    Point MeasureText(std::string_view text, const FontDesc& font, bool mnemonic) override;
    void ResizeControl(int width, int height) override;

    // Render and invalidate. While the window is not on the screen (its dialog being made) the
    // picture is only marked stale: the several changes of a control's set-up are rendered once,
    // by RenderIfStale before the dialog shows, or at the first paint.
    void Refresh();

public:
    void RenderIfStale();

protected:

    // The colour the parent paints behind its static texts (the brush it gives them).
    Colour ParentBackground(Colour fallback);

    GdiCanvas* Canvas() const { return canvas_.get(); }
    void EnsureCanvas();

    ControlDesc desc_;
    HWND window_ = nullptr;
    int dpi_ = 96;

private:
    // The window is the object's from here on, and the core's Click raises the window's.
    void Bind(HWND window);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    // The one translation of the control's messages into its core's events.
    LRESULT Translate(UINT message, WPARAM wParam, LPARAM lParam);

    // Shows the retained picture.
    void Show(HDC dc);
    // Sends the parent the control's click, as a standard button does.
    void RaiseClick();
    void Watch(bool on);
    // A press takes the mouse until its release, so the release comes back here wherever it
    // happens. EndPress: whether the release ends a press of ours.
    void BeginPress();
    bool EndPress();
    bool InsideClient(LPARAM lParam) const;

    ControlCore& core_;
    const ControlTraits traits_;
    // Where a failure in one of its messages is reported: made once, not on every mouse move.
    const std::string location_;
    WNDPROC original_ = nullptr;
    bool watching_ = false;
    bool pressCapture_ = false;
    // The handlings of the control's messages on the stack, innermost first. Should the object go
    // while one runs, its destructor marks them all, so that none goes on in freed memory.
    struct Handling {
        bool destroyed = false;
        Handling* outer = nullptr;
    };
    Handling* handling_ = nullptr;
    std::function<void()> afterHandlers_;
    std::unique_ptr<GdiCanvas> canvas_;
    bool stale_ = true;
};

// Where the parent asks: its NM_CUSTOMDRAW for one of our controls is handled there.
bool ReflectCustomDraw(LPARAM lParam, LRESULT& result);

}  // namespace kurdop::ui
