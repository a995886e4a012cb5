#pragma once
// The flat push button: its painter, its access-key rule and its state machine. Its window
// (FlatButton_win) paints the look.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Colour.h"
#include "ui/ControlCore.h"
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

class FlatButton : public ui::ControlCore {
public:
    explicit FlatButton(ui::ControlHost& host);

    // Properties.
    bool Enabled() const { return look_.enabled; }
    void Enabled(bool on) override;
    void Font(const ui::FontDesc& font);
    const std::string& Caption() const { return look_.caption; }
    void Caption(std::string_view caption) override;
    void ForeColor(ui::Colour c);
    void HoverForeColor(ui::Colour c) { hoverForeColor_ = c; }

    // Events from the window.
    void Resize(int width, int height) override;
    void GotFocus() override;
    void LostFocus() override;
    void MouseDown(std::int16_t button, bool doubleClick) override;
    // A left release over the button clicks it when its press went down on the button (and was
    // not a double click's).
    void MouseUp(std::int16_t button, bool over) override;
    void MouseMove(std::int16_t buttons) override;
    void PointerCheck() override;
    void PressLost() override;
    void KeyDown(std::int16_t keyCode, bool repeat) override;
    void KeyUp(std::int16_t keyCode) override;
    // The access key, or anyone pressing the button.
    void PlatformClick() override;

    // What the window shows now.
    const FlatButtonLook& Look() const { return look_; }
    bool Hovering() const { return hover_; }
    std::int16_t LastButton() const { return lastButton_; }

    // Resolved colours for the look; the Win32 half sets them from the system.
    void SetSurfaceColours(ui::Colour background, bool highContrast, ui::Colour face, ui::Colour text, ui::Colour highlight,
                           ui::Colour grayText);

private:
    // Held: the pushed face, when the left button (or a key acting for it) is what is held.
    enum class Face { Normal, Held };
    void Redraw(Face face);
    void TakePress(std::int16_t button);
    void RaiseClick();

    ui::ControlHost& host_;
    // The pointer is over the button; a drag with the left button shows the hover look
    // without it.
    bool hover_ = false;
    // A move over the button has been seen since the hover look came: the moves after it redraw
    // nothing until the pointer leaves.
    bool moveGate_ = false;
    std::int16_t lastButton_ = 0;
    // The key and the mouse button that went down on the button and are still held there.
    Press press_;
    // The press that a double click gives: its release is no click.
    bool doubleClickPress_ = false;
    // Written at once, shown at the next redraw.
    ui::Colour hoverForeColor_ = ui::kBlue;
    // The properties that show, and the state of the last redraw.
    FlatButtonLook look_;
};

}  // namespace kurdop::controls
