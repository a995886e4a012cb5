// The check and option buttons: values, looks, toggling, keys and the option groups.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls/XPCheckButton.h"
#include "controls/XPRadioButton.h"

namespace kurdop {
namespace {

// A ControlHost whose PointerOver answer the test sets by hand. It counts repaints and ignores
// WatchPointer.
class PointerHost : public ControlHost {
public:
    bool over = false;
    int repaints = 0;
    bool PointerOver() override { return over; }
    void WatchPointer(bool) override {}
    void Repaint() override { ++repaints; }
};

// A check button with navy text and blue hover text, counting each time it raises Click.
struct Check {
    PointerHost host;
    XPCheckButton check{host};
    int clicks = 0;
    Check() {
        check.ForeColor(kNavy);
        check.HoverForeColor(kBlue);
        check.Click = [this] { ++clicks; };
    }
    // A press and a release of the same button at the same point make one click.
    void ClickWith(std::int16_t button) {
        check.SurfaceMouseDown(button, 0, 1, 1);
        check.SurfaceMouseUp(button, 0, 1, 1);
    }
};

TEST(CheckButton, ToggleTable) {
    // Toggle swaps 0 and 1, turns the greyed 2 into 0, and leaves any other value, such as 5 or
    // -1, as it is.
    const std::map<std::int32_t, std::int32_t> table{{0, 1}, {1, 0}, {2, 0}, {5, 5}, {-1, -1}};
    for (const auto& [before, after] : table) EXPECT_EQ(Toggle(before), after) << before;
}

TEST(CheckButton, ClicksOfEitherButtonToggleAndRaiseClick) {
    // Either mouse button toggles the value, and each click raises Click.
    Check c;
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 1);
    c.ClickWith(kRightButton);
    EXPECT_EQ(c.check.Value(), 0);
    EXPECT_EQ(c.clicks, 2);
}

TEST(CheckButton, GreyedThenClicked) {
    Check c;
    // The greyed value 2 is drawn with picture 2. A click makes it 0, following Toggle, and the
    // next click makes it 1.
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
    // Value 5 is stored, but the picture stays 1, the one shown before it. A click leaves 5
    // unchanged, since Toggle(5) is 5, yet still raises Click.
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
        // Enter and Space each need both a press and a release on the button. A letter key changes
        // nothing.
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
    // A release toggles only when it matches the key that was pressed.
    c.check.SurfaceKeyDown(kKeySpace, 0);
    c.check.SurfaceKeyUp(kKeyEnter, 0);
    EXPECT_EQ(c.check.Value(), 0) << "Space pressed, Enter released";
    EXPECT_EQ(c.clicks, 0);
}

TEST(CheckButton, PressShowsThePushedPictureAndReleaseThePointedOne) {
    Check c;
    c.host.over = true;
    // The move makes the button take the pointed look, because the host now reports the pointer
    // over it.
    c.check.SurfaceMouseMove(0, 0, 1, 1);
    c.check.SurfaceMouseDown(kLeftButton, 0, 1, 1);
    EXPECT_EQ(c.check.Look().picture, PictureLook::Pushed);
    c.check.SurfaceMouseUp(kLeftButton, 0, 1, 1);
    // On release the value becomes 1, and the pointed picture with the hover colour returns, since
    // the pointer is still over the button.
    EXPECT_EQ(c.check.Look(), (ChoiceLook{1, PictureLook::MouseOver, kBlue}));
}

TEST(CheckButton, DisabledIgnoresTheMouseAndShowsGrey) {
    Check c;
    c.check.Enabled(false);
    c.ClickWith(kLeftButton);
    EXPECT_EQ(c.check.Value(), 0);
    EXPECT_EQ(c.clicks, 0);
    // While disabled, clicks are ignored and the look is the Disabled picture with kDisabledText.
    EXPECT_EQ(c.check.Look(), (ChoiceLook{0, PictureLook::Disabled, kDisabledText}));
    // A colour written while disabled is kept and shown on enabling.
    c.check.ForeColor(Rgb(10, 20, 30));
    // A colour set while disabled is stored, but the grey text stays until the button is enabled
    // again.
    EXPECT_EQ(c.check.Look().text, kDisabledText);
    c.check.Enabled(true);
    EXPECT_EQ(c.check.Look().text, Rgb(10, 20, 30));
}

TEST(CheckButton, FocusShowsThePointedPictureWhileTheTextFollowsThePointerOnly) {
    Check c;
    c.check.GotFocus();
    // Focus alone gives the pointed picture, but the text keeps kNavy.
    EXPECT_EQ(c.check.Look(), (ChoiceLook{0, PictureLook::MouseOver, kNavy}));
    c.host.over = true;
    c.check.SurfaceMouseMove(0, 0, 1, 1);
    EXPECT_EQ(c.check.Look().text, kBlue);
    c.host.over = false;
    // PointerCheck asks the host again. With the pointer gone, the text returns to navy while
    // focus keeps the pointed picture.
    c.check.PointerCheck();
    EXPECT_EQ(c.check.Look(), (ChoiceLook{0, PictureLook::MouseOver, kNavy}));
    c.check.LostFocus();
    // Once focus is lost and the pointer is away, the picture is Idle.
    EXPECT_EQ(c.check.Look().picture, PictureLook::Idle);
}

// Option buttons in containers: the host finds the mates by container, as the window does.
class Form {
public:
    // A RadioHost whose GroupMates asks the form for the other buttons in the same container.
    struct Host : RadioHost {
        Form* form = nullptr;
        int container = 0;
        XPRadioButton* self = nullptr;
        bool PointerOver() override { return false; }
        void WatchPointer(bool) override {}
        void Repaint() override {}
        std::vector<XPRadioButton*> GroupMates() override { return form->Mates(*this); }
    };

