#pragma once
// The link label: one line of text that takes a hover look (another colour, underlined) while
// the pointer is over it, and two methods that do the work of
// a link: Email opens a new mail, OpenInBrowser opens a page in the browser. The Win32 half
// (LinkLabel_win) paints it and reports the pointer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Canvas.h"
#include "ui/Colour.h"
#include "ui/ControlCore.h"
#include "ui/Font.h"
#include "ui/controls/Press.h"

namespace kurdop::controls {

// The link's own font: "MS Sans Serif" at a round 8 points, a shade under the dialogs' 8.25.
inline ui::FontDesc LinkLabelFont() { return ui::FontDesc{"MS Sans Serif", 8, 238}; }

// Whether the label paints its own background or lets its window's show through.
enum class BackStyle { Transparent, Opaque };

class LinkLabel : public ui::ControlCore {
public:
    explicit LinkLabel(ui::ControlHost& host) : host_(host) {}

    // Properties.
    ui::Colour BackColor() const { return backColor_; }
    void BackColor(ui::Colour c) { backColor_ = c; host_.Repaint(); }
    controls::BackStyle BackStyle() const { return backStyle_; }
    void BackStyle(controls::BackStyle style) { backStyle_ = style; host_.Repaint(); }
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view text) override;
    void Font(const ui::FontDesc& font);
    // Sets the label's colour and HoverForeColor to the same value.
    void ForeColor(ui::Colour c);
    ui::TextStyle::Align Alignment() const { return alignment_; }
    void Alignment(ui::TextStyle::Align a) { alignment_ = a; host_.Repaint(); }
    bool Enabled() const { return enabled_; }
    void Enabled(bool on) override;
    ui::Colour HoverForeColor() const { return hoverForeColor_; }
    void HoverForeColor(ui::Colour c) { hoverForeColor_ = c; }
    // The control fits the label's text.
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool on);

    // Events from the window.
    void MouseMove(std::int16_t buttons) override;
    void PointerCheck() override;
    // A double click's second press opens nothing: its first click has opened the link.
    void MouseDown(std::int16_t button, bool doubleClick) override;
    // A left press and its release over the link open it.
    void MouseUp(std::int16_t button, bool over) override;
    void Resize(int width, int height) override;
    void GotFocus() override;
    void LostFocus() override;
    // Enter and Space open the link on their release.
    void KeyDown(std::int16_t keyCode, bool repeat) override;
    void KeyUp(std::int16_t keyCode) override;
    void PressLost() override;
    void PlatformClick() override;

    bool Hovering() const { return hover_; }
    // What the label shows now: on hover underlined, in HoverForeColor.
    const ui::FontDesc& LabelFont() const { return labelFont_; }
    ui::Colour LabelColour() const { return labelColour_; }

private:
    void HoverLook();
    void NormalLook();
    void Fit();

    ui::ControlHost& host_;
    ui::Colour backColor_ = ui::kSysButtonFace;
    controls::BackStyle backStyle_ = BackStyle::Opaque;
    std::string caption_ = "LinkLabel";
    ui::Colour hoverForeColor_ = ui::kSysButtonText;
    ui::FontDesc labelFont_ = LinkLabelFont();
    // The font given to Font last: its own underline is the normal look's.
    ui::FontDesc storedFont_ = LinkLabelFont();
    ui::Colour labelColour_ = ui::kSysButtonText;
    std::optional<ui::Colour> savedColour_;
    ui::TextStyle::Align alignment_ = ui::TextStyle::Align::Left;
    bool enabled_ = true;
    bool autoSize_ = false;
    bool fitPending_ = false;
    bool hover_ = false;
    bool focus_ = false;
    // The key and the mouse button that went down on the link and are still held there.
    Press press_;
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
