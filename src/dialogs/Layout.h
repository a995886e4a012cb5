#pragma once
// A dialog's layout as data: a table of control descriptions (ui/ControlDesc.h), the defaults of
// each kind, and the table turned into pixels. The dialog frame creates the windows from the
// table and lays them out again when the screen's dots per inch change.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Canvas.h"
#include "ui/ControlDesc.h"

namespace kurdop::dialogs {


// The descriptions with the defaults a new control reads when nothing else is given.
// A control names the frame it stands in by the frame's identifier (ui::kNoFrame: the window).
ui::ControlDesc Desc(ui::ControlKind kind, int id, std::string_view name, std::string caption, ui::TwipsRect rect,
                 int container = ui::kNoFrame);
ui::ControlDesc FlatButtonDesc(int id, std::string_view name, std::string caption, ui::TwipsRect rect);
// A label of the dialogs: navy text on whatever stands behind it.
ui::ControlDesc NavyLabelDesc(int id, std::string_view name, std::string caption, ui::TwipsRect rect, int container);
// A field to type in or choose from, in the system's window colours.
ui::ControlDesc FieldDesc(ui::ControlKind kind, int id, std::string_view name, ui::TwipsRect rect, int container,
                          unsigned flags);
// The dialogs' own buttons: navy text that turns blue under the mouse.
ui::ControlDesc NavyButtonDesc(int id, std::string_view name, std::string caption, ui::TwipsRect rect);
ui::ControlDesc CheckButtonDesc(int id, std::string_view name, std::string caption, ui::TwipsRect rect, int container);
ui::ControlDesc OptionButtonDesc(int id, std::string_view name, std::string caption, ui::TwipsRect rect, int container);
ui::ControlDesc LinkLabelDesc(int id, std::string_view name, std::string caption, ui::TwipsRect rect);


// The control's rectangle in pixels in its window's client area: its own rectangle moved by its
// frame's, and that frame's frame's. A container that names no control of the table is the window.
ui::Rect PixelRect(std::span<const ui::ControlDesc> table, std::size_t index, int dpi);

// A client area of that many twips, in pixels.
ui::Point ClientSize(int widthTwips, int heightTwips, int dpi);

// Whether the control opens a group of the dialog's keyboard navigation: option buttons placed
// one after another in the same container form one group; every other control stands alone.
bool StartsGroup(std::span<const ui::ControlDesc> table, std::size_t index);

// Whether Tab stops at the control at creation (an option group's stop then follows its checked
// button).
bool TabStop(std::span<const ui::ControlDesc> table, std::size_t index);

// Where a dialog's layout gives way on a screen too small for it: the controls that a line across
// the client area passes through get shorter (or narrower), and those beyond it move up (or left),
// by no more than the twips given. An edge on the line stays where it is. The lines run through
// the controls that can spare room (a list that shows fewer rows); none: nothing gives.
struct Give {
    int atY = 0;          // the line across, in twips from the client area's top
    int heightTwips = 0;  // how much the client area may lose in height there
    int atX = 0;          // the line from top to bottom, in twips from the client area's left
    int widthTwips = 0;   // how much it may lose in width there
};

// What the window's frame (its border and caption) adds to the client area, in pixels, on each side.
struct FrameEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A dialog laid out for a screen: its controls and client area, given way as far as needed, and
// the window's rectangle on the screen.
struct FittedDialog {
    std::vector<ui::ControlDesc> controls;
    int widthTwips = 0;
    int heightTwips = 0;
    ui::Rect window;
};

// The table given way by so many twips down and across (each no more than the give allows).
std::vector<ui::ControlDesc> GiveWay(std::span<const ui::ControlDesc> table, const Give& give, int downTwips,
                                     int acrossTwips);

// The work area less the part of it that a task bar along one of its edges covers. Windows keeps
// its task bar out of the work area already (nothing changes then); Wine's own desktop draws one
// that the work area takes in, and a dialog there would run under it.
ui::Rect WorkAreaLessTaskBar(const ui::Rect& workArea, const ui::Rect& taskBar);

// Lays the dialog out for the work area (the screen less the task bar, in pixels) at the scale:
// as it is where it fits, otherwise given way just enough in each direction. The window is
// centred on the work area, or put at `at` (its top left corner) where that is given, and then
// moved inside the work area. A window still too large after all its give is put at the work
// area's top left corner, where its caption and its first controls can be reached.
FittedDialog FitToWorkArea(std::span<const ui::ControlDesc> table, int widthTwips, int heightTwips, const Give& give,
                           int dpi, const FrameEdges& frame, const ui::Rect& workArea,
                           std::optional<ui::Point> at = std::nullopt);

}  // namespace kurdop::dialogs
