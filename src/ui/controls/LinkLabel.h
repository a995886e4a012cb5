#pragma once
// The link label: one line of text that takes a hover look (another colour, and on request
// underline, bold or italic) while the pointer is over it, and two methods that do the work of
// a link: Email opens a new mail, OpenInBrowser opens a page in the browser. The Win32 half
// (LinkLabel_win) paints it and reports the pointer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Colour.h"
#include "ui/Font.h"
#include "ui/controls/Press.h"
#include "ui/controls/FlatButton.h"

namespace kurdop::controls {

// The link's own font: "MS Sans Serif" at a round 8 points, a shade under the dialogs' 8.25.
inline ui::FontDesc LinkLabelFont() { return ui::FontDesc{"MS Sans Serif", 8, 238}; }

class LinkLabelHost : public ControlHost {
public:
    // The size of the label's text in its present font, in pixels.
    virtual ui::Point MeasureLabel() = 0;
    // Gives the control that size (the platform then reports the resize).
    virtual void ResizeControl(int width, int height) = 0;
};

class LinkLabel {
public:
    explicit LinkLabel(LinkLabelHost& host) : host_(host) {}

    // Properties.
    ui::Colour BackColor() const { return backColor_; }
    void BackColor(ui::Colour c) { backColor_ = c; host_.Repaint(); }
    std::int16_t BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void BackStyle(std::int16_t style) { backStyle_ = style; host_.Repaint(); }
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view text);
    bool HoverUnderline() const { return hoverUnderline_; }
    void HoverUnderline(bool on) { hoverUnderline_ = on; }
    const ui::FontDesc& Font() const { return labelFont_; }
    void Font(const ui::FontDesc& font);
    void FontBold(bool on) { labelFont_.bold = on; host_.Repaint(); }
    void FontItalic(bool on) { labelFont_.italic = on; host_.Repaint(); }
    void FontName(std::string_view name) { labelFont_.face = std::string(name); host_.Repaint(); }
    void FontSize(double points) { labelFont_.points = points; host_.Repaint(); }
    void FontStrikethru(bool on) { labelFont_.strikethrough = on; host_.Repaint(); }
    void FontUnderline(bool on) { labelFont_.underline = on; host_.Repaint(); }
    ui::Colour ForeColor() const { return labelColour_; }
    // Sets the label's colour and HoverForeColor to the same value.
    void ForeColor(ui::Colour c);
    std::int16_t Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
    void Alignment(std::int16_t a) { alignment_ = a; host_.Repaint(); }
    bool Enabled() const { return enabled_; }
    void Enabled(bool on);
    bool UseMnemonic() const { return useMnemonic_; }
    void UseMnemonic(bool on);
    bool WordWrap() const { return wordWrap_; }
    void WordWrap(bool on);
    bool HoverBold() const { return hoverBold_; }
    void HoverBold(bool on) { hoverBold_ = on; }
    bool HoverItalic() const { return hoverItalic_; }
    void HoverItalic(bool on) { hoverItalic_ = on; }
    ui::Colour HoverForeColor() const { return hoverForeColor_; }
    void HoverForeColor(ui::Colour c) { hoverForeColor_ = c; }
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool on);
    const std::string& ToolTipText() const { return toolTip_; }
    void ToolTipText(std::string_view text) { toolTip_ = std::string(text); }
    // The font given to Font last; its own bold, italic and underline are the normal look.
    const ui::FontDesc& StoredFont() const { return storedFont_; }

    // Events.
    MouseEvent MouseMove, MouseUp, MouseDown;
    std::function<void()> Click, DblClick, MouseOut;
    std::function<void(bool& newState)> EnableChange;

    // Surface events.
    void SurfaceMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void PointerCheck();
    void SurfaceMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void SurfaceMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
    // A left press and its release, both on the link.
    void SurfaceClick();
    void SurfaceDblClick();
    void Resize(int width, int height);
    void GotFocus();
    void LostFocus();
    // Enter and Space open the link on their release; repeat: an auto-repeated key-down.
    void SurfaceKeyDown(std::int16_t keyCode, bool repeat);
    void SurfaceKeyUp(std::int16_t keyCode);
    // Another window took the mouse while a press of the link held it.
    void PressLost();
    // A click asked for by the platform (the access key, BM_CLICK).
    void PlatformClick();

    bool Hovering() const { return hover_; }
    // What the label shows now.
    const ui::FontDesc& LabelFont() const { return labelFont_; }
    ui::Colour LabelColour() const { return labelColour_; }

private:
    void HoverLook();
    void NormalLook();
    void Fit();

    LinkLabelHost& host_;
    ui::Colour backColor_ = ui::kSysButtonFace;
    std::int16_t backStyle_ = 1;
    std::string caption_ = "LinkLabel";
    bool hoverUnderline_ = true;
    bool hoverBold_ = false;
    bool hoverItalic_ = false;
    ui::Colour hoverForeColor_ = ui::kSysButtonText;
    ui::FontDesc labelFont_ = LinkLabelFont();
    ui::FontDesc storedFont_ = LinkLabelFont();
    ui::Colour labelColour_ = ui::kSysButtonText;
    std::optional<ui::Colour> savedColour_;
    std::int16_t alignment_ = 0;
    bool enabled_ = true;
    bool useMnemonic_ = true;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    std::string toolTip_;
    bool fitPending_ = false;
    bool hover_ = false;
    bool focus_ = false;
    // The key and the mouse button that went down on the link and are still held there.
    Press press_;
    // A left press and its release, both on the link: the surface's click that follows acts.
    bool clickDue_ = false;
};

// What OpenInBrowser needs of the platform: a temporary page file, the program associated with it, a
// program start, a warning box and the removal of the file.
struct BrowserPlatform {
    // Writes the temporary page; its path, or nothing when it cannot be written.
    std::function<std::optional<std::string>()> writeTemporaryPage;
    // The program that opens the file, or nothing when none is associated.
    std::function<std::optional<std::string>(const std::string& file)> findExecutable;
    // Starts the program with the parameters; false when it cannot be started.
    std::function<bool(const std::string& program, const std::string& parameters)> start;
    std::function<void(const std::string& text, const std::string& title)> warn;
    std::function<void(const std::string& file)> remove;
};

// The temporary page's content.
inline constexpr std::string_view kTemporaryPageContent = "<HTML> <\\HTML>\r\n";
inline constexpr std::string_view kNoBrowserText = "Nem találom a böngészőt!";
inline constexpr std::string_view kNoBrowserTitle = "Hiba!";
inline constexpr std::string_view kPageCannotOpenText = "A lapot nem lehet megnyitni!";
inline constexpr std::string_view kPageCannotOpenTitle = "Hiba !";

// Opens the page in the browser that opens HTML files, or says why it cannot; the temporary
// page is removed in every case. The address goes to the browser quoted, as one argument.
void OpenInBrowser(std::string_view url, const BrowserPlatform& platform);

}  // namespace kurdop::controls