    // Host and button are each held by unique_ptr, so a Host does not move when hosts_ grows. Any
    // reference the button keeps to h stays pointing at it, and self is filled in only after the
    // button exists.
    XPRadioButton& Add(int container) {
        hosts_.push_back(std::make_unique<Host>());
        Host& h = *hosts_.back();
        h.form = this;
        h.container = container;
        buttons_.push_back(std::make_unique<XPRadioButton>(h));
        h.self = buttons_.back().get();
        buttons_.back()->Click = [this] { ++clicks; };
        return *buttons_.back();
    }
    // Mates are the buttons with the same container number, in the order they were added, without
    // the asking button itself.
    std::vector<XPRadioButton*> Mates(const Host& of) {
        std::vector<XPRadioButton*> mates;
        for (const auto& h : hosts_) {
            if (h->container == of.container && h->self != of.self) mates.push_back(h->self);
        }
        return mates;
    }
    int clicks = 0;

private:
    std::vector<std::unique_ptr<Host>> hosts_;
    std::vector<std::unique_ptr<XPRadioButton>> buttons_;
};

void ClickOn(XPRadioButton& b) {
    b.SurfaceMouseDown(kLeftButton, 0, 1, 1);
    b.SurfaceMouseUp(kLeftButton, 0, 1, 1);
}

TEST(OptionButton, ClickChecksItAndUnchecksItsGroupOnly) {
    Form form;
    XPRadioButton& a = form.Add(1);
    XPRadioButton& b = form.Add(1);
    XPRadioButton& other = form.Add(2);
    a.Value(true);
    other.Value(true);
    // Clicking b clears a in container 1, but not the checked button in container 2.
    ClickOn(b);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(other.Value()) << "another container is another group";
    ClickOn(b);  // already checked: still raises Click
    EXPECT_EQ(form.clicks, 2);
}

TEST(OptionButton, UncheckDisabledDecidesForADisabledMate) {
    // UncheckDisabled on a disabled, checked mate decides whether a click on b clears it. Either
    // way the mate keeps the Disabled picture.
    for (const bool uncheckDisabled : {true, false}) {
        Form form;
        XPRadioButton& a = form.Add(1);
        XPRadioButton& b = form.Add(1);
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
    XPRadioButton& a = form.Add(1);
    XPRadioButton& b = form.Add(1);
    a.Value(true);
    // Writing Value(true) neither clears the mates nor raises Click, so a and b are both checked.
    b.Value(true);
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(form.clicks, 0);
}

TEST(OptionButton, SpaceChoosesEnterDoesNot) {
    Form form;
    XPRadioButton& a = form.Add(1);
    XPRadioButton& b = form.Add(1);
    a.Value(true);
    // Enter does nothing on an option button.
    b.SurfaceKeyDown(kKeyEnter, 0);
    b.SurfaceKeyUp(kKeyEnter, 0);
    EXPECT_FALSE(b.Value());
    b.SurfaceKeyUp(kKeySpace, 0);
    EXPECT_FALSE(b.Value()) << "released without its press";
    b.SurfaceKeyDown(kKeySpace, 0);
    b.SurfaceKeyUp(kKeySpace, 0);
    // Space pressed and released on b checks it, clears a, and raises Click once.
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(form.clicks, 1);
}

TEST(OptionButton, PushedPictureThenCheckedOnRelease) {
    Form form;
    XPRadioButton& a = form.Add(1);
    a.SurfaceMouseDown(kLeftButton, 0, 1, 1);
    // The text colour is SystemColour(18), since no ForeColor is set on this button.
    EXPECT_EQ(a.Look(), (ChoiceLook{0, PictureLook::Pushed, SystemColour(18)}));
    a.SurfaceMouseUp(kLeftButton, 0, 1, 1);
    EXPECT_EQ(a.Look().pictureValue, 1);
    // After the release the button is checked, and the picture is Idle because the host never
    // reports the pointer over it.
    EXPECT_EQ(a.Look().picture, PictureLook::Idle);
}

TEST(OptionButton, DisabledIgnoresTheMouse) {
    Form form;
    XPRadioButton& a = form.Add(1);
    a.Enabled(false);
    // While disabled, neither a mouse click nor PlatformClick checks the button or raises Click.
    ClickOn(a);
    a.PlatformClick();
    EXPECT_FALSE(a.Value());
    EXPECT_EQ(form.clicks, 0);
}

}  // namespace
}  // namespace kurdop
