// The flat button's access key and what it raises for clicks, keys and the pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "unit/ui/FakeControlHost.h"
#include "ui/controls/FlatButton.h"

using namespace kurdop::controls;
using namespace kurdop::ui;

namespace kurdop {
namespace {

// Drives a FlatButton through a FakeControlHost and checks the Click events it raises, the face
// that Look() reports and the calls it makes on the host. Button is the shared fixture. It sets
// host.over so the pointer reads as over the button, sizes the button to 65 by 25 and records each
// Click in events, so a test either compares that vector or counts its "Click" entries. Play
// replays a list of FlatStep values through the button's input methods in order, so a single table
// of cases can state when a release clicks. The access-key test calls AccessKey on bare captions,
// with no button at all.
struct Button {
    FakeControlHost host;
    FlatButton button{host};
    std::vector<std::string> events;
    Button() {
        host.over = true;
        button.Resize(65, 25);
        button.Click = [this] { events.push_back("Click"); };
    }
};

using Events = std::vector<std::string>;

// A single ampersand marks the next character as the key, given in lower case. "&&" is a literal
// ampersand, and a trailing "&" has nothing after it, so it gives no key. For example, "x&&&Y"
// reads "&&" as a literal and then "&Y", which gives "y". "a&&&&b" is two literals and no key.
// Lower-casing also covers letters outside ASCII, so "&Összes" gives "ö".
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
            // ASSERT_TRUE ends the case before *key could dereference an empty optional.
            ASSERT_TRUE(key.has_value()) << c.caption;
            EXPECT_EQ(*key, std::u16string(c.key)) << c.caption;
        }
    }
}

// A freshly built button shows "Command" as its caption and starts out enabled.
TEST(FlatButton, NewButtonReadsCommandAndIsEnabled) {
    Button b;
    EXPECT_EQ(b.button.Caption(), "Command");
    EXPECT_TRUE(b.button.Enabled());
}

// A left press shows the pushed face. The release over the button (second argument true) clears
// that face and raises exactly one Click.
TEST(FlatButton, ClickSequence) {
    Button b;
    b.button.MouseDown(kLeftButton, false);
    EXPECT_TRUE(b.button.Look().pushed);
    b.button.MouseUp(kLeftButton, true);
    EXPECT_FALSE(b.button.Look().pushed);
    EXPECT_EQ(b.events, (Events{"Click"}));
}

// The second press comes with the double-click flag set. It still shows the pushed face, but its
// release adds no second Click, so events keeps a single entry.
TEST(FlatButton, DoubleClickRaisesOneClick) {
    Button b;
    b.button.MouseDown(kLeftButton, false);
    b.button.MouseUp(kLeftButton, true);
    b.button.MouseDown(kLeftButton, true);
    EXPECT_TRUE(b.button.Look().pushed) << "the second press shows the pushed face";
    b.button.MouseUp(kLeftButton, true);
    EXPECT_EQ(b.events, (Events{"Click"}));
}

// A right press neither pushes the face nor clicks.
TEST(FlatButton, RightPressShowsNoPushedFaceAndClicksNothing) {
    Button b;
    b.button.MouseDown(kRightButton, false);
    EXPECT_FALSE(b.button.Look().pushed);
    b.button.MouseUp(kRightButton, true);
    EXPECT_TRUE(b.events.empty());
}

// Each case gets a fresh Button and gives it the focus first. Only Space or Enter clicks, and only
// when the same key goes down and comes up. A mismatched pair or a letter raises nothing.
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
        b.button.GotFocus();
        b.button.KeyDown(c.down, false);
        b.button.KeyUp(c.up);
        EXPECT_EQ(b.events, c.click ? Events{"Click"} : Events{}) << c.down << " then " << c.up;
        if (c.click) {
            // After a key click, LastButton reports kLeftButton.
            EXPECT_EQ(b.button.LastButton(), kLeftButton);
        }
    }
}

// What reaches the button, in order, and how many clicks it must give. A release counts only when
// its press went down on the button: with the focus, for a key; with the mouse held by the button
// in between, for a mouse button; and a mouse button's only over the button.
enum class FlatEv { Focus, Blur, Down, Up, UpOutside, Dbl, Lost, KeyDown, KeyRepeat, KeyUp, Access };
// One replayed input. ev selects the button method to call, and arg carries the mouse button or
// key code. Play never reads arg for Focus, Blur, Dbl, Lost or Access.
struct FlatStep {
    FlatEv ev;
    std::int16_t arg = 0;
};

