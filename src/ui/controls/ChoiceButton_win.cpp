/*
 * Puts the check and option cores on standard Button windows. The core holds the state, and each
 * core repaint comes back as Repaint, which first mirrors the value to the Button and then
 * refreshes. Render paints the picture and the caption from core_.Look(). Option buttons find
 * their group among the parent's children with the same container, and keep the checked one as the
 * group's tab stop.
 */
#include "ui/controls/ChoiceButton_win.h"

#include <algorithm>

#include "ui/Screen_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::ui;

namespace kurdop::controls {

void ChoiceButtonWindow::Create(HWND parent, const Rect& r, int dpi, DWORD type) {
    HWND window = CreateWindowExW(0, L"Button", Wide(desc_.caption).c_str(), WS_CHILD | WS_VISIBLE | type, r.left,
                                  r.top, r.Width(), r.Height(), parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(desc_.id)), nullptr, nullptr);
    // The properties go to the core only after the window is subclassed, because each setter
    // repaints through the host.
    Subclass(window, dpi);
    core_.Caption(desc_.caption);
    core_.Font(desc_.font);
    core_.BackColor(desc_.back);
    core_.ForeColor(desc_.fore);
    core_.HoverForeColor(desc_.hover);
}

void ChoiceButtonWindow::Render() {
    if (!window_) return;
    EnsureCanvas();
    GdiCanvas& c = *Canvas();
    const ChoiceButtonLook look = core_.Look();
    const int size = StatePictureSize(dpi_);
    const TextStyle style{TextStyle::Align::Left, false, true, false};
    Colour text = Resolve(look.text);
    // In high contrast the back and fore colours are set aside: the system window colour fills the
    // control, and the caption takes grey text when disabled, or else window text.
    if (HighContrast()) {
        const HighContrastColours hc{Resolve(kSysWindow), Resolve(kSysWindowText), Resolve(kSysHighlight),
                                     Resolve(kSysGrayText)};
        c.Fill({0, 0, c.Width(), c.Height()}, hc.window);
        PaintPictureHighContrast(c, size, look, hc);
        text = look.picture == PictureLook::Disabled ? hc.grayText : hc.text;
    } else {
        const Colour back = Resolve(core_.BackColor());
        c.Fill({0, 0, c.Width(), c.Height()}, back);
        PaintPicture(c, size, look, back);
    }
    // The caption stands level with the picture: a line of text centred on it.
    const int lineHeight = c.TextHeight("Ág", core_.Font(), c.Width(), style);
    // The caption is centred on the picture's height but never rises above the top. For a 13-pixel
    // picture and a 17-pixel line, (13-17)/2 is -2, so the caption starts at 0.
    const int top = std::max(0, (size - lineHeight) / 2);
    // For a check button 260 twips is 13/72 inch, about 17 pixels at 96 dpi.
    const int left = TwipsToPixels(LabelTwips(), dpi_);
    c.Text(core_.Caption(), {left, top, c.Width(), c.Height()},
           FitWidth(c, core_.Caption(), core_.Font(), c.Width() - left, true), text, style);
}

CheckButtonWindow::CheckButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi)
    // Enter ticks the box as Space does.
    : ChoiceButtonWindow(desc, core_, {.takesEnter = true, .focusOnPress = true, .focusOnPlatformClick = true}),
      core_(*this) {
    Create(parent, r, dpi, BS_AUTOCHECKBOX);
    // Only 0 or 1 comes from the table; greyed is set later through Value.
    core_.Value(desc.Has(kChecked) ? 1 : 0);
}

void CheckButtonWindow::PaintPicture(PixelCanvas& c, int size, const ChoiceButtonLook& look, Colour) {
    PaintCheckPicture(c, size, look.pictureValue, look.picture);
}

void CheckButtonWindow::PaintPictureHighContrast(PixelCanvas& c, int size, const ChoiceButtonLook& look,
                                                 const HighContrastColours& hc) {
    PaintCheckPictureHighContrast(c, size, look.pictureValue, look.picture, hc);
}

