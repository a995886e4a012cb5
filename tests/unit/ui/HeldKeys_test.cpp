// Which key-downs are a held key's and which are new presses, by what the thread saw of the key.

#include "ui/HeldKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace kurdop::ui;

namespace kurdop {
namespace {

constexpr int kEnter = 0x0D;
constexpr int kSpace = 0x20;

struct Event {
    int key;
    bool down;
    std::uint32_t time;
    bool repeatBit = false;  // the key-down's previous-state bit, as the system gave it
};

TEST(HeldKeys, ANewPressOrAHeldKey) {
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::string expected;  // for each key-down: 'p' a new press, 'h' a held key's
    } cases[] = {
        {"a press, its release, another press", {{kEnter, true, 100}, {kEnter, false, 150}, {kEnter, true, 300}}, "pp"},
        {"held: the repeats carry the bit", {{kEnter, true, 100}, {kEnter, true, 600, true}, {kEnter, true, 633, true}},
         "phh"},
        {"held while the focus moved: the bit lost on the next key-down",
         {{kEnter, true, 100}, {kEnter, true, 180}, {kEnter, true, 260, true}}, "phh"},
        {"its first repeat after the keyboard's longest delay", {{kEnter, true, 100}, {kEnter, true, 1100}}, "ph"},
        {"the release went to another program: a press much later is new",
         {{kEnter, true, 100}, {kEnter, true, 100 + HeldKeys::kLongestRepeatGap + 1}}, "pp"},
        {"another key held meanwhile is its own", {{kEnter, true, 100}, {kSpace, true, 150}, {kEnter, false, 160},
                                                   {kSpace, true, 200}, {kEnter, true, 210}},
         "pphp"},
        {"the tick count wrapping while held", {{kSpace, true, 0xFFFFFFF0u}, {kSpace, true, 0x20}}, "ph"},
        {"the bit alone, for a key that went down elsewhere", {{kSpace, true, 500, true}}, "h"},
        {"keys out of range are left to the bit", {{300, true, 10}, {300, true, 20}, {-1, true, 30, true}}, "pph"},
    };
    for (const Case& c : cases) {
        HeldKeys keys;
        std::string seen;
        for (const Event& e : c.events) {
            if (e.down) seen += keys.KeyDown(e.key, e.time, e.repeatBit) ? 'h' : 'p';
            else keys.KeyUp(e.key);
        }
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace kurdop