// Up and UpOutside differ only in the over-the-button flag they pass to MouseUp. Dbl always
// presses the left button with the double-click flag. KeyRepeat passes the repeat flag, and Access
// goes through PlatformClick.
void Play(FlatButton& button, const std::vector<FlatStep>& steps) {
    for (const FlatStep& s : steps) {
        switch (s.ev) {
            case FlatEv::Focus: button.GotFocus(); break;
            case FlatEv::Blur: button.LostFocus(); break;
            case FlatEv::Down: button.MouseDown(s.arg, false); break;
            case FlatEv::Up: button.MouseUp(s.arg, true); break;
            case FlatEv::UpOutside: button.MouseUp(s.arg, false); break;
            case FlatEv::Dbl: button.MouseDown(kLeftButton, true); break;
            case FlatEv::Lost: button.PressLost(); break;
            case FlatEv::KeyDown: button.KeyDown(s.arg, false); break;
            case FlatEv::KeyRepeat: button.KeyDown(s.arg, true); break;
            case FlatEv::KeyUp: button.KeyUp(s.arg); break;
            case FlatEv::Access: button.PlatformClick(); break;
        }
    }
}

// Examples from the table: in {focus, down, up, up} the second up has no press of its own, so the
// count stays at 1. After access, an unpressed up adds nothing. Enter repeats that never had a
// first, non-repeat key-down on the button arm nothing, so their up gives 0.
TEST(FlatButton, AReleaseClicksOnlyWhenItsPressWentDownOnTheButton) {
    const FlatStep focus{FlatEv::Focus}, blur{FlatEv::Blur}, dbl{FlatEv::Dbl}, lost{FlatEv::Lost}, access{FlatEv::Access};
    const FlatStep down{FlatEv::Down, kLeftButton}, up{FlatEv::Up, kLeftButton}, upOutside{FlatEv::UpOutside, kLeftButton};
    const FlatStep rightDown{FlatEv::Down, kRightButton}, rightUp{FlatEv::Up, kRightButton};
    const FlatStep enterDown{FlatEv::KeyDown, kKeyEnter}, enterRepeat{FlatEv::KeyRepeat, kKeyEnter}, enterUp{FlatEv::KeyUp, kKeyEnter};
    const FlatStep spaceDown{FlatEv::KeyDown, kKeySpace}, spaceUp{FlatEv::KeyUp, kKeySpace};
    struct Case {
        const char* what;
        std::vector<FlatStep> steps;
        int clicks;
    } cases[] = {
        {"a left click", {focus, down, up}, 1},
        {"a left press released off the button", {focus, down, upOutside}, 0},
        {"a release with no press", {focus, up}, 0},
        {"a press on the dialog slid onto the button after an earlier click", {focus, down, up, up}, 1},
        {"the access key, then a release with no press", {focus, access, up}, 1},
        {"a press whose capture was taken", {focus, down, lost, up}, 0},
        {"a press, the focus gone and back", {focus, down, blur, focus, up}, 0},
        {"a right press, a left release", {focus, rightDown, up}, 0},
        {"a left press, a right press, their releases", {focus, down, rightDown, rightUp, up}, 0},
        {"a double click", {focus, down, up, dbl, up}, 1},
        {"two clicks, the second a double click's", {focus, down, up, dbl, up, down, up}, 2},
        {"Enter pressed and released", {focus, enterDown, enterUp}, 1},
        {"Space pressed and released", {focus, spaceDown, spaceUp}, 1},
        {"Space pressed, Enter released", {focus, spaceDown, enterUp}, 0},
        // Enter that clicked the button opens a box; the next Enter closes the box on its way
        // down, and its release comes back to the button.
        {"Enter whose press closed a box", {focus, enterDown, enterUp, blur, focus, enterUp}, 1},
        {"Enter released twice", {focus, enterDown, enterUp, enterUp}, 1},
        {"Enter held in the box: its repeats reach the button", {focus, enterRepeat, enterRepeat, enterUp}, 0},
        {"Enter held on the button", {focus, enterDown, enterRepeat, enterRepeat, enterUp}, 1},
        {"Enter pressed, the focus gone and back", {focus, enterDown, blur, focus, enterUp}, 0},
        {"Enter pressed without the focus", {enterDown, focus, enterUp}, 0},
        {"a left release with no press after a key click", {focus, enterDown, enterUp, up}, 1},
    };
    // Each case builds a new Button, so no press, focus or last button carries over from the case
    // before.
    for (const Case& c : cases) {
        Button b;
        Play(b.button, c.steps);
        EXPECT_EQ(std::count(b.events.begin(), b.events.end(), "Click"), c.clicks) << c.what;
    }
}

