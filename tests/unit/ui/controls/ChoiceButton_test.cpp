// The check and option buttons: values, looks, toggling, keys and the option groups.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/controls/CheckButton.h"
#include "ui/controls/OptionButton.h"

using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop {
namespace {

class PointerHost : public ControlHost {
public:
    bool over = false;
    int repaints = 0;
    bool PointerOver() override { return over; }
    void WatchPointer(bool) override {}
    void Repaint() override { ++repaints; }
};

struct Check {
    PointerHost host;
    CheckButton check{host};
    int clicks = 0;
    Check() {
        check.ForeColor(kNavy);
        check.HoverForeColor(kBlue);
        check.Click = [this] { ++clicks; };
    }
    void ClickWith(std::int16_t button) {
        check.SurfaceMouseDown(button, 0, 1, 1);
        check.SurfaceMouseUp(button, 0, 1, 1, true);
    }
};

TEST(CheckButton, ToggleTable) {
    const std::map<std::int32_t, std::int32_t> table{{0, 1}, {1, 0}, {2, 0}, {5, 5}, {-1, -1}};
    for (const auto& [before, after] : table) EXPECT_EQ(Toggle(before), after) << before;
}

// Only a left press on the box and its release over the box change it, as a standard check box;
// a right click, or a press elsewhere released over it, leaves the setting as it is.
TEST(CheckButton, OnlyALeftPressReleasedOverItToggles) {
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
    for (const Case& k : cases) {
        Check c;
        for (const Step& s : k.steps) {
            switch (s.ev) {
                case Ev::Focus: c.check.GotFocus(); break;
                case Ev::Blur: c.check.LostFocus(); break;
                case Ev::Down: c.check.SurfaceMouseDown(s.arg, 0, 1, 1); break;
                case Ev::Up: c.check.SurfaceMouseUp(s.arg, 0, 1, 1, true); break;
                case Ev::UpOutside: c.check.SurfaceMouseUp(s.arg, 0, 400, 1, false); break;
                case Ev::Lost: c.check.PressLost(); break;
                case Ev::KeyDown: c.check.SurfaceKeyDown(s.arg, 0, false); break;
                case Ev::KeyRepeat: c.check.SurfaceKeyDown(s.arg, 0, true); break;
                case Ev::KeyUp: c.check.SurfaceKeyUp(s.arg, 0); break;
            }
        }
        EXPECT_EQ(c.clicks, k.clicks) << k.what;
        EXPECT_EQ(c.check.Value(), k.clicks % 2) << k.what;
        EXPECT_NE(c.check.Look().picture, PictureLook::Pushed) << k.what << ": every press has ended";
    }
}

TEST(CheckButton, ARightPressShowsNoPushedPicture) {
    Check c;
    int downs = 0, ups = 0;
    c.check.MouseDown = [&](std::int16_t&, std::int16_t&, float&, float&) { ++downs; };
    c.check.MouseUp = [&](std::int16_t&, std::int16_t&, float&, float&) { ++ups; };
    c.check.SurfaceMouseDown(kRightButton, 0, 1, 1);
    EXPECT_EQ(c.check.Look().picture, PictureLook::Idle);
    c.check.SurfaceMouseUp(kRightButton, 0, 1, 1, true);
    EXPECT_EQ(downs, 1) << "its events are raised all the same";
    EXPECT_EQ(ups, 1);
}

TEST(CheckButton, GreyedThenClicked) {
    Check c;
    c.check.Value(2);
    EXPECT_EQ(c.check.Look().pictureValue, 2);
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 0);
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 1);
}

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

TEST(CheckButton, EnterAndSpaceToggleAndRaiseClick) {
    for (const std::int16_t key : {kKeyEnter, kKeySpace}) {
        Check c;
        c.check.SurfaceKeyDown(key, 0);
        c.check.SurfaceKeyUp(key, 0);
        EXPECT_EQ(c.check.Value(), 1) << key;
        EXPECT_EQ(c.clicks, 1) << key;
    }
    Check other;
    other.check.SurfaceKeyDown('A', 0);
    other.check.SurfaceKeyUp('A', 0);
    EXPECT_EQ(other.check.Value(), 0);
    EXPECT_EQ(other.clicks, 0);
}

// Enter that chose a menu command comes up on the check box that has just got the focus.
TEST(CheckButton, AKeyReleasedWithoutItsPressDoesNothing) {
    Check c;
    c.check.GotFocus();
    c.check.SurfaceKeyUp(kKeyEnter, 0);
    EXPECT_EQ(c.check.Value(), 0);
    c.check.SurfaceKeyDown(kKeySpace, 0);
    c.check.SurfaceKeyUp(kKeyEnter, 0);
    EXPECT_EQ(c.check.Value(), 0) << "Space pressed, Enter released";
    EXPECT_EQ(c.clicks, 0);
}