void CheckButtonWindow::Mirror() {
    if (!window_) return;
    const std::int32_t v = core_.Value();
    // Values outside 0..2 leave the standard button as it is, as they leave the picture.
    if (v < 0 || v > 2) return;
    // A greyed value needs the three-state style to be told.
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const LONG_PTR type = v == 2 ? BS_AUTO3STATE : BS_AUTOCHECKBOX;
    // The type bits switch between auto check box and auto three-state. For example, value 2 sets
    // BS_AUTO3STATE, then BST_INDETERMINATE.
    if ((style & BS_TYPEMASK) != type) SetWindowLongPtrW(window_, GWL_STYLE, (style & ~LONG_PTR(BS_TYPEMASK)) | type);
    const WPARAM state = v == 1 ? BST_CHECKED : v == 2 ? BST_INDETERMINATE : BST_UNCHECKED;
    // The state is sent only when it differs, so that repeated repaints send no message.
    if (static_cast<WPARAM>(Original(BM_GETCHECK, 0, 0)) != state) Original(BM_SETCHECK, state, 0);
}

OptionButtonWindow::OptionButtonWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi)
    // Enter is the dialog's.
    : ChoiceButtonWindow(desc, core_, {.focusOnPress = true, .focusOnPlatformClick = true}),
      core_(*this, [this] { return GroupMates(); }) {
    Create(parent, r, dpi, BS_AUTORADIOBUTTON);
    core_.UncheckDisabled(!desc.Has(kNoUncheckDisabled));
    core_.Value(desc.Has(kChecked));
}

void OptionButtonWindow::PaintPicture(PixelCanvas& c, int size, const ChoiceButtonLook& look, Colour back) {
    PaintOptionPicture(c, size, look.pictureValue != 0, look.picture, back);
}

void OptionButtonWindow::PaintPictureHighContrast(PixelCanvas& c, int size, const ChoiceButtonLook& look,
                                                 const HighContrastColours& hc) {
    PaintOptionPictureHighContrast(c, size, look.pictureValue != 0, look.picture, hc);
}

std::vector<OptionButtonWindow*> OptionButtonWindow::Group() {
    std::vector<OptionButtonWindow*> group;
    if (!window_) return group;
    // Every child of the parent is visited in window order. The ones of another kind, or in
    // another container, are skipped, and this button is included.
    for (HWND w = GetWindow(GetParent(window_), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        auto* option = ControlWindow::As<OptionButtonWindow>(w);
        if (option && option->desc_.container == desc_.container) group.push_back(option);
    }
    return group;
}

std::vector<OptionButton*> OptionButtonWindow::GroupMates() {
    std::vector<OptionButton*> mates;
    for (OptionButtonWindow* r : Group()) {
        // Only this button is left out, so its own core is never among its mates.
        if (r != this) mates.push_back(&r->core_);
    }
    return mates;
}

void OptionButtonWindow::Mirror() {
    if (!window_) return;
    const WPARAM state = core_.Value() ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(Original(BM_GETCHECK, 0, 0)) != state) Original(BM_SETCHECK, state, 0);
    // Tab reaches the group at its checked button, or at its first when none is checked.
    const std::vector<OptionButtonWindow*> group = Group();
    OptionButtonWindow* stop = group.empty() ? nullptr : group.front();
    for (OptionButtonWindow* r : group) {
        // The last checked button in window order becomes the stop. With none checked, the first
        // one is kept.
        if (r->core_.Value()) stop = r;
    }
    for (OptionButtonWindow* r : group) {
        const LONG_PTR style = GetWindowLongPtrW(r->window_, GWL_STYLE);
        // Only the stop keeps WS_TABSTOP, and the style is written only where it changes.
        const LONG_PTR wanted = r == stop ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP));
        if (wanted != style) SetWindowLongPtrW(r->window_, GWL_STYLE, wanted);
    }
}

}  // namespace kurdop::controls
