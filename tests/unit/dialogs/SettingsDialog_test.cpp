// The settings dialog's controls from "Auto" and its caption with the user's name.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/SettingsDialog.h"

using namespace kurdop::dialogs;

namespace kurdop {
namespace {

TEST(ControlsForAuto, ValuesSetTheControls) {
    EXPECT_EQ(ControlsForAuto("0"), (AutoControls{0, std::nullopt}));
    EXPECT_EQ(ControlsForAuto("1"), (AutoControls{1, true}));
    EXPECT_EQ(ControlsForAuto("2"), (AutoControls{1, false}));
    for (const char* other : {"", "3", "x", " 1", "01", "1 "}) EXPECT_FALSE(ControlsForAuto(other)) << other;
}

TEST(JustMeCaption, CaptionWithTheUserName) {
    EXPECT_EQ(JustMeCaption("Kovács Éva"), "Csak nekem [Kovács Éva]");
    EXPECT_EQ(JustMeCaption("R&D"), "Csak nekem [R&&D]");
    EXPECT_EQ(JustMeCaption(""), "Csak nekem []");
}

}  // namespace
}  // namespace kurdop
