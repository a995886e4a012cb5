// The check and option buttons: values, looks, toggling, keys and the option groups.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "unit/ui/FakeControlHost.h"
#include "ui/controls/CheckButton.h"
#include "ui/controls/OptionButton.h"

using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop {
namespace {

// A check button on a fake host with distinct normal and hover text colours, so Look shows which
// colour is in use; clicks counts each Click raised.
struct Check {
    FakeControlHost host;
    CheckButton check{host};
    int clicks = 0;
    Check() {
        check.ForeColor(kNavy);
        check.HoverForeColor(kBlue);
        check.Click = [this] { ++clicks; };
    }
    // MouseUp's second argument says whether the release is over the control; UpOutside passes
    // false.
    void ClickWith(std::int16_t button) {
        check.MouseDown(button, false);
        check.MouseUp(button, true);
    }
};

TEST(CheckButton, ToggleTable) {
    // Toggle turns 0 into 1 and turns both 1 and the greyed 2 into 0. Any other value, negatives
    // included, comes back unchanged.
    const std::map<std::int32_t, std::int32_t> table{{0, 1}, {1, 0}, {2, 0}, {5, 5}, {-1, -1}};
    for (const auto& [before, after] : table) EXPECT_EQ(Toggle(before), after) << before;
}

// Only a left press on the box and its release over the box change it, as a standard check box;
// a right click, or a press elsewhere released over it, leaves the setting as it is.
TEST(CheckButton, OnlyALeftPressReleasedOverItToggles) {
    // Each event maps to one control call in the switch below; KeyRepeat is KeyDown with its
    // repeat flag set.
    enum class Ev { Focus, Blur, Down, Up, UpOutside, Lost, KeyDown, KeyRepeat, KeyUp };
    struct Step {
        Ev ev;
        std::int16_t arg = 0;
    };
    const Step focus{Ev::Focus}, blur{Ev::Blur}, lost{Ev::Lost};
    const Step down{Ev::Down, kLeftButton}, up{Ev::Up, kLeftButton}, upOutside{Ev::UpOutside, kLeftButton};
    const Step rightDown{Ev::Down, kRightButton}, rightUp{Ev::Up, kRightButton};
    const Step middleDown{Ev::Down, 4}, middleUp{Ev::Up, 4};
    const Step enterRepeat{Ev::KeyRepeat, kKeyEnter}, enterUp{Ev::KeyUp, kKeyEnter};
    const Step spaceDown{Ev::KeyDown, kKeySpace}, spaceRepeat{Ev::KeyRepeat, kKeySpace}, spaceUp{Ev::KeyUp, kKeySpace};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"a left click", {focus, down, up}, 1},
        {"two left clicks", {focus, down, up, down, up}, 2},
        {"a right click", {focus, rightDown, rightUp}, 0},
        {"a middle click", {focus, middleDown, middleUp}, 0},
        {"a left press elsewhere released over it", {focus, up}, 0},
        {"a left release over it after an earlier click", {focus, down, up, up}, 1},
        {"a left press dragged off and released", {focus, down, upOutside}, 0},
        {"a left press whose capture was taken", {focus, down, lost, up}, 0},
        {"a left press, the focus gone", {focus, down, blur, up}, 0},
        {"a right press while the left is held", {focus, down, rightDown, rightUp, up}, 0},
        {"Space pressed, held and released", {focus, spaceDown, spaceRepeat, spaceUp}, 1},
        {"Enter held elsewhere: its repeats reach the box", {focus, enterRepeat, enterRepeat, enterUp}, 0},
    };
    // A fresh control for each case, so a press left open by one case cannot complete in the next.
    for (const Case& k : cases) {
        Check c;
        for (const Step& s : k.steps) {
            switch (s.ev) {
                case Ev::Focus: c.check.GotFocus(); break;
                case Ev::Blur: c.check.LostFocus(); break;
                case Ev::Down: c.check.MouseDown(s.arg, false); break;
                case Ev::Up: c.check.MouseUp(s.arg, true); break;
                case Ev::UpOutside: c.check.MouseUp(s.arg, false); break;
                case Ev::Lost: c.check.PressLost(); break;
                case Ev::KeyDown: c.check.KeyDown(s.arg, false); break;
                case Ev::KeyRepeat: c.check.KeyDown(s.arg, true); break;
                case Ev::KeyUp: c.check.KeyUp(s.arg); break;
            }
        }
        EXPECT_EQ(c.clicks, k.clicks) << k.what;
        // Every case starts at 0, and each toggle alternates 0 and 1, so the value equals the
        // number of clicks modulo 2.
        EXPECT_EQ(c.check.Value(), k.clicks % 2) << k.what;
        // Whatever ended each press (release, capture lost, focus lost or a cancelling right
        // press), the pushed picture must be gone.
        EXPECT_NE(c.check.Look().picture, PictureLook::Pushed) << k.what << ": every press has ended";
    }
}

