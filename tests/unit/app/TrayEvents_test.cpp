/*
 * Drives TrayEvents through the TrayScript fixture, which acts as the main window: each
 * notification code goes to Handle, and the fixture records whether the user would meet the day
 * balloon, the menu or the meanings. The shared flags DayBalloonLast and DayBalloonUp tie the
 * parts together. Starting the day balloon sets both. While the balloon is taken to be up, the
 * menu is held back until the balloon's time-out, hiding or click, or BalloonWatch's own timer,
 * frees it. ChosenMenuAction clears DayBalloonLast for every command but the day balloon.
 */
#include "app/TrayEvents.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/BalloonFlags.h"

using namespace kurdop::app;

namespace kurdop {
namespace {

enum class A { StartDayBalloon, Menu, Meanings };

// The main window's own handling, with a window that records what the user meets.
class TrayScript : public testing::Test, public TrayUi {
protected:
    // DayBalloonLast and DayBalloonUp are shared flags, not fixture members, so each test starts
    // them cleared; otherwise one test's balloon could hold back the next test's menu.
    void SetUp() override {
        DayBalloonLast = false;
        DayBalloonUp = false;
    }

    // balloons stands for whether the shell shows balloons; one test sets it false.
    bool BalloonsAvailable() const override { return balloons; }
    void ShowDayBalloon() override { seen.push_back(A::StartDayBalloon); }
    void OpenMenu() override { seen.push_back(A::Menu); }
    void ShowMeanings() override { seen.push_back(A::Meanings); }

    // Clears the record first, so the returned list shows only what these codes caused, in order.
    std::vector<A> Send(std::initializer_list<std::uint32_t> codes) {
        seen.clear();
        for (const std::uint32_t code : codes) events.Handle(code, *this);
        return seen;
    }

    // Goes through the menu's own mapping, as a chosen row would. Only the day balloon action
    // starts a balloon; the others change only DayBalloonLast.
    void Choose(std::int32_t number) {
        if (ChosenMenuAction(number) == MenuAction::DayBalloon) StartDayBalloon(*this);
    }

