#include "dialogs/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ui/controls/LinkLabel.h"

using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop::dialogs {

ControlDesc Desc(ControlKind kind, int id, std::string_view name, std::string caption, TwipsRect rect,
                 int container) {
    ControlDesc d;
    d.kind = kind;
    d.id = id;
    d.name = name;
    d.caption = std::move(caption);
    d.rect = rect;
    d.container = container;
    return d;
}

ControlDesc FlatButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect) {
    ControlDesc d = Desc(ControlKind::FlatButton, id, name, std::move(caption), rect);
    // HoverForeColor, when nothing else is given, is the ForeColor.
    d.fore = kSysButtonText;
    d.hover = d.fore;
    return d;
}

ControlDesc NavyLabelDesc(int id, std::string_view name, std::string caption, TwipsRect rect, int container) {
    ControlDesc d = Desc(ControlKind::Label, id, name, std::move(caption), rect, container);
    d.flags = kTransparent;
    d.fore = kNavy;
    return d;
}

ControlDesc FieldDesc(ControlKind kind, int id, std::string_view name, TwipsRect rect, int container, unsigned flags) {
    ControlDesc d = Desc(kind, id, name, "", rect, container);
    d.back = kSysWindow;
    d.fore = kSysWindowText;
    d.flags = flags;
    return d;
}

ControlDesc NavyButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect) {
    ControlDesc d = FlatButtonDesc(id, name, std::move(caption), rect);
    d.fore = kNavy;
    d.hover = kBlue;
    return d;
}

namespace {

ControlDesc ChoiceButtonDesc(ControlKind kind, int id, std::string_view name, std::string caption, TwipsRect rect,
                       int container) {
    ControlDesc d = Desc(kind, id, name, std::move(caption), rect, container);
    d.back = kSysButtonFace;
    d.fore = kSysButtonText;
    d.hover = 0;
    return d;
}

}  // namespace

ControlDesc CheckButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect, int container) {
    return ChoiceButtonDesc(ControlKind::CheckButton, id, name, std::move(caption), rect, container);
}

ControlDesc OptionButtonDesc(int id, std::string_view name, std::string caption, TwipsRect rect, int container) {
    return ChoiceButtonDesc(ControlKind::OptionButton, id, name, std::move(caption), rect, container);
}

ControlDesc LinkLabelDesc(int id, std::string_view name, std::string caption, TwipsRect rect) {
    ControlDesc d = Desc(ControlKind::LinkLabel, id, name, std::move(caption), rect);
    d.back = kSysButtonFace;
    d.fore = kSysButtonText;
    d.hover = kSysButtonText;
    d.font = LinkLabelFont();
    return d;
}


namespace {

// Twips to pixels for sums of twips, kept within what a pixel coordinate can hold.
int Pixels(long long twips, int dpi) {
    // Rounded half away from zero, as MulDiv does; exact for every size a screen can have.
    const long double pixels = std::round(static_cast<long double>(twips) * dpi / 1440.0L);
    constexpr long double kLimit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(pixels, -kLimit, kLimit));
}

}  // namespace

namespace {

// The index of the control with that identifier, or the table's size for none.
std::size_t IndexOf(std::span<const ControlDesc> table, int id) {
    if (id == kNoFrame) return table.size();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id) return i;
    }
    return table.size();
}

}  // namespace

Rect PixelRect(std::span<const ControlDesc> table, std::size_t index, int dpi) {
    long long left = 0, top = 0;
    // The container chain is short (a frame in the window); an unknown identifier ends it, and
    // the depth a loop.
    for (std::size_t i = index, depth = 0; i < table.size() && depth < 8; i = IndexOf(table, table[i].container), ++depth) {
        left += table[i].rect.left;
        top += table[i].rect.top;
    }
    const TwipsRect& r = table[index].rect;
    const int x = Pixels(left, dpi), y = Pixels(top, dpi);
    return {x, y, x + Pixels(r.width, dpi), y + Pixels(r.height, dpi)};
}

Point ClientSize(int widthTwips, int heightTwips, int dpi) {
    return {TwipsToPixels(widthTwips, dpi), TwipsToPixels(heightTwips, dpi)};
}

bool StartsGroup(std::span<const ControlDesc> table, std::size_t index) {
    const ControlDesc& d = table[index];
    if (d.kind != ControlKind::OptionButton || index == 0) return true;
    const ControlDesc& before = table[index - 1];
    return before.kind != ControlKind::OptionButton || before.container != d.container;
}

bool TabStop(std::span<const ControlDesc> table, std::size_t index) {
    const ControlDesc& d = table[index];
    switch (d.kind) {
        case ControlKind::FlatButton:
        case ControlKind::CheckButton:
        case ControlKind::DropDownList:
        case ControlKind::TextBox:
        case ControlKind::ListBox:
        case ControlKind::ListView:
        case ControlKind::LinkLabel:
            return true;
        case ControlKind::Picture:
            return d.Has(kClickable);
        case ControlKind::OptionButton: {
            // The group's checked button, or its first when none is checked.
            std::size_t first = index;
            while (!StartsGroup(table, first)) --first;
            std::size_t last = index;
            while (last + 1 < table.size() && !StartsGroup(table, last + 1)) ++last;
            for (std::size_t i = first; i <= last; ++i) {
                if (table[i].Has(kChecked)) return i == index;
            }
            return index == first;
        }
        case ControlKind::Frame:
        case ControlKind::Label:
            return false;
    }
    return false;
}

