#pragma once
// The check button: a state picture and a caption. Its value, its looks and its keys; the
// Win32 half (ChoiceButton_win) paints the look and mirrors the value to the standard button
// underneath, so that the dialog manager and screen readers see it.

#include <cstdint>

#include "ui/controls/ChoiceButton.h"

namespace kurdop::controls {

// The toggle: 1 becomes 0, 0 becomes 1, 2 becomes 0; any other value stays.
std::int32_t Toggle(std::int32_t value);

class CheckButton : public ChoiceButton {
public:
    explicit CheckButton(ui::ControlHost& host) : ChoiceButton(host, "XPCheckButton") {}

    // 0 unchecked, 1 checked, 2 greyed; other numbers are kept but change no picture.
    std::int32_t Value() const { return value_; }
    void Value(std::int32_t value);

private:
    int PictureValue() const override { return pictureValue_; }
    void ChangeValue() override { Value(Toggle(value_)); }
    bool TakesKey(std::int16_t keyCode) const override {
        return keyCode == ui::kKeyEnter || keyCode == ui::kKeySpace;
    }

    std::int32_t value_ = 0;
    int pictureValue_ = 0;  // the picture keeps its value for a Value other than 0, 1 and 2
};

}  // namespace kurdop::controls
