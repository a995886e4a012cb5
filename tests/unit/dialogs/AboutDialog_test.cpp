// The about box's texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "unit/dialogs/DialogTableChecks.h"
#include "dialogs/AboutDialog.h"

using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

TEST(AboutDialog, VersionBlockEndsWithAnEmptyLine) {
    EXPECT_EQ(AboutVersionBlock("Windows XP", 1038, 120),
              "Kurdop 3.6.0.502-es verzió\r\n[Windows XP / 1038]\r\nBetöltve: 120 ms\r\n\r\n");
    EXPECT_EQ(AboutVersionBlock("", -1, 0), "Kurdop 3.6.0.502-es verzió\r\n[ / -1]\r\nBetöltve: 0 ms\r\n\r\n");
}

TEST(AboutDialog, ToolTipAndMailSubject) {
    EXPECT_EQ(VersionBadgeToolTip(), "3.6.0.502 (R7K SE) verzió");
    EXPECT_EQ(AboutMailSubject("Windows 98", 1038), "Kurdop 3.6.0.502-es verzió\r\n[Windows 98 / 1038]");
}

// The text box is a multi-line edit control: only CR LF breaks a line there, a lone CR or LF
// shows as a box. The version block and the legal notice are shown one after the other.
TEST(AboutDialog, TheTextBoxBreaksLinesOnlyWithCrLf) {
    const std::string text = AboutVersionBlock("Windows XP", 1038, 120) + std::string(kLicenceText);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "a lone CR at " << i;
        }
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "a lone LF at " << i;
        }
    }
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10) << "3 version lines, an empty one, 6 of the notice";
}

TEST(AboutDialogLayout, EveryControlInPlaceAndTheToolTipsOnTheirControls) {
    const std::vector<ControlDesc> table = AboutControls();
    ExpectSoundLayout("Névjegy", table, kAboutWidthTwips, kAboutHeightTwips);
    // The author's picture and the mail link are his; the badge says what the program costs.
    std::vector<std::pair<int, std::string>> tips;
    for (const ControlDesc& d : table) {
        if (!d.toolTip.empty()) tips.emplace_back(d.id, d.toolTip);
    }
    EXPECT_EQ(tips, (std::vector<std::pair<int, std::string>>{{kAboutAuthor, "Én írtam ezt a programot (Tolmavik)"},
                                                            {kAboutBadge, "Freeware"},
                                                            {kAboutMailLink, "E-mail küldése Tolmaviknek"}}));
    // What the links show: the address the mail goes to, the home page's name.
    std::map<int, std::string> captions;
    for (const ControlDesc& d : table) captions[d.id] = d.caption;
    EXPECT_EQ(captions[kAboutMailLink], "E-mail: tolmavik@kurdop.hu");
    EXPECT_EQ(captions[kAboutHomeLink], "Honlap: www.kurdop.hu");
    EXPECT_EQ(captions[kAboutLicenceText], kLicenceText);
}

}  // namespace
}  // namespace kurdop
