// The flat button's access key and what it raises for clicks, keys and the pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "ui/controls/FlatButton.h"

using namespace kurdop::controls;

namespace kurdop {
namespace {

class RecordingHost : public FlatButtonHost {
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

struct Button {
    RecordingHost host;
    FlatButton button{host};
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

TEST(FlatButton, NewButtonReadsCommandAndIsEnabled) {
    Button b;
    EXPECT_EQ(b.button.Caption(), "Command");
    EXPECT_TRUE(b.button.Enabled());
    b.button.Caption("&Ok");
    EXPECT_EQ(b.button.AccessKeyChar(), std::u16string(u"o"));
}

TEST(FlatButton, ClickSequence) {
    Button b;
    b.button.SurfaceMouseDown(kLeftButton, 0, 3, 4);
    EXPECT_TRUE(b.button.Look().pushed);
    b.button.SurfaceMouseUp(kLeftButton, 0, 3, 4);
    EXPECT_FALSE(b.button.Look().pushed);
    b.button.SurfaceClick();
    EXPECT_EQ(b.events, (Events{"MouseDown1", "MouseUp1", "Click"}));
}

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

TEST(FlatButton, RightPressShowsNoPushedFaceAndClicksNothing) {
    Button b;
    b.button.SurfaceMouseDown(kRightButton, 0, 3, 4);
    EXPECT_FALSE(b.button.Look().pushed);
    b.button.SurfaceMouseUp(kRightButton, 0, 3, 4);
    b.button.SurfaceClick();
    EXPECT_EQ(b.events, (Events{"MouseDown2", "MouseUp2"}));
}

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

// What reaches the button, in order, and how many clicks it must give. A release counts only when
// its press went down on the button: with the focus, for a key; with the mouse held by the button
// in between, for a mouse button.
enum class Ev { Focus, Blur, Down, Up, Click, Dbl, Lost, KeyDown, KeyRepeat, KeyUp, Access };
struct Step {
    Ev ev;
    std::int16_t arg = 0;
};

void Play(FlatButton& button, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.ev) {
            case Ev::Focus: button.GotFocus(); break;
            case Ev::Blur: button.LostFocus(); break;
            case Ev::Down: button.SurfaceMouseDown(s.arg, 0, 3, 4); break;
            case Ev::Up: button.SurfaceMouseUp(s.arg, 0, 3, 4); break;
            // The window reports a click for every left release over the button.
            case Ev::Click: button.SurfaceClick(); break;
            case Ev::Dbl: button.SurfaceDblClick(); break;
            case Ev::Lost: button.PressLost(); break;
            case Ev::KeyDown: button.SurfaceKeyDown(s.arg, 0, false); break;
            case Ev::KeyRepeat: button.SurfaceKeyDown(s.arg, 0, true); break;
            case Ev::KeyUp: button.SurfaceKeyUp(s.arg, 0); break;
            case Ev::Access: button.AccessKeyPressed(); break;
        }
    }
}

TEST(FlatButton, AReleaseClicksOnlyWhenItsPressWentDownOnTheButton) {
    const Step focus{Ev::Focus}, blur{Ev::Blur}, click{Ev::Click}, dbl{Ev::Dbl}, lost{Ev::Lost}, access{Ev::Access};
    const Step down{Ev::Down, kLeftButton}, up{Ev::Up, kLeftButton};
    const Step rightDown{Ev::Down, kRightButton}, rightUp{Ev::Up, kRightButton};
    const Step enterDown{Ev::KeyDown, kKeyEnter}, enterRepeat{Ev::KeyRepeat, kKeyEnter}, enterUp{Ev::KeyUp, kKeyEnter};
    const Step spaceDown{Ev::KeyDown, kKeySpace}, spaceUp{Ev::KeyUp, kKeySpace};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"a left click", {focus, down, up, click}, 1},
        {"a release with no press", {focus, up, click}, 0},
        {"a press on the dialog slid onto the button after an earlier click",
         {focus, down, up, click, up, click}, 1},
        {"the access key, then a release with no press", {focus, access, up, click}, 1},
        {"a press whose capture was taken", {focus, down, lost, up, click}, 0},
        {"a press, the focus gone and back", {focus, down, blur, focus, up, click}, 0},
        {"a right press, a left release", {focus, rightDown, up, click}, 0},
        {"a left press, a right press, their releases", {focus, down, rightDown, rightUp, up, click}, 0},
        {"a double click", {focus, down, up, click, dbl, up, click}, 1},
        {"two clicks, the second a double click's", {focus, down, up, click, dbl, up, click, down, up, click}, 2},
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
        {"a left release with no press after a key click", {focus, enterDown, enterUp, up, click}, 1},
    };
    for (const Case& c : cases) {
        Button b;
        Play(b.button, c.steps);
        EXPECT_EQ(std::count(b.events.begin(), b.events.end(), "Click"), c.clicks) << c.what;
    }
}

TEST(FlatButton, ALostPressShowsTheNormalFaceAgain) {
    Button b;
    b.button.GotFocus();
    b.button.SurfaceMouseDown(kLeftButton, 0, 3, 4);
    EXPECT_TRUE(b.button.Look().pushed);
    b.button.PressLost();
    EXPECT_FALSE(b.button.Look().pushed);
}

TEST(FlatButton, ArrowKeysMoveTheFocusThroughTheTabOrder) {
    Button b;
    for (const std::int16_t key : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown}) b.button.SurfaceKeyDown(key, 0);
    EXPECT_EQ(b.host.calls, (Events{"next", "next", "previous", "previous"}));
}

TEST(FlatButton, AccessKeyClicks) {
    Button b;
    b.button.AccessKeyPressed();
    EXPECT_EQ(b.events, (Events{"Click"}));
}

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

TEST(FlatButton, MoveWithTheLeftButtonHeldShowsThePushedFaceWithoutHovering) {
    Button b;
    b.button.SurfaceMouseDown(kLeftButton, 0, 1, 1);
    b.button.SurfaceMouseMove(kLeftButton, 0, 5, 5);
    EXPECT_TRUE(b.button.Look().pushed);
    EXPECT_FALSE(b.button.Hovering());
}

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

TEST(FlatButton, DisabledButtonIgnoresPresses) {
    Button b;
    b.button.Enabled(false);
    b.button.SurfaceMouseDown(kLeftButton, 0, 3, 4);
    EXPECT_TRUE(b.events.empty());
    EXPECT_FALSE(b.button.Look().enabled);
}

}  // namespace
}  // namespace kurdop
