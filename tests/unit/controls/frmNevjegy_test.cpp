// The about box's texts.

#include <gtest/gtest.h>

#include "controls/frmNevjegy.h"

namespace kurdop {
namespace {

// Three CRLF lines plus a blank one: version, Windows name and language id in brackets, load time
// in ms. An empty name and -1 are printed as given.
TEST(Nevjegy, VersionBlockEndsWithAnEmptyLine) {
    EXPECT_EQ(VerzioBlokk("Windows XP", 1038, 120),
              "Kurdop 3.6.0.502-es verzió\r\n[Windows XP / 1038]\r\nBetöltve: 120 ms\r\n\r\n");
    EXPECT_EQ(VerzioBlokk("", -1, 0), "Kurdop 3.6.0.502-es verzió\r\n[ / -1]\r\nBetöltve: 0 ms\r\n\r\n");
}

// The mail subject is the version block's first two lines with no trailing line break.
TEST(Nevjegy, ToolTipsAndMailSubject) {
    EXPECT_EQ(VerTipp(), "3.6.0.502 (R7K SE) verzió");
    EXPECT_EQ(NevjegyLevelTargy("Windows 98", 1038), "Kurdop 3.6.0.502-es verzió\r\n[Windows 98 / 1038]");
    EXPECT_EQ(kSzerzoTipp, "Én írtam ezt a programot (Tolmavik)");
    EXPECT_EQ(kLevelTipp, "E-mail küldése Tolmaviknek");
}

}  // namespace
}  // namespace kurdop
