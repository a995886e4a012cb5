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

// Which option button the dialog opens with: a stored choice as saved; otherwise "Az összes
// felhasználónak is" only where saving it would succeed, so that ticking the box and "Ok" never
// end in the box that says the machine-wide list refused.
TEST(OpeningControls, AllUsersOnlyWhereItCanBeSaved) {
    struct Case {
        const char* autoValue;
        bool forAllPossible;
        bool machineListWritable;
        AutoControls expected;
    } cases[] = {
        // Nothing stored (or a value no release wrote): unticked, the option by what can be saved.
        {"", true, true, {0, false}},
        {"", true, false, {0, true}},
        {"", false, true, {0, true}},
        {"", false, false, {0, true}},
        {"x", true, false, {0, true}},
        {"x", true, true, {0, false}},
        // Switched off: the same choice waits behind the disabled option buttons.
        {"0", true, true, {0, false}},
        {"0", true, false, {0, true}},
        {"0", false, true, {0, true}},
        // A saved choice shows as it was saved: "2" is an entry an administrator made, which
        // "Ok" keeps unchanged without a box even where this user may not write the list.
        {"1", true, true, {1, true}},
        {"1", true, false, {1, true}},
        {"2", true, true, {1, false}},
        {"2", true, false, {1, false}},
        {"2", false, false, {1, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpeningControls(c.autoValue, c.forAllPossible, c.machineListWritable), c.expected)
            << '"' << c.autoValue << "\" forAllPossible " << c.forAllPossible << " writable " << c.machineListWritable;
    }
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
