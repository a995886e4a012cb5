#pragma once
// The Win32 side shared by the program's own controls: the window (a standard control
// subclassed, or a class of our own), the object found from its handle, the translation of
// mouse and key messages into the core's surface events, and the pointer watch that replaces
// polling: the control hears when the pointer leaves, and a short timer runs only while the
// pointer is inside it.

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ui/ControlDesc.h"
#include "ui/GdiCanvas_win.h"

namespace kurdop::ui {

class ControlWindow {
public:
    virtual ~ControlWindow();
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    HWND Handle() const { return window_; }

    // The object of one of our controls, or nullptr for any other window.
    static ControlWindow* From(HWND window);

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
    explicit ControlWindow(const ControlDesc& desc)
        : desc_(desc), location_(std::string(desc.name) + ".WindowProc") {}

    // Takes over a standard control's messages (the rest go to its own procedure).
    void Subclass(HWND window, int dpi);
    // For a window of our own class: the object comes with WM_NCCREATE.
    static LRESULT CALLBACK ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Original(UINT message, WPARAM wParam, LPARAM lParam);

    // The control's own handling of what Dispatch leaves to it (painting, the pointer watch and
    // colour changes are handled there); the default passes everything on.
    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) { return Original(message, wParam, lParam); }
    // The pointer watch says the pointer may have left.
    virtual void PointerLeft() {}
    // Another window took the mouse while a press of the control held it: the press is forgotten.
    virtual void PressLost() {}
    // The window text changed: the caption shows it.
    virtual void CaptionChanged(const std::string& text) = 0;
    // Paints the retained picture anew for the present look and size.
    virtual void Render() = 0;

    // Shows the retained picture.
    void Show(HDC dc);
    void PaintMessage();
    // Render and invalidate.
    void Refresh();

    // The colour the parent paints behind its static texts (the brush it gives them).
    Colour ParentBackground(Colour fallback);

    // Sends the parent the control's click, as a standard button does.
    void RaiseClick();

    // The pointer watch.
    bool PointerOverSelf() const;
    void Watch(bool on);

    // A press takes the mouse until its release, so the release comes back here wherever it
    // happens. EndPress: whether the release ends a press of ours.
    void BeginPress();
    bool EndPress();

    // Mouse and key arguments as the surface events carry them.
    struct MouseArgs {
        std::int16_t button;
        std::int16_t shift;
        float x, y;  // twips
    };
    MouseArgs Mouse(UINT message, WPARAM wParam, LPARAM lParam) const;
    static std::int16_t KeyShift();
    bool InsideClient(LPARAM lParam) const;
    // WM_GETDLGCODE's message is Enter going down: the controls that act on Enter ask for it.
    static bool EnterDown(const MSG* msg) { return msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN; }

    GdiCanvas* Canvas() const { return canvas_.get(); }
    void EnsureCanvas();

    ControlDesc desc_;
    HWND window_ = nullptr;
    int dpi_ = 96;

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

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
};

// Where the parent asks: its NM_CUSTOMDRAW for one of our controls is handled there.
bool ReflectCustomDraw(LPARAM lParam, LRESULT& result);

}  // namespace kurdop::ui
