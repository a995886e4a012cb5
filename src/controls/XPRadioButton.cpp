/*
 * Choose checks this button, then unchecks every mate RadioHost returns except itself, skipping
 * disabled mates whose UncheckDisabled is false.
 */
#include "controls/XPRadioButton.h"

namespace kurdop {

void XPRadioButton::Value(bool on) {
    value_ = on;
    Host().Repaint();
}

void XPRadioButton::Choose() {
    Value(true);
    for (XPRadioButton* mate : radioHost_.GroupMates()) {
        if (mate != this && (mate->Enabled() || mate->UncheckDisabled())) mate->Value(false);
    }
}

void XPRadioButton::Released() {
    Choose();
    RaiseMouseUp();
    RaiseClick();
}

// Only Space counts here; Enter does nothing.
void XPRadioButton::KeyReleased(std::int16_t keyCode) {
    if (keyCode == kKeySpace) Activate();
}

void XPRadioButton::Activate() {
    Choose();
    RaiseClick();
}

}  // namespace kurdop
