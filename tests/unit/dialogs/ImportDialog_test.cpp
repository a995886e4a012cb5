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
    EXPECT_EQ(ImportCountLine(4, 2, 0), "4 névjegy, ebből 2 bejelölve a hozzáadásra.");
    EXPECT_EQ(ImportCountLine(4, 2, 3), "4 névjegy, ebből 2 bejelölve a hozzáadásra. 3 névjegyet nem lehetett beolvasni.");
}

// The three day boxes of a name outside the register, as the user fills them: a day of no
// calendar (29 February has no names) leaves its box empty; the days kept are the boxes' days in
// calendar order, each once.
TEST(ImportList, OwnDaysOfANameOutsideTheRegister) {
    const std::optional<MonthDay> none;
    struct Case {
        const char* what;
        DayBoxes chosen;
        DayBoxes shown;  // what the boxes show while the row is being edited
        std::vector<MonthDay> kept;
    } cases[] = {
        {"one day", {MonthDay{3, 8}, none, none}, {MonthDay{3, 8}, none, none}, {{3, 8}}},
        {"out of order and twice", {MonthDay{7, 1}, MonthDay{3, 8}, MonthDay{7, 1}},
         {MonthDay{7, 1}, MonthDay{3, 8}, MonthDay{7, 1}}, {{3, 8}, {7, 1}}},
        {"29 February and no calendar day", {MonthDay{2, 29}, MonthDay{4, 31}, MonthDay{6, 2}}, {none, none, MonthDay{6, 2}},
         {{6, 2}}},
        {"none", {none, none, none}, {none, none, none}, {}},
    };
    for (const Case& c : cases) {
        ImportList list = Sample();
        for (std::size_t box = 0; box < c.chosen.size(); ++box) list.SetDayBox(1, box, c.chosen[box]);
        EXPECT_EQ(list.Boxes(1), c.shown) << c.what;
        EXPECT_EQ(list.Row(1).person.days, c.kept) << c.what;
    }
    // A register name keeps the register's days.
    ImportList list = Sample();
    EXPECT_FALSE(list.OwnDays(0));
    list.SetDayBox(0, 0, MonthDay{1, 1});
    EXPECT_EQ(list.Row(0).person.days, (std::vector<MonthDay>{{4, 30}, {11, 25}}));
    list.SetDayBox(1, 3, MonthDay{1, 1});  // no fourth box
    EXPECT_TRUE(list.Row(1).person.days.empty());
}

// Each key in a day box changes that box alone (a drop-down list sends a change at each arrow key
// or letter): the days are put in order when the row is left, not while the user chooses.
TEST(ImportList, AKeyChangesTheBoxWithTheFocusAlone) {
    const std::optional<MonthDay> none;
    ImportList list = Sample();
    list.SetDayBox(2, 0, MonthDay{3, 15});
    for (const MonthDay day : {MonthDay{1, 1}, MonthDay{1, 2}, MonthDay{3, 20}}) list.SetDayBox(2, 1, day);  // arrows
    EXPECT_EQ(list.Boxes(2), (DayBoxes{MonthDay{3, 15}, MonthDay{3, 20}, none}));
    list.SetDayBox(2, 2, MonthDay{1, 5});
    EXPECT_EQ(list.Boxes(2), (DayBoxes{MonthDay{3, 15}, MonthDay{3, 20}, MonthDay{1, 5}}));
    EXPECT_EQ(list.CellText(2, ImportColumn::NameDays), "január 5., március 15., március 20.");
    list.TidyDays(2);  // the row is left
    EXPECT_EQ(list.Boxes(2), (DayBoxes{MonthDay{1, 5}, MonthDay{3, 15}, MonthDay{3, 20}}));
    list.SetDayBox(2, 0, std::nullopt);
    list.SetDayBox(2, 2, MonthDay{3, 15});
    EXPECT_EQ(list.Boxes(2), (DayBoxes{none, MonthDay{3, 15}, MonthDay{3, 15}}));
    list.TidyDays(2);
    EXPECT_EQ(list.Boxes(2), (DayBoxes{MonthDay{3, 15}, none, none}));
    // Hozzáadás with a row still being edited: its days in order.
    list.SetDayBox(2, 1, MonthDay{2, 1});
    const ImportChoice choice = list.Chosen();
    ASSERT_EQ(choice.people.size(), 3u);
    EXPECT_EQ(choice.people[2].days, (std::vector<MonthDay>{{2, 1}, {3, 15}}));
    // Every person added gets the lead chosen for the import, the day before where none is.
    for (const Person& p : choice.people) EXPECT_EQ(p.lead, Lead::DayBefore);
    for (const Lead lead : {Lead::OnTheDay, Lead::Week, Lead::TwoWeeks}) {
        const ImportChoice early = list.Chosen(lead);
        ASSERT_EQ(early.people.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(early.people[i].lead, lead);
            Person same = early.people[i];
            same.lead = choice.people[i].lead;
            EXPECT_EQ(same, choice.people[i]) << "nothing else changes";
        }
    }
}

