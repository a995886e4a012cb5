#include "ui/controls/OptionButton.h"

namespace kurdop {

void XPRadioButton::Value(bool on) {
    value_ = on;
    Host().Repaint();
}

void XPRadioButton::ChangeValue() {
    Value(true);
    for (XPRadioButton* mate : radioHost_.GroupMates()) {
        if (mate != this && (mate->Enabled() || mate->UncheckDisabled())) mate->Value(false);
    }
}

}  // namespace kurdop
