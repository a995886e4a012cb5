/*
 * Gives the check button its value rule: what a click does to the value and which values change
 * the picture.
 */
#include "ui/controls/CheckButton.h"

namespace kurdop::controls {

std::int32_t Toggle(std::int32_t value) {
    switch (value) {
        case 0: return 1;
        case 1:
        case 2: return 0;
        default: return value;
    }
}

void CheckButton::Value(std::int32_t value) {
    value_ = value;
    // Each setter repaints through the host.
    if (value >= 0 && value <= 2) pictureValue_ = value;
    Host().Repaint();
}

}  // namespace kurdop::controls
