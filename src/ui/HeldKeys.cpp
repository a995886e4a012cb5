/*
 * Keeps one record for each virtual key, holding whether it is down and when it last went down,
 * and uses it to tell repeats from new presses.
 */
#include "ui/HeldKeys.h"

namespace kurdop::ui {

bool HeldKeys::KeyDown(int key, std::uint32_t time, bool repeat) {
    if (key < 0 || key >= static_cast<int>(keys_.size())) return repeat;
    Key& k = keys_[static_cast<std::size_t>(key)];
    // Unsigned subtraction stays right across the wrap: 5 minus 4294967290 is 11.
    const bool held = k.down && time - k.time <= kLongestRepeatGap;
    k.down = true;
    k.time = time;
    return repeat || held;
}

void HeldKeys::KeyUp(int key) {
    if (key < 0 || key >= static_cast<int>(keys_.size())) return;
    keys_[static_cast<std::size_t>(key)].down = false;
}

}  // namespace kurdop::ui
