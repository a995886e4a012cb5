// The import list: ticks and their count, the row's own days as the user chooses them, the
// columns' texts, what "Hozzáadás" gives or refuses; the dialog's layout.

#include "dialogs/ImportDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "unit/dialogs/DialogTableChecks.h"

using namespace kurdop::people;
using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

const MonthNames kMonths = {"január", "február", "március", "április", "május", "június",
                            "július", "augusztus", "szeptember", "október", "november", "december"};

ImportRow Row(Person p, bool known, bool duplicate, bool ticked) { return {std::move(p), known, duplicate, ticked}; }

// Kati (register, ticked), Hanna (outside, birthday, ticked), Zoé (outside, no day, unticked),
// Feri (register, kept already, unticked).
ImportList Sample() {
    return ImportList({Row({"Katalin", "Kovács Katalin", {{4, 30}, {11, 25}}}, true, false, true),
                       Row({"Hanna", "Nagy Hanna", {}, "", Birthday{5, 12, 2015}}, false, false, true),
                       Row({"Zoé", "Kis Zoé", {}}, false, false, false),
                       Row({"Ferenc", "Feri", {{10, 4}, {12, 3}}}, true, true, false)},
                      kMonths);
}

TEST(ImportList, ColumnTexts) {
    const ImportList list = Sample();
    struct Case {
        std::size_t row;
        ImportColumn column;
        const char* expected;
    } cases[] = {
        {0, ImportColumn::FormOfAddress, "Kovács Katalin"},
        {0, ImportColumn::Name, "Katalin"},
        {0, ImportColumn::NameDays, "április 30., november 25."},
        {0, ImportColumn::Birthday, ""},
        {0, ImportColumn::Note, ""},
        {1, ImportColumn::NameDays, "nincs ismert névnap – válasszon"},
        {1, ImportColumn::Birthday, "2015. május 12."},
        {3, ImportColumn::Note, "már szerepel"},
        {9, ImportColumn::Name, ""},  // no such row
    };
    for (const Case& c : cases) EXPECT_EQ(list.CellText(c.row, c.column), c.expected) << c.row;
    EXPECT_EQ(BirthdayText(kMonths, Birthday{2, 29, 0}), "február 29.");
    EXPECT_EQ(BirthdayText(kMonths, std::nullopt), "");
}

TEST(ImportList, TicksAndTheirCount) {
    ImportList list = Sample();
    EXPECT_EQ(list.Size(), 4u);
    EXPECT_EQ(list.TickedCount(), 2u);
    list.Toggle(3);  // a duplicate may be ticked on purpose
    EXPECT_EQ(list.TickedCount(), 3u);
    list.Toggle(0);
    list.Toggle(0);
    list.Toggle(0);
    EXPECT_FALSE(list.Row(0).ticked);
    EXPECT_EQ(list.TickedCount(), 2u);
    list.Toggle(4);  // past the end: nothing
    EXPECT_EQ(list.TickedCount(), 2u);
    EXPECT_EQ(ImportCountLine(4, 2, 0), "4 névjegy, ebből 2 kijelölve a hozzáadásra.");
    EXPECT_EQ(ImportCountLine(4, 2, 3), "4 névjegy, ebből 2 kijelölve a hozzáadásra. 3 névjegyet nem lehetett beolvasni.");
}

