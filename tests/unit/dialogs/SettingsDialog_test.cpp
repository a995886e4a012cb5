// The settings dialog's controls from "Auto", its caption with the user's name, and its layout.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/SettingsDialog.h"
#include "unit/dialogs/DialogTableChecks.h"

using namespace kurdop::ui;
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

// The check box and the two option buttons stand in the frame; "Az összes felhasználónak is" is
// chosen until the saved choice says otherwise.
TEST(SettingsDialogLayout, EveryControlInPlaceAndAllUsersChosenAtFirst) {
    const std::vector<ControlDesc> table = SettingsDialogControls();
    // The check box and "Az összes felhasználónak is" have always shared A: Alt+A goes from one
    // to the other.
    ExpectSoundLayout("Beállítások", table, kSettingsDialogWidth, kSettingsDialogHeight, u"A");
    std::vector<int> inFrame, checked;
    for (const ControlDesc& d : table) {
        if (d.container == kSettingsStartFrame) inFrame.push_back(d.id);
        if (d.Has(kChecked)) checked.push_back(d.id);
    }
    EXPECT_EQ(inFrame, (std::vector<int>{kSettingsStartCheck, kSettingsJustMeOption, kSettingsAllUsersOption}));
    EXPECT_EQ(checked, std::vector<int>{kSettingsAllUsersOption});
}

}  // namespace
}  // namespace kurdop
