#pragma once
// The option button: a round state picture and a caption. Choosing one unchecks the other
// option buttons of its group, the buttons placed directly in the same container.

#include <functional>
#include <utility>
#include <vector>

#include "ui/controls/ChoiceButton.h"

namespace kurdop::controls {

class OptionButton : public ChoiceButton {
public:
    // The other option buttons of a button's group, in the container's order.
    using Mates = std::function<std::vector<OptionButton*>()>;

    OptionButton(ui::ControlHost& host, Mates groupMates)
        : ChoiceButton(host, "XPRadioButton"), groupMates_(std::move(groupMates)) {}

    bool Value() const { return value_; }
    // Sets this one only; the group is left as it is.
    void Value(bool on);
    // When another button of the group is chosen, this one is unchecked even while disabled.
    bool UncheckDisabled() const { return uncheckDisabled_; }
    void UncheckDisabled(bool on) { uncheckDisabled_ = on; }

private:
    int PictureValue() const override { return value_ ? 1 : 0; }
    // Checks this one and unchecks the group (a disabled mate only with its UncheckDisabled);
    // a button already checked still unchecks the group.
    void ChangeValue() override;
    // Space chooses it, as it chooses a standard radio button; Enter is the dialog's.
    bool TakesKey(std::int16_t keyCode) const override { return keyCode == ui::kKeySpace; }

    Mates groupMates_;
    bool value_ = false;
    bool uncheckDisabled_ = true;
};

}  // namespace kurdop::controls