namespace {

// An edge beyond the line moves back by the amount; one on the line or before it stays.
long long Moved(long long edge, int line, int by) { return edge > line ? edge - by : edge; }

// How many twips the client area must lose in one direction so that the window, with its frame,
// is no larger than the room: 0 where it fits, at most `most` (then it may still not fit).
int Shortfall(int twips, int framePixels, int room, int most, int dpi) {
    auto fits = [&](int lost) { return TwipsToPixels(twips - lost, dpi) + framePixels <= room; };
    if (fits(0) || most <= 0 || dpi <= 0) return 0;
    // The estimate from the pixels over, then a twip at a time past MulDiv's rounding.
    const long long over = static_cast<long long>(TwipsToPixels(twips, dpi)) + framePixels - room;
    int lost = static_cast<int>(std::clamp<long long>(over * 1440 / dpi - 1, 0, most));
    while (lost > 0 && fits(lost - 1)) --lost;
    while (lost < most && !fits(lost)) ++lost;
    return lost;
}

// The control's left and top edges in the client area, in twips, through its frames.
std::pair<long long, long long> AbsoluteCorner(std::span<const ControlDesc> table, std::size_t index) {
    long long left = 0, top = 0;
    for (std::size_t i = index, depth = 0; i < table.size() && depth < 8; i = IndexOf(table, table[i].container), ++depth) {
        left += table[i].rect.left;
        top += table[i].rect.top;
    }
    return {left, top};
}

}  // namespace

std::vector<ControlDesc> GiveWay(std::span<const ControlDesc> table, const Give& give, int downTwips, int acrossTwips) {
    const int down = std::clamp(downTwips, 0, std::max(give.heightTwips, 0));
    const int across = std::clamp(acrossTwips, 0, std::max(give.widthTwips, 0));
    std::vector<ControlDesc> out(table.begin(), table.end());
    if (down == 0 && across == 0) return out;
    // Each control's edges in the client area, moved; then each stands again where its frame's
    // moved corner puts it.
    std::vector<std::pair<long long, long long>> corners(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto [left, top] = AbsoluteCorner(table, i);
        corners[i] = {Moved(left, give.atX, across), Moved(top, give.atY, down)};
        const TwipsRect& r = table[i].rect;
        out[i].rect.width = static_cast<int>(Moved(left + r.width, give.atX, across) - corners[i].first);
        out[i].rect.height = static_cast<int>(Moved(top + r.height, give.atY, down) - corners[i].second);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::size_t frame = IndexOf(table, table[i].container);
        const long long frameLeft = frame < table.size() && frame != i ? corners[frame].first : 0;
        const long long frameTop = frame < table.size() && frame != i ? corners[frame].second : 0;
        out[i].rect.left = static_cast<int>(corners[i].first - frameLeft);
        out[i].rect.top = static_cast<int>(corners[i].second - frameTop);
    }
    return out;
}

Rect WorkAreaLessTaskBar(const Rect& workArea, const Rect& taskBar) {
    const int left = std::max(workArea.left, taskBar.left), right = std::min(workArea.right, taskBar.right);
    const int top = std::max(workArea.top, taskBar.top), bottom = std::min(workArea.bottom, taskBar.bottom);
    if (left >= right || top >= bottom) return workArea;  // outside it, or no task bar at all
    Rect less = workArea;
    // A bar wider than tall lies along the top or the bottom, by the half of the area it is in;
    // a taller one along the left or the right.
    if (taskBar.Width() >= taskBar.Height()) {
        if (top + bottom > workArea.top + workArea.bottom) {
            less.bottom = top;
        } else {
            less.top = bottom;
        }
    } else if (left + right > workArea.left + workArea.right) {
        less.right = left;
    } else {
        less.left = right;
    }
    return less;
}

FittedDialog FitToWorkArea(std::span<const ControlDesc> table, int widthTwips, int heightTwips, const Give& give,
                           int dpi, const FrameEdges& frame, const Rect& workArea, std::optional<Point> at) {
    const int frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
    const int down = Shortfall(heightTwips, frameHeight, workArea.Height(), give.heightTwips, dpi);
    const int across = Shortfall(widthTwips, frameWidth, workArea.Width(), give.widthTwips, dpi);
    FittedDialog fitted;
    fitted.controls = GiveWay(table, give, down, across);
    fitted.widthTwips = static_cast<int>(Moved(widthTwips, give.atX, across));
    fitted.heightTwips = static_cast<int>(Moved(heightTwips, give.atY, down));
    const Point client = ClientSize(fitted.widthTwips, fitted.heightTwips, dpi);
    const int width = client.x + frameWidth, height = client.y + frameHeight;
    int left = at ? at->x : workArea.left + (workArea.Width() - width) / 2;
    int top = at ? at->y : workArea.top + (workArea.Height() - height) / 2;
    // Inside the work area; where it cannot be, its top left corner is.
    left = std::max(std::min(left, workArea.right - width), workArea.left);
    top = std::max(std::min(top, workArea.bottom - height), workArea.top);
    fitted.window = {left, top, left + width, top + height};
    return fitted;
}

}  // namespace kurdop::dialogs
