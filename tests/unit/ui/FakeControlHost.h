#pragma once
// A control's window as the unit tests play it: where the pointer is, the calls the control
// makes, and a text size to measure.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ControlCore.h"

namespace kurdop {

class FakeControlHost : public ui::ControlHost {
public:
    bool over = false;
    int repaints = 0;
    std::vector<std::string> calls;  // "watch", "unwatch", "next", "previous"
    ui::Point text{80, 13};          // what MeasureText answers
    ui::Point size{0, 0};            // the control's size
    // The window reports a resize, as the platform does, only when the size changes.
    std::function<void(int, int)> resized;

    bool PointerOver() override { return over; }
    void WatchPointer(bool on) override { calls.push_back(on ? "watch" : "unwatch"); }
    void Repaint() override { ++repaints; }
    void MoveFocus(bool forward) override { calls.push_back(forward ? "next" : "previous"); }
    ui::Point MeasureText(std::string_view, const ui::FontDesc&, bool) override { return text; }
    void ResizeControl(int width, int height) override {
        if (size == ui::Point{width, height}) return;
        size = {width, height};
        if (resized) resized(width, height);
    }
};

}  // namespace kurdop
