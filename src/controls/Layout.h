#pragma once
// A dialog's layout as data: each control as a small description (kind, name, caption,
// rectangle in twips, colours, font, flags). The Win32 half creates the windows from a table of
// them and lays them out again when the screen's dots per inch change.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "controls/Canvas.h"
#include "controls/Colour.h"
#include "controls/Font.h"

namespace kurdop {

enum class ControlKind {
    Frame,         // a titled frame that other controls stand in
    Label,         // static text
    DropDownList,  // a drop-down list without typing (with kEditable: with typing)
    TextBox,       // a multi-line text box (with kSingleLine: one line to type in)
    ListBox,       // a list (with kMultiSelect: each line ticked on its own)
    Picture,       // artwork; a clickable one is a button to the keyboard and screen readers
    FlatButton,    // cmd
    CheckButton,   // XPCheckButton
    OptionButton,  // XPRadioButton
    Link,          // LinkLabel
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum ControlFlag : unsigned {
    kBorder = 1u << 0,         // a single border
    kCentre = 1u << 1,         // text centred
    kRight = 1u << 2,          // text right-aligned
    kWrap = 1u << 3,           // several lines, words wrapped
    kTransparent = 1u << 4,    // the window's background shows through
    kReadOnly = 1u << 5,
    kVScroll = 1u << 6,
    kClickable = 1u << 7,
    kChecked = 1u << 8,        // a check or option button's value at creation
    kAutoSize = 1u << 9,       // a link fits its text
    kBehind = 1u << 10,        // drawn under the controls it overlaps
    kDisabled = 1u << 11,
    kNoUncheckDisabled = 1u << 12,  // an option button whose UncheckDisabled is False
    kEditable = 1u << 13,
    kSingleLine = 1u << 14,
    kMultiSelect = 1u << 15,
};

struct ControlDesc {
    ControlKind kind = ControlKind::Label;
    int id = 0;                 // the control's identifier in its window (1 for the Ok button)
    std::string_view name;      // the control's name, such as "cmdOk"
    std::string caption;
    TwipsRect rect;             // relative to its container
    int container = -1;         // the index of the frame it stands in; -1: the window itself
    Colour back = kDialogBack;
    Colour fore = kNavy;
    Colour hover = kBlue;       // ForeHover, HoverForeColor or OverColor
    FontDesc font;
    unsigned flags = 0;
    std::string toolTip;
    bool Has(ControlFlag f) const { return (flags & f) != 0; }
};

// The descriptions with the defaults a new control reads when nothing else is given.
ControlDesc Desc(ControlKind kind, int id, std::string_view name, std::string caption, TwipsRect rect,
                 int container = -1);
ControlDesc FlatButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect);
// The dialogs' own buttons: navy text that turns blue under the mouse.
ControlDesc NavyButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect);
ControlDesc CheckButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect, int container);
ControlDesc OptionButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect, int container);
ControlDesc LinkDesc(int id, std::string_view name, std::string caption, TwipsRect rect);

int TwipsToPixels(int twips, int dpi);

// The control's rectangle in pixels in its window's client area.
Rect PixelRect(std::span<const ControlDesc> table, std::size_t index, int dpi);

// A client area of that many twips, in pixels.
Point ClientSize(int widthTwips, int heightTwips, int dpi);

// Whether the control opens a group of the dialog's keyboard navigation: option buttons placed
// one after another in the same container form one group; every other control stands alone.
bool StartsGroup(std::span<const ControlDesc> table, std::size_t index);

// Whether Tab stops at the control at creation (an option group's stop then follows its checked
// button).
bool TabStop(std::span<const ControlDesc> table, std::size_t index);

}  // namespace kurdop