TEST(ImportList, OwnDaysOfANameOutsideTheRegister) {
    struct Case {
        const char* what;
        std::vector<MonthDay> chosen;
        std::vector<MonthDay> kept;
    } cases[] = {
        {"one day", {{3, 8}}, {{3, 8}}},
        {"out of order and twice", {{7, 1}, {3, 8}, {7, 1}}, {{3, 8}, {7, 1}}},
        {"29 February and no calendar day left out", {{2, 29}, {4, 31}, {13, 1}, {0, 5}, {6, 0}, {6, 2}}, {{6, 2}}},
        {"more than three", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{1, 1}, {2, 2}, {3, 3}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        ImportList list = Sample();
        list.SetOwnDays(1, c.chosen);
        EXPECT_EQ(list.Row(1).person.days, c.kept) << c.what;
    }
    // A register name keeps the register's days.
    ImportList list = Sample();
    EXPECT_FALSE(list.OwnDays(0));
    list.SetOwnDays(0, {{1, 1}});
    EXPECT_EQ(list.Row(0).person.days, (std::vector<MonthDay>{{4, 30}, {11, 25}}));
}

// A row offered unticked only for want of a day is ticked once it has one; one the user unticked,
// or a duplicate, is not.
TEST(ImportList, ADayGivenTicksARowThatHadNone) {
    ImportList list = Sample();
    list.SetOwnDays(2, {{6, 2}});
    EXPECT_TRUE(list.Row(2).ticked);
    EXPECT_EQ(list.TickedCount(), 3u);
    list.Toggle(2);
    list.SetOwnDays(2, {{6, 3}});
    EXPECT_FALSE(list.Row(2).ticked) << "unticked by the user, it stays so";

    ImportList twice({Row({"Zoé", "Kis Zoé", {}}, false, true, false)}, kMonths);
    twice.SetOwnDays(0, {{6, 2}});
    EXPECT_FALSE(twice.Row(0).ticked) << "a duplicate";
}

TEST(ImportList, HozzaadasGivesTheTickedPeopleOrTheFirstRowItCannotAdd) {
    ImportList list = Sample();
    ImportChoice choice = list.Chosen();
    EXPECT_FALSE(choice.badRow);
    ASSERT_EQ(choice.people.size(), 2u);
    EXPECT_EQ(choice.people[0].formOfAddress, "Kovács Katalin");
    EXPECT_EQ(choice.people[1].birthday, (Birthday{5, 12, 2015}));

    list.SetFormOfAddress(0, "Kati");
    EXPECT_EQ(list.Chosen().people[0].formOfAddress, "Kati");

    list.Toggle(2);  // Zoé, with no day
    choice = list.Chosen();
    EXPECT_EQ(choice.badRow, 2u);
    EXPECT_EQ(choice.problem, ImportProblem::NoDay);
    EXPECT_TRUE(choice.people.empty());

    list.SetOwnDays(2, {{6, 2}});
    list.SetFormOfAddress(1, "  ");
    choice = list.Chosen();
    EXPECT_EQ(choice.badRow, 1u);
    EXPECT_EQ(choice.problem, ImportProblem::NoFormOfAddress);

    list.SetFormOfAddress(1, "Hanna");
    choice = list.Chosen();
    EXPECT_FALSE(choice.badRow);
    ASSERT_EQ(choice.people.size(), 3u);
    EXPECT_EQ(choice.people[2].days, (std::vector<MonthDay>{{6, 2}}));

    EXPECT_NE(ImportProblemText(ImportProblem::NoDay, "Kis Zoé").find("„Kis Zoé”"), std::string::npos);
}

TEST(ImportDialogLayout, EveryControlInPlaceAndInItsFrame) {
    const std::vector<ControlDesc> table = ImportDialogControls();
    ExpectSoundLayout("Névjegyek importálása", table, kImportDialogWidth, kImportDialogHeight);
    std::map<int, std::vector<int>> byFrame;
    for (const ControlDesc& d : table) byFrame[d.container].push_back(d.id);
    EXPECT_EQ(byFrame[kImportRowFrame],
              (std::vector<int>{kImportFormOfAddressLabel, kImportFormOfAddress, kImportDay1Label, kImportDay1,
                                kImportDay2Label, kImportDay2, kImportDay3Label, kImportDay3, kImportHint}));
    // Each field named by the label just before it in the tab order, which has an access key.
    for (std::size_t i = 1; i < table.size(); ++i) {
        const ControlKind k = table[i].kind;
        if (k != ControlKind::TextBox && k != ControlKind::DropDownList && k != ControlKind::ListView) continue;
        EXPECT_EQ(table[i - 1].kind, ControlKind::Label) << table[i].name;
        EXPECT_NE(UpperCaseAccessKey(table[i - 1].caption), 0) << table[i].name;
    }
    int width = 0;
    for (const ImportColumnDesc& c : ImportColumns()) width += c.widthTwips;
    const std::size_t list = IndexOfId(table, kImportList);
    // The columns fit beside the list's vertical scroll bar.
    EXPECT_LE(width, table[list].rect.width - 330);
}

}  // namespace
}  // namespace kurdop
