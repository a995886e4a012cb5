#pragma once
// Which keys are held, as the program's thread saw them go down and come up in any of its windows
// (a message box's included). A key-down carries the key's previous state, which tells a held
// key's auto-repeat from a new press; but Wine reads the key state afresh when the focus moves to
// another of the program's windows, so the first key-down after a box closed under a held key
// comes as a new press to the window that gets the focus back. The thread's own record keeps
// the key held there.

#include <array>
#include <cstdint>

namespace kurdop::ui {

class HeldKeys {
public:
    // The longest a held key waits between two key-downs: the keyboard's longest delay before
    // its first repeat (1 s), with room for a busy moment.
    static constexpr std::uint32_t kLongestRepeatGap = 1500;

    // A key-down of a key (a virtual-key code, 0 to 255) at `time` (milliseconds, as the messages
    // carry it; the count may wrap), `repeat` its previous-state bit. True when it is no new press:
    // the bit says so, or the key went down here before and has not come up, its last key-down no
    // longer ago than a held key repeats (a release that went to another program is not waited for
    // longer).
    bool KeyDown(int key, std::uint32_t time, bool repeat);
    void KeyUp(int key);

private:
    struct Key {
        bool down = false;
        std::uint32_t time = 0;  // of its last key-down
    };
    std::array<Key, 256> keys_{};
};

}  // namespace kurdop::ui
