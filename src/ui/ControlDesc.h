#pragma once
// A control as a small description (kind, name, caption, rectangle in twips, colours, font,
// flags): what a control window is made from. Dialogs keep tables of them (dialogs/Layout.h).

#include <string>
#include <string_view>

#include "ui/Colour.h"
#include "ui/Font.h"

namespace kurdop::ui {

enum class ControlKind {
    Frame,         // a titled frame that other controls stand in
    Label,         // static text
    DropDownList,  // a drop-down list without typing (with kEditable: with typing)
    TextBox,       // a multi-line text box (with kSingleLine: one line to type in)
    ListBox,       // a list (with kMultiSelect: each line ticked on its own)
    Picture,       // artwork; a clickable one is a button to the keyboard and screen readers
    FlatButton,    // our own controls (ui/controls)
    CheckButton,
    OptionButton,
    LinkLabel,
    ListView,      // a list of rows in columns, its rows asked of the dialog as they come into view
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
    kMadeLater = 1u << 16,     // made only when its dialog asks (hidden at first, and costly to make)
};

// The container of a control that stands in the window itself, not in a frame (no control has
// the identifier 0).
inline constexpr int kNoFrame = 0;

struct ControlDesc {
    ControlKind kind = ControlKind::Label;
    int id = 0;                 // the control's identifier in its window (1 for the Ok button)
    std::string_view name;      // the control's name, such as "cmdOk"
    std::string caption;
    TwipsRect rect;             // relative to its container
    int container = kNoFrame;   // the identifier of the frame it stands in
    Colour back = kDialogBack;
    Colour fore = kNavy;
    Colour hover = kBlue;       // the text colour while the pointer is over the control
    FontDesc font;
    unsigned flags = 0;
    std::string toolTip;
    bool Has(ControlFlag f) const { return (flags & f) != 0; }
};

// Twips (1/1440 inch) to pixels at that many dots per inch, rounded as Windows' MulDiv does.
int TwipsToPixels(int twips, int dpi);

}  // namespace kurdop::ui
