// The settings dialog's controls from "Auto" and its caption with the user's name.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/SettingsDialog.h"

namespace kurdop {
namespace {

TEST(AutoBeallitas, ValuesSetTheControls) {
    EXPECT_EQ(AutoBeallitas("0"), (AutoAllapot{0, std::nullopt}));
    EXPECT_EQ(AutoBeallitas("1"), (AutoAllapot{1, true}));
    EXPECT_EQ(AutoBeallitas("2"), (AutoAllapot{1, false}));
    for (const char* other : {"", "3", "x", " 1", "01", "1 "}) EXPECT_FALSE(AutoBeallitas(other)) << other;
}

TEST(CsakNekem, CaptionWithTheUserName) {
    EXPECT_EQ(CsakNekemFelirat("Kovács Éva"), "Csak nekem [Kovács Éva]");
    EXPECT_EQ(CsakNekemFelirat("R&D"), "Csak nekem [R&&D]");
    EXPECT_EQ(CsakNekemFelirat(""), "Csak nekem []");
}

}  // namespace
}  // namespace kurdop