    TrayEvents events;
    bool balloons = true;
    std::vector<A> seen;
};



TEST_F(TrayScript, LeftClickShowsTheDayBalloonEveryTime) {
    EXPECT_EQ(Send({kTrayMouseMove, kTrayLeftUp}), std::vector<A>{A::StartDayBalloon});
    EXPECT_EQ(Send({kTrayLeftUp}), std::vector<A>{A::StartDayBalloon});  // also while one is up
    EXPECT_TRUE(DayBalloonLast);
    EXPECT_TRUE(DayBalloonUp);
}

TEST_F(TrayScript, ClickOnTheDayBalloonShowsTheMeaningsOnce) {
    EXPECT_EQ(Send({kTrayLeftUp, kTrayBalloonShow, kTrayBalloonClick}), (std::vector<A>{A::StartDayBalloon, A::Meanings}));
    EXPECT_EQ(Send({kTrayBalloonClick}), std::vector<A>{});
}

TEST_F(TrayScript, ClickOnTheThanksBalloonDoesNothing) {
    Send({kTrayLeftUp, kTrayBalloonTimeout});
    // Choosing 7 clears DayBalloonLast, as every command but the day balloon does. The balloon
    // shown next is therefore not taken for the day balloon, and its click opens nothing.
    Choose(7);  // Köszönet
    EXPECT_EQ(Send({kTrayBalloonShow, kTrayBalloonClick}), std::vector<A>{});
}

TEST_F(TrayScript, RightClickWaitsForTheDayBalloonToGo) {
    // While the day balloon is up, the right button's press is swallowed. After the time-out the
    // press alone opens the menu, and the release adds nothing.
    EXPECT_EQ(Send({kTrayLeftUp, kTrayRightDown, kTrayRightUp}), std::vector<A>{A::StartDayBalloon});
    EXPECT_EQ(Send({kTrayBalloonTimeout, kTrayRightDown, kTrayRightUp}), std::vector<A>{A::Menu});
    EXPECT_EQ(Send({kTrayLeftUp, kTrayBalloonHide, kTrayRightDown}), (std::vector<A>{A::StartDayBalloon, A::Menu}));
    EXPECT_EQ(Send({kTrayLeftUp, kTrayBalloonClick, kTrayRightDown}),
              (std::vector<A>{A::StartDayBalloon, A::Meanings, A::Menu}));
}

TEST_F(TrayScript, WithoutAnyNotificationTheOwnTimerFreesTheMenu) {
    BalloonWatch watch;
    Send({kTrayLeftUp});
    // Shown at 1000 ms for 15000 ms, the balloon counts as up until 16000, so at 15999 the menu
    // stays held back.
    watch.Shown(1000, 15000);
    watch.Tick(15999);
    EXPECT_EQ(Send({kTrayRightDown}), std::vector<A>{});
    watch.Tick(16000);
    EXPECT_EQ(Send({kTrayRightDown}), std::vector<A>{A::Menu});
    // The shell's own limits: a short time-out counts as ten seconds.
    Send({kTrayLeftUp});
    // A 3000 ms time-out is raised to the shell's least, 10000, so the balloon stays up until
    // 60000 rather than 53000.
    watch.Shown(50000, 3000);
    watch.Tick(59999);
    EXPECT_TRUE(DayBalloonUp);
    watch.Tick(60000);
    EXPECT_FALSE(DayBalloonUp);
}

TEST_F(TrayScript, WhereTheShellShowsNoBalloonsTheMenuIsNeverHeldBack) {
    balloons = false;
    // The day balloon is still asked for and DayBalloonLast set, but no balloon is taken to be up,
    // so the press opens the menu at once.
    EXPECT_EQ(Send({kTrayLeftUp}), std::vector<A>{A::StartDayBalloon});
    EXPECT_TRUE(DayBalloonLast);
    EXPECT_EQ(Send({kTrayRightDown}), std::vector<A>{A::Menu});
}

// With the shell's version 3 a mouse click brings a code of its own after the mouse's; the
// keyboard brings that code alone.
TEST_F(TrayScript, TheKeyboardReachesTheIconAndAClickStillDoesOneThing) {
    EXPECT_EQ(Send({kTrayKeySelect}), std::vector<A>{A::StartDayBalloon}) << "Enter or Space on the icon";
    Send({kTrayBalloonTimeout});
    EXPECT_EQ(Send({kTrayContextMenu}), std::vector<A>{A::Menu}) << "the menu key";
    // The select code after a left click's release does not start a second balloon. Likewise, the
    // context-menu code after a right click does not open a second menu.
    EXPECT_EQ(Send({kTrayMouseMove, kTrayLeftUp, kTraySelect}), std::vector<A>{A::StartDayBalloon}) << "a left click";
    Send({kTrayBalloonTimeout});
    EXPECT_EQ(Send({kTrayRightDown, kTrayRightUp, kTrayContextMenu}), std::vector<A>{A::Menu}) << "a right click";
    EXPECT_EQ(Send({kTrayContextMenu}), std::vector<A>{A::Menu}) << "the menu key after a right click";
    Send({kTrayLeftUp});
    EXPECT_EQ(Send({kTrayContextMenu}), std::vector<A>{}) << "held back while the day balloon is up";
}

TEST_F(TrayScript, OtherCodesDoNothing) {
    Send({kTrayLeftUp});
    // Double clicks, a lone right release, a balloon showing and unknown numbers change neither
    // the record nor the two flags.
    EXPECT_EQ(Send({kTrayLeftDoubleClick, kTrayRightUp, kTrayRightDoubleClick, kTrayBalloonShow, 0, 513, 519, 1030}),
              std::vector<A>{});
    EXPECT_TRUE(DayBalloonLast);
    EXPECT_TRUE(DayBalloonUp);
}

// The commands by the captions a user sees, whatever their numbers are.
TEST(ChosenMenuAction, EachCaptionRunsItsCommandAndClearsTheMeaningsFlag) {
    struct Case { std::string_view caption; MenuAction action; bool meaningsFlagAfter; };
    const Case cases[] = {
        {"Buborék", MenuAction::DayBalloon, true},         {"Keresés", MenuAction::Search, false},
        {"Ismerőseim", MenuAction::People, false},
        {"Statisztika", MenuAction::Statistics, false}, {"Névjegy", MenuAction::About, false},
        {"Köszönet", MenuAction::Thanks, false},       {"Beállítások", MenuAction::Settings, false},
        {"Kilépés", MenuAction::Exit, false},
    };
    for (const Case& c : cases) {
        std::int32_t number = 0;
        // A command's number is its one-based row in kMenuRows, found by caption, so the test does
        // not rest on the order of the rows.
        for (std::size_t i = 0; i < std::size(kMenuRows); ++i) {
            if (kMenuRows[i].caption == c.caption) number = static_cast<std::int32_t>(i + 1);
        }
        ASSERT_NE(number, 0) << c.caption << " is not in the menu";
        DayBalloonLast = true;
        DayBalloonUp = true;
        EXPECT_EQ(ChosenMenuAction(number), c.action) << c.caption;
        EXPECT_EQ(DayBalloonLast, c.meaningsFlagAfter) << c.caption;
        EXPECT_TRUE(DayBalloonUp) << c.caption;
    }
}

TEST(ChosenMenuAction, SeparatorsTheHeadingAndOtherNumbersDoNothing) {
    // Runs from -1 to one past the last row. Numbers outside the menu, and rows whose caption
    // starts with '-', must give MenuAction::None and leave DayBalloonLast set.
    for (std::int32_t number = -1; number <= static_cast<std::int32_t>(std::size(kMenuRows)) + 1; ++number) {
        const bool command = number >= 1 && number <= static_cast<std::int32_t>(std::size(kMenuRows)) &&
                             kMenuRows[number - 1].caption.substr(0, 1) != "-";
        DayBalloonLast = true;
        const MenuAction action = ChosenMenuAction(number);
        EXPECT_EQ(action != MenuAction::None, command) << number;
        if (!command) {
            EXPECT_TRUE(DayBalloonLast) << number;
        }
    }
}

}  // namespace
}  // namespace kurdop