// Only the left button shows the pushed picture; a right press leaves it idle and changes nothing.
TEST(CheckButton, ARightPressShowsNoPushedPicture) {
    Check c;
    c.check.MouseDown(kRightButton, false);
    EXPECT_EQ(c.check.Look().picture, PictureLook::Idle);
    c.check.MouseUp(kRightButton, true);
    EXPECT_EQ(c.check.Value(), 0);
}

// The greyed value 2 is drawn as its own picture. A click takes it to 0 as Toggle(2) does, and the
// next click takes it to 1.
TEST(CheckButton, GreyedThenClicked) {
    Check c;
    c.check.Value(2);
    EXPECT_EQ(c.check.Look().pictureValue, 2);
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 0);
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 1);
}

// Value 5 is stored but the picture keeps the last drawable value, 1. A click still raises Click,
// yet leaves 5, since Toggle(5) is 5.
TEST(CheckButton, OtherValuesAreKeptAndKeepThePicture) {
    Check c;
    c.check.Value(1);
    c.check.Value(5);
    EXPECT_EQ(c.check.Value(), 5);
    EXPECT_EQ(c.check.Look().pictureValue, 1);
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 5);
    EXPECT_EQ(c.clicks, 1);
}

// A down and up of Enter or Space toggles once and raises Click once; any other key does neither.
TEST(CheckButton, EnterAndSpaceToggleAndRaiseClick) {
    for (const std::int16_t key : {kKeyEnter, kKeySpace}) {
        Check c;
        c.check.KeyDown(key, false);
        c.check.KeyUp(key);
        EXPECT_EQ(c.check.Value(), 1) << key;
        EXPECT_EQ(c.clicks, 1) << key;
    }
    Check other;
    other.check.KeyDown('A', false);
    other.check.KeyUp('A');
    EXPECT_EQ(other.check.Value(), 0);
    EXPECT_EQ(other.clicks, 0);
}

// Enter that chose a menu command comes up on the check box that has just got the focus.
TEST(CheckButton, AKeyReleasedWithoutItsPressDoesNothing) {
    // A key-up counts only after a key-down of the same key, so Space pressed and Enter released
    // completes nothing.
    Check c;
    c.check.GotFocus();
    c.check.KeyUp(kKeyEnter);
    EXPECT_EQ(c.check.Value(), 0);
    c.check.KeyDown(kKeySpace, false);
    c.check.KeyUp(kKeyEnter);
    EXPECT_EQ(c.check.Value(), 0) << "Space pressed, Enter released";
    EXPECT_EQ(c.clicks, 0);
}

// Releasing with the pointer over the box shows the pointed picture with the hover colour and the
// new value 1.
TEST(CheckButton, PressShowsThePushedPictureAndReleaseThePointedOne) {
    Check c;
    c.host.over = true;
    c.check.MouseMove(0);
    c.check.MouseDown(kLeftButton, false);
    EXPECT_EQ(c.check.Look().picture, PictureLook::Pushed);
    c.check.MouseUp(kLeftButton, true);
    EXPECT_EQ(c.check.Look(), (ChoiceButtonLook{1, PictureLook::MouseOver, kBlue}));
}

// While disabled, the mouse is ignored and the look is grey text with the disabled picture.
TEST(CheckButton, DisabledIgnoresTheMouseAndShowsGrey) {
    Check c;
    c.check.Enabled(false);
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 0);
    EXPECT_EQ(c.clicks, 0);
    EXPECT_EQ(c.check.Look(), (ChoiceButtonLook{0, PictureLook::Disabled, kDisabledText}));
    // A colour written while disabled is kept and shown on enabling.
    c.check.ForeColor(Rgb(10, 20, 30));
    EXPECT_EQ(c.check.Look().text, kDisabledText);
    c.check.Enabled(true);
    EXPECT_EQ(c.check.Look().text, Rgb(10, 20, 30));
}

// Focus alone gives the pointed picture but keeps the normal text colour. Only the pointer being
// over brings the hover colour, and PointerCheck re-reads the host to drop it.
TEST(CheckButton, FocusShowsThePointedPictureWhileTheTextFollowsThePointerOnly) {
    Check c;
    c.check.GotFocus();
    EXPECT_EQ(c.check.Look(), (ChoiceButtonLook{0, PictureLook::MouseOver, kNavy}));
    c.host.over = true;
    c.check.MouseMove(0);
    EXPECT_EQ(c.check.Look().text, kBlue);
    c.host.over = false;
    c.check.PointerCheck();
    EXPECT_EQ(c.check.Look(), (ChoiceButtonLook{0, PictureLook::MouseOver, kNavy}));
    c.check.LostFocus();
    EXPECT_EQ(c.check.Look().picture, PictureLook::Idle);
}

