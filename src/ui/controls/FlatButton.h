#pragma once
// The flat push button: its painter, its access-key rule and its state machine. The Win32
// half (cmd_win) turns window messages into the surface events below and carries out what
// the button asks of its window through FlatButtonHost.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Colour.h"
#include "ui/Font.h"
#include "ui/controls/Press.h"

namespace kurdop::controls {

// What one redraw shows.
struct FlatButtonLook {
    int width = 0;
    int height = 0;
    bool enabled = true;
    bool pushed = false;   // the held-down face
    bool hover = false;    // orange border, hover text colour
    bool focus = false;    // blue inner border (not while hovered)
    std::string caption;
    ui::FontDesc font;
    ui::Colour background = ui::Rgb(255, 255, 255);  // the surface's own (the system window colour)
    ui::Colour foreColor = ui::kNavy;
    ui::Colour hoverForeColor = ui::kBlue;
    // With the system's high contrast on, the faces and text take these system colours
    // instead of the fixed ones.
    bool highContrast = false;
    ui::Colour hcFace = ui::Rgb(0, 0, 0);
    ui::Colour hcText = ui::Rgb(255, 255, 255);
    ui::Colour hcHighlight = ui::Rgb(0, 255, 255);
    ui::Colour hcGrayText = ui::Rgb(128, 128, 128);
    friend bool operator==(const FlatButtonLook&, const FlatButtonLook&) = default;
};

// Paints the whole face, border, outline and caption for the look.
void PaintFlatButton(ui::Canvas& canvas, const FlatButtonLook& look);

// The four corner pixels cut out of the button's shape.
std::vector<ui::Point> FlatButtonCutCorners(int width, int height);

// The access key of a caption, in lower case, or nothing: the character after the first single
// "&" ("&&" is a literal ampersand).
std::optional<std::u16string> AccessKey(std::string_view caption);

// Mouse buttons and keys as the events carry them.
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kKeyEnter = 13;
inline constexpr std::int16_t kKeySpace = 32;
inline constexpr std::int16_t kKeyLeft = 37;
inline constexpr std::int16_t kKeyUp = 38;
inline constexpr std::int16_t kKeyRight = 39;
inline constexpr std::int16_t kKeyDown = 40;

// What a control asks of its window.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    // The pointer is over the control's own window (no other window lies above it there).
    virtual bool PointerOver() = 0;
    // Tell the control when the pointer leaves (on) or stop telling (off).
    virtual void WatchPointer(bool on) = 0;
    // The look changed: paint it and show it.
    virtual void Repaint() = 0;
};

class FlatButtonHost : public ControlHost {
public:
    virtual void Capture() = 0;
    virtual void ReleaseCapture() = 0;
    // Moves the focus on through the dialog's tab order, or back.
    virtual void MoveFocus(bool forward) = 0;
};

// Event parameters are passed by reference, as the handlers may change them.
using MouseEvent = std::function<void(std::int16_t& button, std::int16_t& shift, float& x, float& y)>;
using KeyEvent = std::function<void(std::int16_t& keyCode, std::int16_t& shift)>;
using KeyPressEvent = std::function<void(std::int16_t& keyAscii)>;

class FlatButton {
public:
    explicit FlatButton(FlatButtonHost& host);

    // Properties.
    bool Enabled() const { return look_.enabled; }
    void Enabled(bool on);
    const ui::FontDesc& Font() const { return look_.font; }
    void Font(const ui::FontDesc& font);
    const std::string& Caption() const { return look_.caption; }
    void Caption(std::string_view caption);
    ui::Colour ForeColor() const { return look_.foreColor; }
    void ForeColor(ui::Colour c);
    ui::Colour HoverForeColor() const { return hoverForeColor_; }
    void HoverForeColor(ui::Colour c) { hoverForeColor_ = c; }
    // The access key of the caption, as the surface keeps it.
    const std::optional<std::u16string>& AccessKeyChar() const { return accessKey_; }

    // Events.
    std::function<void()> Click;
    MouseEvent MouseDown, MouseMove, MouseUp;
    KeyPressEvent KeyPress;
    KeyEvent KeyDown, KeyUp;
    std::function<void()> MouseOver, MouseOut;

    // Surface events (the Win32 half's translation of window messages).
    void Show() { Redraw(0); }
    void Resize(int width, int height);
    void GotFocus();
    void LostFocus();
    void SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
    // A left release over the button: a click when its press went down on the button (and was
    // not a double click's).
    void SurfaceClick();
    void SurfaceDblClick();
    void SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    // The pointer-leave notification (or a tick of the watch while the pointer is inside).
    void PointerCheck();
    // repeat: an auto-repeated key-down (the key was down already).
    void SurfaceKeyDown(std::int16_t keyCode, std::int16_t shift, bool repeat = false);
    void SurfaceKeyUp(std::int16_t keyCode, std::int16_t shift);
    void SurfaceKeyPress(std::int16_t keyAscii);
    void AccessKeyPressed();
    // Another window took the mouse while a press of this button held it.
    void PressLost();

    // What the window shows now.
    const FlatButtonLook& Look() const { return look_; }
    bool Hovering() const { return hover_; }
    std::int16_t LastButton() const { return lastButton_; }

    // Resolved colours for the look; the Win32 half sets them from the system.
    void SetSurfaceColours(ui::Colour background, bool highContrast, ui::Colour face, ui::Colour text, ui::Colour highlight,
                           ui::Colour grayText);

private:
    void Redraw(int state);
    void MouseDownHandling(std::int16_t button, std::int16_t shift, float x, float y);
    void RaiseClick();

    FlatButtonHost& host_;
    // The pointer is over the button; a drag with the left button shows the hover look
    // without it.
    bool hover_ = false;
    std::int16_t moveGate_ = 0;
    std::int16_t lastButton_ = 0;
    // The key and the mouse button that went down on the button and are still held there.
    Press press_;
    // A left press and its release, both on the button: the surface's click that follows acts.
    bool clickDue_ = false;
    // The press that a double click gives: its release is no click.
    bool doubleClickPress_ = false;
    bool captured_ = false;
    // Written at once, shown at the next redraw.
    ui::Colour hoverForeColor_ = ui::kBlue;
    std::optional<std::u16string> accessKey_;
    // The properties that show, and the state of the last redraw.
    FlatButtonLook look_;
};

}  // namespace kurdop::controls