// When the capture is taken, the pressed face is dropped as well as the click.
TEST(FlatButton, ALostPressShowsTheNormalFaceAgain) {
    Button b;
    b.button.GotFocus();
    b.button.MouseDown(kLeftButton, false);
    EXPECT_TRUE(b.button.Look().pushed);
    b.button.PressLost();
    EXPECT_FALSE(b.button.Look().pushed);
}

// The button has no focus here, yet Left and Right each ask the host for "next", and Up and Down
// each ask for "previous", in the order the keys arrive.
TEST(FlatButton, ArrowKeysMoveTheFocusThroughTheTabOrder) {
    Button b;
    for (const std::int16_t key : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown}) b.button.KeyDown(key, false);
    EXPECT_EQ(b.host.calls, (Events{"next", "next", "previous", "previous"}));
}

// PlatformClick raises Click with no press and no focus.
TEST(FlatButton, AccessKeyClicks) {
    Button b;
    b.button.PlatformClick();
    EXPECT_EQ(b.events, (Events{"Click"}));
}

// The first MouseMove over the button turns hover on, repaints once and asks the host to "watch"
// the pointer. The three moves after it add no repaint and no host call. PointerCheck keeps hover
// while host.over is true; once host.over is false it drops hover and sends "unwatch".
TEST(FlatButton, HoverFollowsThePointerAndGoesWhenItLeaves) {
    Button b;
    const int repaints = b.host.repaints;
    for (int i = 0; i < 4; ++i) b.button.MouseMove(0);
    EXPECT_TRUE(b.button.Look().hover);
    EXPECT_EQ(b.host.repaints, repaints + 1) << "one redraw as the pointer comes, none for the moves after";
    EXPECT_EQ(b.host.calls, (Events{"watch"}));
    b.button.PointerCheck();  // a notification while the pointer is still over: nothing
    EXPECT_TRUE(b.button.Hovering());
    b.host.over = false;
    b.button.PointerCheck();
    EXPECT_FALSE(b.button.Look().hover);
    EXPECT_EQ(b.host.calls.back(), "unwatch");
}

// The MouseMove argument is the held mouse button. With the left button held, the face stays
// pushed and hover is not entered.
TEST(FlatButton, MoveWithTheLeftButtonHeldShowsThePushedFaceWithoutHovering) {
    Button b;
    b.button.MouseDown(kLeftButton, false);
    b.button.MouseMove(kLeftButton);
    EXPECT_TRUE(b.button.Look().pushed);
    EXPECT_FALSE(b.button.Hovering());
}

// Focus alone shows the focus border, not the pushed face. If the focus comes back after a
// PlatformClick, the pushed face shows even though no press is held.
TEST(FlatButton, FocusShowsTheFocusBorderAndAfterAClickThePushedFace) {
    Button b;
    b.button.GotFocus();
    EXPECT_TRUE(b.button.Look().focus);
    EXPECT_FALSE(b.button.Look().pushed);
    b.button.LostFocus();
    b.button.PlatformClick();  // last button 1
    b.button.GotFocus();
    EXPECT_TRUE(b.button.Look().pushed);
}

// Once Enabled(false) is set, a full left click raises nothing, and Look reports the button as
// disabled.
TEST(FlatButton, DisabledButtonIgnoresPresses) {
    Button b;
    b.button.Enabled(false);
    b.button.MouseDown(kLeftButton, false);
    b.button.MouseUp(kLeftButton, true);
    EXPECT_TRUE(b.events.empty());
    EXPECT_FALSE(b.button.Look().enabled);
}

}  // namespace
}  // namespace kurdop
