// Every dialog on the small screens people have (1,024 × 768 and a laptop's 1,366 × 768) at
// 100, 125 and 150 %: its window within the work area, and its table as laid out for it as sound
// as the one it describes (each control inside its window and its frame, none on another).

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "DialogTableChecks.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/GreetingDialog.h"
#include "dialogs/PeopleDialog.h"
#include "dialogs/SearchDialog.h"
#include "dialogs/SettingsDialog.h"

namespace kurdop {
namespace {

struct FitDialogCase {
    const char* name;
    std::vector<ControlDesc> table;
    int widthTwips, heightTwips;
    Give give;
    std::u16string_view keysTwice;
};

std::vector<FitDialogCase> EveryDialog() {
    return {
        {"Keresés", SearchDialogControls(), kSearchDialogWidth, kSearchDialogHeight, {}, u""},
        {"Beállítások", SettingsDialogControls(), kSettingsDialogWidth, kSettingsDialogHeight, {}, u"A"},
        {"Névjegy", AboutControls(), kAboutWidthTwips, kAboutHeightTwips, {}, u""},
        {"Ismerőseim", PeopleDialogControls(), kPeopleDialogWidth, kPeopleDialogHeight, kPeopleDialogGive, u""},
        {"Köszöntés", GreetingDialogControls(), kGreetingDialogWidth, kGreetingDialogHeight, {}, u""},
        {"Névjegyek importálása", ImportDialogControls(), kImportDialogWidth, kImportDialogHeight, kImportDialogGive,
         u""},
    };
}

// A window's frame as Windows draws a dialog's at the scale (a fixed border of 3 pixels and a
// caption of 23 at 100 %), and a task bar of 40 pixels at 100 % along the bottom.
FrameEdges DialogEdges(int dpi) {
    const int border = MulDiv(3, dpi, 96);
    return {border, border + MulDiv(23, dpi, 96), border, border};
}

TEST(DialogFit, EveryDialogWithinTheWorkAreaOfSmallScreensAtEveryScale) {
    for (const FitDialogCase& d : EveryDialog()) {
        for (const Point screen : {Point{1024, 768}, Point{1366, 768}}) {
            for (const int dpi : {96, 120, 144}) {
                const Rect work{0, 0, screen.x, screen.y - MulDiv(40, dpi, 96)};
                const FittedDialog fitted =
                    FitToWorkArea(d.table, d.widthTwips, d.heightTwips, d.give, dpi, DialogEdges(dpi), work);
                const std::string where =
                    std::string(d.name) + " on " + std::to_string(screen.x) + "x" + std::to_string(screen.y) + " at " +
                    std::to_string(dpi);
                EXPECT_TRUE(Inside(fitted.window, work))
                    << where << ": " << fitted.window.left << "," << fitted.window.top << " " << fitted.window.right
                    << "," << fitted.window.bottom;
                ExpectSoundLayout(where.c_str(), fitted.controls, fitted.widthTwips, fitted.heightTwips, d.keysTwice);
            }
        }
    }
}

// What a dialog can give at most still leaves it whole: every control of some size, the lists
// showing rows, nothing on another.
TEST(DialogFit, AllTheGiveLeavesEveryDialogSound) {
    for (const FitDialogCase& d : EveryDialog()) {
        const auto given = GiveWay(d.table, d.give, d.give.heightTwips, d.give.widthTwips);
        const int width = d.widthTwips - d.give.widthTwips, height = d.heightTwips - d.give.heightTwips;
        ExpectSoundLayout(d.name, given, width, height, d.keysTwice);
        for (std::size_t i = 0; i < given.size(); ++i) {
            const ControlDesc& c = given[i];
            // A list keeps room for three rows at least; anything else its height.
            const bool list = c.kind == ControlKind::ListBox || c.kind == ControlKind::ListView;
            if (list) {
                EXPECT_GE(c.rect.height, 800) << d.name << ": " << c.name;
            } else if (c.kind != ControlKind::Frame) {
                EXPECT_EQ(c.rect.height, d.table[i].rect.height) << d.name << ": " << c.name << " got shorter";
            }
            // What gets narrower keeps most of its width.
            EXPECT_GE(c.rect.width * 10, d.table[i].rect.width * 8) << d.name << ": " << c.name;
        }
    }
}

// The import list's columns fit the list as laid out, beside its scroll bar, however narrow the
// screen made it; the note gives the room and keeps a word's.
TEST(DialogFit, TheImportColumnsFitTheNarrowerList) {
    for (const int lost : {0, 100, 300, kImportDialogGive.widthTwips}) {
        int width = 0;
        const auto columns = ImportColumns(kImportListWidth - lost);
        for (const ImportColumnDesc& c : columns) width += c.widthTwips;
        EXPECT_LE(width, kImportListWidth - lost - 330) << lost;
        EXPECT_EQ(columns.back().widthTwips, ImportColumns(kImportListWidth).back().widthTwips - lost) << lost;
        EXPECT_EQ(columns.front().widthTwips, ImportColumns(kImportListWidth).front().widthTwips) << lost;
    }
    EXPECT_EQ(ImportColumns(0).back().widthTwips, 600);
}

}  // namespace
}  // namespace kurdop