// Option buttons in containers: the host finds the mates by container, as the window does.
class Form {
public:
    // Each button gets its own host. The mates lambda captures only the index, so the group is
    // looked up at click time and includes buttons added later. The unique_ptrs keep the returned
    // references valid as the vectors grow.
    OptionButton& Add(int container) {
        hosts_.push_back(std::make_unique<FakeControlHost>());
        containers_.push_back(container);
        const std::size_t index = buttons_.size();
        buttons_.push_back(std::make_unique<OptionButton>(*hosts_.back(), [this, index] { return Mates(index); }));
        buttons_.back()->Click = [this] { ++clicks; };
        return *buttons_.back();
    }
    // Mates are the buttons sharing the container's number, excluding the button itself.
    std::vector<OptionButton*> Mates(std::size_t of) {
        std::vector<OptionButton*> mates;
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (containers_[i] == containers_[of] && i != of) mates.push_back(buttons_[i].get());
        }
        return mates;
    }
    int clicks = 0;

private:
    std::vector<std::unique_ptr<FakeControlHost>> hosts_;
    std::vector<int> containers_;
    std::vector<std::unique_ptr<OptionButton>> buttons_;
};

void ClickOn(OptionButton& b, std::int16_t button = kLeftButton) {
    b.MouseDown(button, false);
    b.MouseUp(button, true);
}

// Clicking b unchecks a in its container but not the button in container 2. A click on an already
// checked button still raises Click, so the count is 2.
TEST(OptionButton, ClickChecksItAndUnchecksItsGroupOnly) {
    Form form;
    OptionButton& a = form.Add(1);
    OptionButton& b = form.Add(1);
    OptionButton& other = form.Add(2);
    a.Value(true);
    other.Value(true);
    ClickOn(b);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(other.Value()) << "another container is another group";
    ClickOn(b);  // already checked: still raises Click
    EXPECT_EQ(form.clicks, 2);
}

// A right click, and a left release whose press started elsewhere, neither check b nor raise
// Click.
TEST(OptionButton, ARightClickOrAPressElsewhereChoosesNothing) {
    Form form;
    OptionButton& a = form.Add(1);
    OptionButton& b = form.Add(1);
    a.Value(true);
    ClickOn(b, kRightButton);
    b.MouseUp(kLeftButton, true);  // pressed on the dialog, released here
    EXPECT_TRUE(a.Value());
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(form.clicks, 0);
}

// With UncheckDisabled true, a click on b unchecks the disabled mate a; with false, a stays
// checked alongside b. Either way a keeps its disabled picture.
TEST(OptionButton, UncheckDisabledDecidesForADisabledMate) {
    for (const bool uncheckDisabled : {true, false}) {
        Form form;
        OptionButton& a = form.Add(1);
        OptionButton& b = form.Add(1);
        a.Value(true);
        a.UncheckDisabled(uncheckDisabled);
        a.Enabled(false);
        ClickOn(b);
        EXPECT_EQ(a.Value(), !uncheckDisabled) << uncheckDisabled;
        EXPECT_EQ(a.Look().picture, PictureLook::Disabled);
    }
}

// Writing Value(true) in code neither unchecks mates nor raises Click, so both buttons end up
// checked.
TEST(OptionButton, ValueWrittenLeavesTheOthersAlone) {
    Form form;
    OptionButton& a = form.Add(1);
    OptionButton& b = form.Add(1);
    a.Value(true);
    b.Value(true);
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(form.clicks, 0);
}

// Enter never chooses an option button, and a Space release without its press is ignored. Only a
// full Space press checks b, unchecks a and raises Click once.
TEST(OptionButton, SpaceChoosesEnterDoesNot) {
    Form form;
    OptionButton& a = form.Add(1);
    OptionButton& b = form.Add(1);
    a.Value(true);
    b.KeyDown(kKeyEnter, false);
    b.KeyUp(kKeyEnter);
    EXPECT_FALSE(b.Value());
    b.KeyUp(kKeySpace);
    EXPECT_FALSE(b.Value()) << "released without its press";
    b.KeyDown(kKeySpace, false);
    b.KeyUp(kKeySpace);
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(form.clicks, 1);
}

// A button given no ForeColor shows SystemColour(18) text. The press shows the pushed picture with
// value 0, and the value becomes 1 only on release, when the picture returns to idle.
TEST(OptionButton, PushedPictureThenCheckedOnRelease) {
    Form form;
    OptionButton& a = form.Add(1);
    a.MouseDown(kLeftButton, false);
    EXPECT_EQ(a.Look(), (ChoiceButtonLook{0, PictureLook::Pushed, SystemColour(18)}));
    a.MouseUp(kLeftButton, true);
    EXPECT_EQ(a.Look().pictureValue, 1);
    EXPECT_EQ(a.Look().picture, PictureLook::Idle);
}

// A disabled button ignores both the mouse and PlatformClick: it stays unchecked and raises no
// Click.
TEST(OptionButton, DisabledIgnoresTheMouse) {
    Form form;
    OptionButton& a = form.Add(1);
    a.Enabled(false);
    ClickOn(a);
    a.PlatformClick();
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(form.clicks, 0);
}

}  // namespace
}  // namespace kurdop