// "Laszlo" on the card: the register's László is offered with its days, the change shown in the
// row; the user may keep the card's spelling as a name of their own, with days of their choosing
// (the register's to begin with), and go back.
TEST(ImportList, TheCardsSpellingOfARegisterNameCanBeKept) {
    const std::vector<MonthDay> laszlo = {{6, 27}, {8, 8}};
    ImportRow row = Row({"László", "Kiss Laszlo", laszlo}, true, false, true);
    row.cardSpelling = "Laszlo";
    ImportList list({row, Row({"Katalin", "Kati", {{4, 30}, {11, 25}}}, true, false, true)}, kMonths);
    EXPECT_TRUE(list.OffersRegisterSpelling(0));
    EXPECT_FALSE(list.OffersRegisterSpelling(1));
    EXPECT_FALSE(list.KeepsCardSpelling(0));
    EXPECT_FALSE(list.OwnDays(0));
    EXPECT_EQ(list.CellText(0, ImportColumn::Name), "László");
    EXPECT_EQ(list.CellText(0, ImportColumn::Note), "„Laszlo” helyett");

    list.KeepCardSpelling(0, true);
    EXPECT_TRUE(list.KeepsCardSpelling(0));
    EXPECT_TRUE(list.OwnDays(0));
    EXPECT_EQ(list.Row(0).person.name, "Laszlo");
    EXPECT_EQ(list.Row(0).person.days, laszlo);
    EXPECT_EQ(list.CellText(0, ImportColumn::Note), "");
    list.SetDayBox(0, 0, std::nullopt);
    list.SetDayBox(0, 2, MonthDay{3, 15});
    EXPECT_EQ(list.Row(0).person.days, (std::vector<MonthDay>{{3, 15}, {8, 8}}));

    list.KeepCardSpelling(0, false);
    EXPECT_EQ(list.Row(0).person, (Person{"László", "Kiss Laszlo", laszlo}));
    EXPECT_FALSE(list.OwnDays(0));
    list.KeepCardSpelling(0, true);
    EXPECT_EQ(list.Row(0).person.days, (std::vector<MonthDay>{{3, 15}, {8, 8}})) << "the days chosen before";
    list.KeepCardSpelling(1, true);  // no card spelling: nothing
    EXPECT_EQ(list.Row(1).person.name, "Katalin");
    const ImportChoice choice = list.Chosen();
    ASSERT_EQ(choice.people.size(), 2u);
    EXPECT_EQ(choice.people[0], (Person{"Laszlo", "Kiss Laszlo", {{3, 15}, {8, 8}}}));
}

