#pragma once
// A dialog's layout as data: a table of control descriptions (ui/ControlDesc.h), the defaults of
// each kind, and the table turned into pixels. The dialog frame creates the windows from the
// table and lays them out again when the screen's dots per inch change.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

}  // namespace kurdop::dialogs
