/*
 * Setting Value repaints through the host, and ChangeValue checks this button, then unchecks its
 * group mates.
 */
#include "ui/controls/OptionButton.h"

namespace kurdop::controls {

void OptionButton::Value(bool on) {
    value_ = on;
    Host().Repaint();
}

void OptionButton::ChangeValue() {
    Value(true);
    for (OptionButton* mate : groupMates_()) {
        if (mate != this && (mate->Enabled() || mate->UncheckDisabled())) mate->Value(false);
    }
}

}  // namespace kurdop::controls