// A row offered unticked only for want of a day is ticked once it has one; one the user unticked,
// or a duplicate, is not.
TEST(ImportList, ADayGivenTicksARowThatHadNone) {
    ImportList list = Sample();
    list.SetDayBox(2, 0, MonthDay{6, 2});
    EXPECT_TRUE(list.Row(2).ticked);
    EXPECT_EQ(list.TickedCount(), 3u);
    list.Toggle(2);
    list.SetDayBox(2, 0, MonthDay{6, 3});
    EXPECT_FALSE(list.Row(2).ticked) << "unticked by the user, it stays so";

    ImportList twice({Row({"Zoé", "Kis Zoé", {}}, false, true, false)}, kMonths);
    twice.SetDayBox(0, 1, MonthDay{6, 2});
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

    list.SetDayBox(2, 0, MonthDay{6, 2});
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

// A replacement character (a byte the file's character set could not give) or a control character
// in a ticked row's name or form of address: Hozzáadás names the row and adds nobody. A form of
// address can be mended in its field.
TEST(ImportList, UnreadableTextIsNeverAdded) {
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        Person person;
        std::optional<ImportProblem> problem;
    } cases[] = {
        {"readable", {"Ödön", "Kőszegi Ödön", {{11, 16}}}, std::nullopt},
        {"a replacement character in the form of address", {"Ödön", "K" + bad + "szegi Ödön", {{11, 16}}},
         ImportProblem::UnreadableFormOfAddress},
        {"a control character typed into it", {"Ödön", "Kőszegi\x7F", {{11, 16}}}, ImportProblem::UnreadableFormOfAddress},
        {"a tab pasted into it", {"Ödön", "Kőszegi\tÖdön", {{11, 16}}}, ImportProblem::UnreadableFormOfAddress},
        {"in the name", {bad + "d" + bad + "n", "Ödön bácsi", {}, "", Birthday{1, 1, 1990}}, ImportProblem::UnreadableName},
    };
    for (const Case& c : cases) {
        ImportList list({Row(c.person, true, false, true)}, kMonths);
        const ImportChoice choice = list.Chosen();
        EXPECT_EQ(choice.badRow.has_value(), c.problem.has_value()) << c.what;
        if (c.problem) {
            EXPECT_EQ(choice.problem, *c.problem) << c.what;
            EXPECT_TRUE(choice.people.empty()) << c.what;
        }
    }
    ImportList mended({Row({"Ödön", "K" + bad + "szegi Ödön", {{11, 16}}}, true, false, true)}, kMonths);
    mended.SetFormOfAddress(0, "Kőszegi Ödön");
    EXPECT_EQ(mended.Chosen().people.size(), 1u);
    EXPECT_EQ(ImportProblemText(ImportProblem::UnreadableFormOfAddress, "K" + bad + "szegi"),
              "A bejelölt „K" + bad + "szegi” névjegy megszólításában olvashatatlan vagy vezérlőkarakter áll. "
              "Javítsa ki a megszólítást, vagy vegye ki a jelölést.");
    EXPECT_EQ(ImportProblemText(ImportProblem::UnreadableName, "Ödön bácsi"),
              "A bejelölt „Ödön bácsi” névjegy nevében olvashatatlan vagy vezérlőkarakter áll, így nem lehet "
              "hozzáadni. Vegye ki a jelölést.");
    EXPECT_EQ(ImportProblemText(ImportProblem::NoDay, "Kis Zoé"),
              "A bejelölt „Kis Zoé” névjegynek nincs se névnapja, se születésnapja, így nem lehet hozzáadni. "
              "Válasszon neki névnapot, vagy vegye ki a jelölést.");
    EXPECT_EQ(kNoneTickedText,
              "Egyetlen névjegy sincs bejelölve. Jelölje be, akiket hozzá szeretne adni, vagy válassza a Mégse gombot.");
}

