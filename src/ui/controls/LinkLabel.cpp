#include "ui/controls/LinkLabel.h"

#include <utility>

#include "base/Percent.h"

using namespace kurdop::ui;

namespace kurdop::controls {

void LinkLabel::Caption(std::string_view text) {
    caption_ = std::string(text);
    host_.Repaint();
    Fit();
}

void LinkLabel::Font(const FontDesc& font) {
    labelFont_ = font;
    storedFont_ = font;
    host_.Repaint();
    Fit();
}

void LinkLabel::ForeColor(Colour c) {
    labelColour_ = c;
    hoverForeColor_ = c;
    savedColour_.reset();
    host_.Repaint();
}

void LinkLabel::Enabled(bool on) {
    enabled_ = on;
    host_.Repaint();
}

void LinkLabel::AutoSize(bool on) {
    autoSize_ = on;
    Fit();
}

void LinkLabel::Fit() {
    fitPending_ = true;
    if (autoSize_) {
        const Point size = host_.MeasureText(caption_, labelFont_, true);
        host_.ResizeControl(size.x, size.y);
    }
}

void LinkLabel::Resize(int, int) {
    // The label always fills the control; a pending fit follows the label's size first.
    if (fitPending_) Fit();
    fitPending_ = false;
    host_.Repaint();
}

void LinkLabel::HoverLook() {
    bool changed = false;
    if (!labelFont_.underline) labelFont_.underline = changed = true;
    if (hoverForeColor_ != labelColour_) {
        savedColour_ = labelColour_;
        labelColour_ = hoverForeColor_;
        changed = true;
    }
    if (changed) host_.Repaint();
}

void LinkLabel::NormalLook() {
    if (!storedFont_.underline) labelFont_.underline = false;
    if (savedColour_) labelColour_ = *std::exchange(savedColour_, std::nullopt);
    host_.Repaint();
}

void LinkLabel::MouseMove(std::int16_t) {
    if (!enabled_ || hover_ || !host_.PointerOver()) return;
    hover_ = true;
    host_.WatchPointer(true);
    HoverLook();
}

void LinkLabel::PointerCheck() {
    if (!hover_ || host_.PointerOver()) return;
    hover_ = false;
    host_.WatchPointer(false);
    NormalLook();
}

void LinkLabel::MouseDown(std::int16_t button, bool doubleClick) {
    if (!enabled_ || doubleClick) return;
    press_.MouseDown(button);
}

void LinkLabel::MouseUp(std::int16_t button, bool over) {
    if (press_.MouseUp(button) && button == kLeftButton && over && enabled_ && Click) Click();
}

// The window draws the focus rectangle: the look changes with the focus.
void LinkLabel::GotFocus() {
    focus_ = true;
    host_.Repaint();
}

void LinkLabel::LostFocus() {
    focus_ = false;
    press_.Forget();
    host_.Repaint();
}

void LinkLabel::KeyDown(std::int16_t keyCode, bool repeat) {
    // A held key repeats its key-down: the link opens once, on the release.
    if (focus_) press_.KeyDown(keyCode, repeat);
}

void LinkLabel::KeyUp(std::int16_t keyCode) {
    if ((keyCode == kKeyEnter || keyCode == kKeySpace) && press_.KeyUp(keyCode) && enabled_ && Click) Click();
}

void LinkLabel::PressLost() { press_.ForgetMouse(); }

void LinkLabel::PlatformClick() {
    if (enabled_ && Click) Click();
}

void OpenInBrowser(std::string_view url, const BrowserPlatform& platform) {
    const std::optional<std::string> page = platform.writeTemporaryPage();
    if (!page) {
        platform.warn(std::string(kPageCannotOpenText), std::string(kPageCannotOpenTitle));
        return;
    }
    // The page is only needed to find the browser: it goes at once, also when finding fails.
    std::optional<std::string> browser;
    {
        struct Remove {
            const BrowserPlatform& platform;
            const std::string& page;
            ~Remove() { platform.remove(page); }
        } remove{platform, *page};
        browser = platform.findExecutable(*page);
    }
    // The address is one argument: quoted, and a quotation mark inside it cannot end it.
    const std::string quoted = '"' + PercentEncode(url, [](unsigned char c) { return c == '"'; }) + '"';
    if (!browser) {
        platform.warn(std::string(kNoBrowserText), std::string(kNoBrowserTitle));
    } else if (!platform.start(*browser, quoted)) {
        platform.warn(std::string(kPageCannotOpenText), std::string(kPageCannotOpenTitle));
    }
}

}  // namespace kurdop::controls
