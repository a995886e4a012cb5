// The flat button's access key and what it raises for clicks, keys and the pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Utf16.h"
#include "controls/cmd.h"

namespace kurdop {
namespace {

// Host for cmd. PointerOver comes from `over`, which is true by default so moves count as
// hovering, and each watch, capture, release and focus move is logged in `calls`.
class RecordingHost : public cmdHost {
public:
    bool over = true;
    std::vector<std::string> calls;
    bool PointerOver() override { return over; }
    void WatchPointer(bool on) override { calls.push_back(on ? "watch" : "unwatch"); }
    void Repaint() override {}
    void Capture() override { calls.push_back("capture"); }
    void ReleaseCapture() override { calls.push_back("release"); }
    void MoveFocus(bool forward) override { calls.push_back(forward ? "next" : "previous"); }
};

// A 65×25 cmd whose events each append a name to `events`, mouse ones with the button number and
// key ones with the key code, so tests compare whole sequences.
struct Button {
    RecordingHost host;
    cmd button{host};
    std::vector<std::string> events;
    Button() {
        button.Resize(65, 25);
        button.Click = [this] { events.push_back("Click"); };
        button.MouseDown = [this](std::int16_t& b, std::int16_t&, float&, float&) {
            events.push_back("MouseDown" + std::to_string(b));
        };
        button.MouseUp = [this](std::int16_t& b, std::int16_t&, float&, float&) {
            events.push_back("MouseUp" + std::to_string(b));
        };
        button.MouseMove = [this](std::int16_t&, std::int16_t&, float&, float&) { events.push_back("MouseMove"); };
        button.MouseOver = [this] { events.push_back("MouseOver"); };
        button.MouseOut = [this] { events.push_back("MouseOut"); };
        button.KeyDown = [this](std::int16_t& k, std::int16_t&) { events.push_back("KeyDown" + std::to_string(k)); };
        button.KeyUp = [this](std::int16_t& k, std::int16_t&) { events.push_back("KeyUp" + std::to_string(k)); };
    }
};

using Events = std::vector<std::string>;

// A single & marks the next character as access key, lowercased; && is a literal ampersand. A
// trailing & or pairs alone give none. For example, in "x&&&Y" the && is literal and &Y gives "y",
// and Ö lowercases to ö.
TEST(FlatButtonAccessKey, Rule) {
    struct Case {
        const char* caption;
        const char16_t* key;  // nullptr: none
    } cases[] = {
        {"&Ok", u"o"},           {"A&&B", nullptr},  {"Save && &Exit", u"e"}, {"Ok&", nullptr},
        {"&", nullptr},          {"O", nullptr},     {"&&", nullptr},         {"a&&&&b", nullptr},
        {"&Összes", u"ö"},       {"x&&&Y", u"y"}, {"&Buborék engedélyezése", u"b"},
    };
    for (const Case& c : cases) {
        const auto key = AccessKey(c.caption);
        if (c.key == nullptr) {
            EXPECT_FALSE(key.has_value()) << c.caption;
        } else {
            ASSERT_TRUE(key.has_value()) << c.caption;
            EXPECT_EQ(*key, std::u16string(c.key)) << c.caption;
        }
    }
}

// A new cmd reads "Command" and is enabled; with "&Ok" as caption AccessKeyChar is "o".
TEST(FlatButton, NewButtonReadsCommandAndIsEnabled) {
    Button b;
    EXPECT_EQ(b.button.Caption(), "Command");
    EXPECT_TRUE(b.button.Enabled());
    b.button.Caption("&Ok");
    EXPECT_EQ(b.button.AccessKeyChar(), std::u16string(u"o"));
}

// A left press shows the pushed face and the release clears it; Click comes from SurfaceClick
// after the release, giving MouseDown1, MouseUp1, Click.
TEST(FlatButton, ClickSequence) {
    Button b;
    b.button.SurfaceMouseDown(kLeftButton, 0, 3, 4);
    EXPECT_TRUE(b.button.Look().pushed);
    b.button.SurfaceMouseUp(kLeftButton, 0, 3, 4);
    EXPECT_FALSE(b.button.Look().pushed);
    b.button.SurfaceClick();
    EXPECT_EQ(b.events, (Events{"MouseDown1", "MouseUp1", "Click"}));
}

// The double click raises a second MouseDown instead of a second Click, and the host log holds
// exactly one capture followed by one release.
TEST(FlatButton, DoubleClickRaisesOneClickAndReleasesItsCapture) {
    Button b;
    b.button.SurfaceMouseDown(kLeftButton, 0, 3, 4);
    b.button.SurfaceMouseUp(kLeftButton, 0, 3, 4);
    b.button.SurfaceClick();
    b.button.SurfaceDblClick();
    b.button.SurfaceMouseUp(kLeftButton, 0, 3, 4);
    EXPECT_EQ(b.events, (Events{"MouseDown1", "MouseUp1", "Click", "MouseDown1", "MouseUp1"}));
    EXPECT_EQ(b.host.calls, (Events{"capture", "release"}));
}

// The right button (number 2) raises its down and up events but shows no pushed face, and
// SurfaceClick then raises no Click.
TEST(FlatButton, RightPressShowsNoPushedFaceAndClicksNothing) {
    Button b;
    b.button.SurfaceMouseDown(kRightButton, 0, 3, 4);
    EXPECT_FALSE(b.button.Look().pushed);
    b.button.SurfaceMouseUp(kRightButton, 0, 3, 4);
    b.button.SurfaceClick();
    EXPECT_EQ(b.events, (Events{"MouseDown2", "MouseUp2"}));
}

// Space or Enter pressed and released on the button clicks; a mismatched pair or another key does
// not. When it clicks, Click comes before KeyUp and LastButton becomes the left button.
TEST(FlatButton, KeysReleasedOnTheButton) {
    struct Case {
        std::int16_t down, up;
        bool click;
    } cases[] = {
        {kKeySpace, kKeySpace, true},
        {kKeyEnter, kKeyEnter, true},
        {kKeySpace, kKeyEnter, false},  // Space pressed, Enter released
        {'A', 'A', false},
    };
    for (const Case& c : cases) {
        Button b;
        b.button.SurfaceKeyDown(c.down, 0);
        b.button.SurfaceKeyUp(c.up, 0);
        const bool clicked = std::find(b.events.begin(), b.events.end(), "Click") != b.events.end();
        EXPECT_EQ(clicked, c.click) << c.down << " then " << c.up;
        if (c.click) {
            EXPECT_EQ(b.events.back(), "KeyUp" + std::to_string(c.up)) << "Click comes before KeyUp";
            EXPECT_EQ(b.button.LastButton(), kLeftButton);
        }
    }
}

// Left and Right each move the focus forward, Up and Down each move it back.
TEST(FlatButton, ArrowKeysMoveTheFocusThroughTheTabOrder) {
    Button b;
    for (const std::int16_t key : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown}) b.button.SurfaceKeyDown(key, 0);
    EXPECT_EQ(b.host.calls, (Events{"next", "next", "previous", "previous"}));
}

// The access key raises Click alone, with no mouse or key events around it.
TEST(FlatButton, AccessKeyClicks) {
    Button b;
    b.button.AccessKeyPressed();
    EXPECT_EQ(b.events, (Events{"Click"}));
}

// The first of four moves raises MouseOver and starts watching the pointer, and MouseMove is
// raised only for the first two. Once the host reports the pointer gone, PointerCheck clears
// hover, raises MouseOut and stops watching.
TEST(FlatButton, HoverFollowsThePointerAndGoesWhenItLeaves) {
    Button b;
    for (int i = 0; i < 4; ++i) b.button.SurfaceMouseMove(0, 0, 5, 5);
    EXPECT_TRUE(b.button.Look().hover);
    // MouseMove for the first two moves only, then held back until the pointer leaves.
    EXPECT_EQ(b.events, (Events{"MouseOver", "MouseMove", "MouseMove"}));
    EXPECT_EQ(b.host.calls, (Events{"watch"}));
    b.button.PointerCheck();  // a notification while the pointer is still over: nothing
    EXPECT_TRUE(b.button.Hovering());
    b.host.over = false;
    b.button.PointerCheck();
    EXPECT_FALSE(b.button.Look().hover);
    EXPECT_EQ(b.events.back(), "MouseOut");
    EXPECT_EQ(b.host.calls.back(), "unwatch");
}

// A move with the left button held keeps the pushed face and does not enter hover.
TEST(FlatButton, MoveWithTheLeftButtonHeldShowsThePushedFaceWithoutHovering) {
    Button b;
    b.button.SurfaceMouseDown(kLeftButton, 0, 1, 1);
    b.button.SurfaceMouseMove(kLeftButton, 0, 5, 5);
    EXPECT_TRUE(b.button.Look().pushed);
    EXPECT_FALSE(b.button.Hovering());
}

// Focus shows the focus border; the pushed face appears on focus only after a click has made the
// left button the last one.
TEST(FlatButton, FocusShowsTheFocusBorderAndAfterAClickThePushedFace) {
    Button b;
    b.button.GotFocus();
    EXPECT_TRUE(b.button.Look().focus);
    EXPECT_FALSE(b.button.Look().pushed);
    b.button.LostFocus();
    b.button.AccessKeyPressed();  // last button 1
    b.button.GotFocus();
    EXPECT_TRUE(b.button.Look().pushed);
}

// A disabled button ignores a left press entirely, raising no event, and Look reports it as not
// enabled.
TEST(FlatButton, DisabledButtonIgnoresPresses) {
    Button b;
    b.button.Enabled(false);
    b.button.SurfaceMouseDown(kLeftButton, 0, 3, 4);
    EXPECT_TRUE(b.events.empty());
    EXPECT_FALSE(b.button.Look().enabled);
}

}  // namespace
}  // namespace kurdop