// A contact kept only under a kinship word ("Nagyi", with her birthday) gives no given name: the
// program never ticks its row, not when a day is chosen for it either, and its days are not the
// user's to choose; ticked by the user, Hozzáadás names the row and adds nobody.
TEST(ImportList, ARowWithoutAGivenNameIsNeverTickedByTheProgram) {
    ImportList list(ImportRows({{"Nagyi", "", "", Birthday{5, 1, 1950}}, {"Papa", "", "", std::nullopt}}, {},
                               kurdop::DateTime{2025, 1, 3}),
                    kMonths);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        EXPECT_EQ(list.Row(i).person.name, "") << i;
        EXPECT_FALSE(list.Row(i).ticked) << i;
        EXPECT_FALSE(list.OwnDays(i)) << i;
        EXPECT_EQ(list.CellText(i, ImportColumn::NameDays), "") << i << ": no days to choose";
        EXPECT_EQ(list.CellText(i, ImportColumn::Note), "nincs név") << i;
        list.SetDayBox(i, 0, MonthDay{3, 15});
        EXPECT_FALSE(list.Row(i).ticked) << i;
        EXPECT_TRUE(list.Row(i).person.days.empty()) << i;
    }
    list.Toggle(0);
    const ImportChoice choice = list.Chosen();
    EXPECT_EQ(choice.badRow, 0u);
    EXPECT_EQ(choice.problem, ImportProblem::NoName);
    EXPECT_TRUE(choice.people.empty());
    EXPECT_EQ(ImportProblemText(ImportProblem::NoName, "Nagyi"),
              "A bejelölt „Nagyi” névjegyből nem derül ki az ismerős neve, így innen nem lehet hozzáadni. Vegye ki "
              "a jelölést; az ismerőst az Ismerőseim ablakban veheti fel a nevével együtt.");
}

// "Mind" ticks what "Hozzáadás" would add: never a person kept already, a row without a name, a
// day or a readable text; what the user ticked by hand stays. "Egyik sem" unticks every row.
TEST(ImportList, MindTicksEveryRowThatCanBeAddedEgyikSemNone) {
    struct Case {
        ImportRow row;
        bool byMind;
    };
    const Case cases[] = {
        {Row({"Katalin", "Kati", {{4, 30}, {11, 25}}}, true, false, false), true},
        {Row({"Hanna", "Nagy Hanna", {}, "", Birthday{5, 12, 2015}}, false, false, false), true},
        {Row({"Zoé", "Kis Zoé", {}}, false, false, false), false},                 // no day yet
        {Row({"Ferenc", "Feri", {{10, 4}, {12, 3}}}, true, true, false), false},   // kept already
        {Row({"", "Mama", {}, "", Birthday{3, 1, 1950}}, false, false, false), false},  // no name
        {Row({"J\xEF\xBF\xBDzsef", "J\xEF\xBF\xBDzsi", {}, "", Birthday{1, 2, 0}}, false, false, false), false},
        {Row({"Anna", "Anna\x07", {{7, 26}}}, true, false, false), false},        // a control character
        {Row({"Béla", " ", {{2, 10}}}, true, false, false), false},                // no form of address
    };
    std::vector<ImportRow> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    ImportList list(rows, kMonths);
    list.TickAll();
    std::size_t expected = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(list.Row(i).ticked, cases[i].byMind) << list.Row(i).person.formOfAddress;
        EXPECT_EQ(list.CanBeAdded(i), cases[i].byMind) << list.Row(i).person.formOfAddress;
        if (cases[i].byMind) ++expected;
    }
    EXPECT_EQ(list.TickedCount(), expected);
    EXPECT_EQ(list.Chosen().people.size(), expected) << "Hozzáadás adds all that Mind ticked";
    EXPECT_FALSE(list.Chosen().badRow);

    list.Toggle(3);  // the user wants the kept one again
    list.TickAll();
    EXPECT_TRUE(list.Row(3).ticked) << "a tick given by hand stays";
    EXPECT_EQ(list.TickedCount(), expected + 1);

    list.UntickAll();
    EXPECT_EQ(list.TickedCount(), 0u);
    for (std::size_t i = 0; i < list.Size(); ++i) EXPECT_FALSE(list.Row(i).ticked) << i;
    EXPECT_TRUE(list.Chosen().people.empty());

    // A day chosen makes a row one that can be added, and Mind ticks it then.
    list.SetDayBox(2, 0, MonthDay{3, 15});
    list.UntickAll();
    list.TickAll();
    EXPECT_TRUE(list.Row(2).ticked);
    EXPECT_EQ(list.TickedCount(), expected + 1);
    EXPECT_FALSE(list.Chosen().badRow);
}