TEST(CheckButton, PressShowsThePushedPictureAndReleaseThePointedOne) {
    Check c;
    c.host.over = true;
    c.check.SurfaceMouseMove(0, 0, 1, 1);
    c.check.SurfaceMouseDown(kLeftButton, 0, 1, 1);
    EXPECT_EQ(c.check.Look().picture, PictureLook::Pushed);
    c.check.SurfaceMouseUp(kLeftButton, 0, 1, 1, true);
    EXPECT_EQ(c.check.Look(), (ChoiceButtonLook{1, PictureLook::MouseOver, kBlue}));
}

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

TEST(CheckButton, FocusShowsThePointedPictureWhileTheTextFollowsThePointerOnly) {
    Check c;
    c.check.GotFocus();
    EXPECT_EQ(c.check.Look(), (ChoiceButtonLook{0, PictureLook::MouseOver, kNavy}));
    c.host.over = true;
    c.check.SurfaceMouseMove(0, 0, 1, 1);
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
    struct Host : OptionButtonHost {
        Form* form = nullptr;
        int container = 0;
        OptionButton* self = nullptr;
        bool PointerOver() override { return false; }
        void WatchPointer(bool) override {}
        void Repaint() override {}
        std::vector<OptionButton*> GroupMates() override { return form->Mates(*this); }
    };

    OptionButton& Add(int container) {
        hosts_.push_back(std::make_unique<Host>());
        Host& h = *hosts_.back();
        h.form = this;
        h.container = container;
        buttons_.push_back(std::make_unique<OptionButton>(h));
        h.self = buttons_.back().get();
        buttons_.back()->Click = [this] { ++clicks; };
        return *buttons_.back();
    }
    std::vector<OptionButton*> Mates(const Host& of) {
        std::vector<OptionButton*> mates;
        for (const auto& h : hosts_) {
            if (h->container == of.container && h->self != of.self) mates.push_back(h->self);
        }
        return mates;
    }
    int clicks = 0;

private:
    std::vector<std::unique_ptr<Host>> hosts_;
    std::vector<std::unique_ptr<OptionButton>> buttons_;
};

void ClickOn(OptionButton& b, std::int16_t button = kLeftButton) {
    b.SurfaceMouseDown(button, 0, 1, 1);
    b.SurfaceMouseUp(button, 0, 1, 1, true);
}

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

TEST(OptionButton, ARightClickOrAPressElsewhereChoosesNothing) {
    Form form;
    OptionButton& a = form.Add(1);
    OptionButton& b = form.Add(1);
    a.Value(true);
    ClickOn(b, kRightButton);
    b.SurfaceMouseUp(kLeftButton, 0, 1, 1, true);  // pressed on the dialog, released here
    EXPECT_TRUE(a.Value());
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(form.clicks, 0);
}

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

TEST(OptionButton, ValueWrittenLeavesTheOthersAlone) {
    Form form;
    OptionButton& a = form.Add(1);
    OptionButton& b = form.Add(1);
    a.Value(true);
    b.Value(true);
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(form.clicks, 0);
}

TEST(OptionButton, SpaceChoosesEnterDoesNot) {
    Form form;
    OptionButton& a = form.Add(1);
    OptionButton& b = form.Add(1);
    a.Value(true);
    b.SurfaceKeyDown(kKeyEnter, 0);
    b.SurfaceKeyUp(kKeyEnter, 0);
    EXPECT_FALSE(b.Value());
    b.SurfaceKeyUp(kKeySpace, 0);
    EXPECT_FALSE(b.Value()) << "released without its press";
    b.SurfaceKeyDown(kKeySpace, 0);
    b.SurfaceKeyUp(kKeySpace, 0);
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(form.clicks, 1);
}

TEST(OptionButton, PushedPictureThenCheckedOnRelease) {
    Form form;
    OptionButton& a = form.Add(1);
    a.SurfaceMouseDown(kLeftButton, 0, 1, 1);
    EXPECT_EQ(a.Look(), (ChoiceButtonLook{0, PictureLook::Pushed, SystemColour(18)}));
    a.SurfaceMouseUp(kLeftButton, 0, 1, 1, true);
    EXPECT_EQ(a.Look().pictureValue, 1);
    EXPECT_EQ(a.Look().picture, PictureLook::Idle);
}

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