// The rows by their forms of address in Hungarian order; alike ones as the file had them.
TEST(ImportList, RowsSortedAsTheUserReadsNames) {
    const char* const file[][2] = {
        {"Zsófia", "Zsófi"},  {"Csaba", "Csaba"}, {"Anna", "Anna"},  {"Ábel", "Ábel"},  {"Ödön", "Öcsi"},
        {"Ottó", "Ottó"},     {"Anna", "anna"},   {"Zoltán", "Zoli"}, {"Klára", "Kati néni"}, {"Katalin", "Katica"},
    };
    std::vector<ImportRow> rows;
    for (const auto& f : file) rows.push_back(Row({f[0], f[1], {{1, 1}}}, true, false, true));
    rows[2].person.birthday = Birthday{5, 1, 0};  // the first of the two Annas, told apart
    SortForReading(rows);
    std::vector<std::string> shown;
    for (const ImportRow& r : rows) shown.push_back(r.person.formOfAddress);
    EXPECT_EQ(shown, (std::vector<std::string>{"Ábel", "anna", "Anna", "Csaba", "Kati néni", "Katica", "Ottó", "Öcsi",
                                               "Zoli", "Zsófi"}));
    std::vector<ImportRow> alike = {Row({"Anna", "Anna", {}, "", Birthday{5, 1, 0}}, true, false, true),
                                    Row({"Anna", "Anna", {}, "", Birthday{6, 1, 0}}, true, false, true)};
    SortForReading(alike);
    EXPECT_EQ(alike[0].person.birthday->month, 5) << "alike rows keep the file's order";
    std::vector<ImportRow> none;
    SortForReading(none);
    EXPECT_TRUE(none.empty());
}

TEST(ImportDialogLayout, EveryControlInPlaceAndInItsFrame) {
    const std::vector<ControlDesc> table = ImportDialogControls();
    ExpectSoundLayout("Névjegyek importálása", table, kImportDialogWidth, kImportDialogHeight);
    std::map<int, std::vector<int>> byFrame;
    for (const ControlDesc& d : table) byFrame[d.container].push_back(d.id);
    EXPECT_EQ(byFrame[kImportRowFrame],
              (std::vector<int>{kImportFormOfAddressLabel, kImportFormOfAddress, kImportNameLabel, kImportNameText,
                                kImportRegisterSpelling, kImportCardSpelling, kImportDay1Label, kImportDay1,
                                kImportDay2Label, kImportDay2, kImportDay3Label, kImportDay3, kImportHint}));
    // The lead of the people added, before the buttons that add them in the tab order.
    EXPECT_EQ(IndexOfId(table, kImportLead) + 1, IndexOfId(table, kImportAdd));
    EXPECT_EQ(table[IndexOfId(table, kImportLead)].kind, ControlKind::DropDownList);
    // The two spellings are one group of the keyboard, after the form of address, before the days.
    EXPECT_TRUE(StartsGroup(table, IndexOfId(table, kImportRegisterSpelling)));
    EXPECT_FALSE(StartsGroup(table, IndexOfId(table, kImportCardSpelling)));
    // Their captions' access keys are no other control's.
    EXPECT_EQ(UpperCaseAccessKey(RegisterSpellingCaption("László")), 'V');
    EXPECT_EQ(UpperCaseAccessKey(CardSpellingCaption("Laszlo")), 'S');
    EXPECT_EQ(CardSpellingCaption("A&B"), "„A&&B”, &saját névként, választott napokkal");
    // Each field named by the label just before it in the tab order, which has an access key.
    for (std::size_t i = 1; i < table.size(); ++i) {
        const ControlKind k = table[i].kind;
        if (k != ControlKind::TextBox && k != ControlKind::DropDownList && k != ControlKind::ListView) continue;
        EXPECT_EQ(table[i - 1].kind, ControlKind::Label) << table[i].name;
        EXPECT_NE(UpperCaseAccessKey(table[i - 1].caption), 0) << table[i].name;
    }
    int width = 0;
    for (const ImportColumnDesc& c : ImportColumns(kImportListWidth)) width += c.widthTwips;
    const std::size_t list = IndexOfId(table, kImportList);
    // The columns fit beside the list's vertical scroll bar.
    EXPECT_LE(width, table[list].rect.width - 330);
}

}  // namespace
}  // namespace kurdop
