// "Ismerőseim": when the person's fields hold something that closing would drop, the questions a
// save or a removal asks, the list's line of a person, the birthday as typed, what an import adds
// and the box after it, and the layout.

#include "dialogs/PeopleDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "unit/dialogs/DialogTableChecks.h"

using namespace kurdop::people;
using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

TEST(PeopleDialog, WhatClosingWouldDrop) {
    const Person kati{"Katalin", "Kati néni", {{4, 30}, {11, 25}}};
    Person katiMailed = kati;
    katiMailed.email = "kati@pelda.hu";
    struct Case {
        const char* what;
        Person fields;
        const Person* chosen;
        Unsaved expected;
    } cases[] = {
        {"nothing typed", {"", "", {}}, nullptr, Unsaved::None},
        {"blanks only", {" ", " \t", {}}, nullptr, Unsaved::None},
        {"a name begun", {"Kat", "", {}}, nullptr, Unsaved::New},
        {"a name outside the register", {"Qwerty", "", {}}, nullptr, Unsaved::New},
        {"a form of address only", {"", "Kati néni", {}}, nullptr, Unsaved::New},
        {"a whole person", {"Katalin", "Kati néni", {{11, 25}}}, nullptr, Unsaved::New},
        {"the chosen one as stored", kati, &kati, Unsaved::None},
        {"the chosen one, days listed the other way", {"Katalin", "Kati néni", {{11, 25}, {4, 30}}}, &kati,
         Unsaved::None},
        {"the chosen one's form of address changed", {"Katalin", "Kati", {{4, 30}, {11, 25}}}, &kati,
         Unsaved::Changed},
        {"a blank added to the form of address", {"Katalin", "Kati néni ", {{4, 30}, {11, 25}}}, &kati,
         Unsaved::Changed},
        {"the chosen one's name changed", {"Kata", "Kati néni", {{4, 30}, {11, 25}}}, &kati, Unsaved::Changed},
        // The name as it would be kept: blanks around it and letter case change nothing.
        {"a blank after the chosen one's name", {"Katalin ", "Kati néni", {{4, 30}, {11, 25}}}, &kati, Unsaved::None},
        {"the chosen one's name in lower case", {" katalin", "Kati néni", {{4, 30}, {11, 25}}}, &kati, Unsaved::None},
        {"a day of the chosen one unticked", {"Katalin", "Kati néni", {{11, 25}}}, &kati, Unsaved::Changed},
        {"the chosen one's fields emptied", {"", "", {}}, &kati, Unsaved::None},
        {"the chosen one's name emptied", {"", "Kati néni", {}}, &kati, Unsaved::Changed},
        // A birthday or an own day typed is something to keep, even before any name.
        {"a birthday alone", {"", "", {}, "", Birthday{5, 3}}, nullptr, Unsaved::New},
        {"a birthday half chosen", {"", "", {}, "", Birthday{5, 0}}, nullptr, Unsaved::New},
        {"an own day alone", {"", "", {{6, 12}}}, nullptr, Unsaved::New},
        {"a birthday given to the chosen one", {"Katalin", "Kati néni", {{4, 30}, {11, 25}}, "", Birthday{5, 3}},
         &kati, Unsaved::Changed},
        {"a birthday typed with the chosen one's fields emptied", {"", "", {}, "", Birthday{5, 3}}, &kati,
         Unsaved::Changed},
        // An e-mail address typed is something to keep too.
        {"an address alone", {"", "", {}, "", {}, kDefaultLead, "kati@pelda.hu"}, nullptr, Unsaved::New},
        {"an address given to the chosen one", {"Katalin", "Kati néni", {{4, 30}, {11, 25}}, "", {}, kDefaultLead,
         "kati@pelda.hu"}, &kati, Unsaved::Changed},
        {"the chosen one's address removed", kati, &katiMailed, Unsaved::Changed},
        {"the chosen one's address as kept", katiMailed, &katiMailed, Unsaved::None},
    };
    for (const Case& c : cases) EXPECT_EQ(UnsavedPerson(c.fields, c.chosen), c.expected) << c.what;
}

// The chosen person with a birthday and days of their own: a change of either is a change.
TEST(PeopleDialog, WhatClosingWouldDropOfABirthdayAndOwnDays) {
    const Person hanna{"Hanna", "Hanna", {{6, 12}, {7, 26}}, "id", Birthday{3, 8, 2019}};
    struct Case {
        const char* what;
        Person fields;
        Unsaved expected;
    } cases[] = {
        {"as stored, the identity aside", {"Hanna", "Hanna", {{7, 26}, {6, 12}}, "", Birthday{3, 8, 2019}},
         Unsaved::None},
        {"the year left out", {"Hanna", "Hanna", {{6, 12}, {7, 26}}, "", Birthday{3, 8}}, Unsaved::Changed},
        {"the birthday's day changed", {"Hanna", "Hanna", {{6, 12}, {7, 26}}, "", Birthday{3, 9, 2019}},
         Unsaved::Changed},
        {"the birthday removed", {"Hanna", "Hanna", {{6, 12}, {7, 26}}}, Unsaved::Changed},
        {"an own day removed", {"Hanna", "Hanna", {{6, 12}}, "", Birthday{3, 8, 2019}}, Unsaved::Changed},
        {"an own day added", {"Hanna", "Hanna", {{6, 12}, {7, 26}, {9, 1}}, "", Birthday{3, 8, 2019}},
         Unsaved::Changed},
        {"another lead", {"Hanna", "Hanna", {{6, 12}, {7, 26}}, "", Birthday{3, 8, 2019}, Lead::Week}, Unsaved::Changed},
    };
    for (const Case& c : cases) EXPECT_EQ(UnsavedPerson(c.fields, &hanna), c.expected) << c.what;
}


TEST(PeopleDialog, TheListsLineNamesTheNextDayAndWhichItIsAndTheLead) {
    const Person kati{"Katalin", "Kati néni", {{4, 30}}};
    const Person early{"Katalin", "Kati néni", {{4, 30}}, "", {}, Lead::Week};
    const Person earlier{"Katalin", "Kati néni", {{4, 30}}, "", {}, Lead::TwoWeeks};
    const Person onTheDay{"Katalin", "Kati néni", {{4, 30}}, "", {}, Lead::OnTheDay};
    const Person nobody{"Hanna", "Hanna", {}};
    const Person hannie{"Hanna", "hanna", {{5, 15}}};
    struct Case {
        const Person* person;
        std::optional<NextDay> next;
        const char* expected;
    } cases[] = {
        {&kati, NextDay{{2025, 4, 30}, DayKind::NameDay}, "Kati néni (Katalin) – április 30. · 1 nappal előtte"},
        {&kati, NextDay{{2025, 5, 3}, DayKind::Birthday}, "Kati néni (Katalin) – május 3., születésnap · 1 nappal előtte"},
        {&kati, NextDay{{2026, 12, 31}, DayKind::Both},
         "Kati néni (Katalin) – december 31., névnap és születésnap · 1 nappal előtte"},
        {&nobody, std::nullopt, "Hanna"},
        {&hannie, NextDay{{2025, 5, 15}, DayKind::NameDay}, "hanna – május 15. · 1 nappal előtte"},
        {&early, NextDay{{2025, 4, 30}, DayKind::NameDay}, "Kati néni (Katalin) – április 30. · 1 héttel előtte"},
        {&earlier, NextDay{{2025, 4, 30}, DayKind::NameDay}, "Kati néni (Katalin) – április 30. · 2 héttel előtte"},
        {&onTheDay, NextDay{{2025, 4, 30}, DayKind::NameDay}, "Kati néni (Katalin) – április 30. · csak a napján"},
    };
    const std::array<std::string, 12> months = {"január", "február", "március", "április", "május", "június",
                                                "július", "augusztus", "szeptember", "október", "november", "december"};
    for (const Case& c : cases) EXPECT_EQ(PersonLine(*c.person, c.next, months), c.expected);
}

TEST(PeopleDialog, TheBirthdayAsTyped) {
    struct Case {
        int month;
        int day;
        std::u16string year;
        std::optional<Birthday> expected;
    } cases[] = {
        {0, 0, u"", std::nullopt},
        {0, 0, u"  ", std::nullopt},
        {5, 3, u"", Birthday{5, 3, 0}},
        {5, 3, u"1985", Birthday{5, 3, 1985}},
        {5, 3, u" 1985 ", Birthday{5, 3, 1985}},
        {2, 29, u"2000", Birthday{2, 29, 2000}},
        // Half a birthday, or a year that is none: kept as typed, for GoodBirthday to refuse.
        {5, 0, u"", Birthday{5, 0, 0}},
        {0, 3, u"", Birthday{0, 3, 0}},
        {0, 0, u"1985", Birthday{0, 0, 1985}},
        {5, 3, u"0", Birthday{5, 3, -1}},
        {5, 3, u"0000", Birthday{5, 3, -1}},
        {5, 3, u"19a5", Birthday{5, 3, -1}},
        {5, 3, u"19 85", Birthday{5, 3, -1}},
        {5, 3, u"12345", Birthday{5, 3, -1}},
        {5, 3, u"-985", Birthday{5, 3, -1}},
        {5, 3, u"\xFF11\xFF19\xFF18\xFF15", Birthday{5, 3, -1}},  // full-width digits
        {5, 3, u"85", Birthday{5, 3, 85}},  // typed so; GoodBirthday refuses the year 85
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypedBirthday(c.month, c.day, c.year), c.expected) << c.month << " " << c.day << " " << ToUtf8(c.year);
    }
    // What the dialog then refuses with the birthday's message.
    const DateTime today{2026, 12, 13};
    EXPECT_FALSE(GoodBirthday(*TypedBirthday(5, 0, u""), today));
    EXPECT_FALSE(GoodBirthday(*TypedBirthday(5, 3, u"19a5"), today));
    EXPECT_FALSE(GoodBirthday(*TypedBirthday(2, 29, u"2001"), today));
    EXPECT_TRUE(GoodBirthday(*TypedBirthday(2, 29, u""), today));
}

TEST(PeopleDialog, TheBoxAfterAnImportSaysHowManyAndWhy) {
    struct Case {
        ImportCount count;
        const char* expected;
    } cases[] = {
        {{3, 0, 0, 0}, "3 ismerős felkerült a listára."},
        {{0, 2, 0, 0}, "Egy ismerős sem került fel a listára.\r\nNem került fel 2 ismerős: 2 már szerepel rajta."},
        {{5, 1, 2, 0},
         "5 ismerős felkerült a listára.\r\nNem került fel 3 ismerős: 1 már szerepel rajta és 2 nem fért el, mert a "
         "lista megtelt (legfeljebb 200 ismerős lehet rajta)."},
        {{1, 1, 1, 1},
         "1 ismerős felkerült a listára.\r\nNem került fel 3 ismerős: 1 már szerepel rajta, 1 nem fért el, mert a "
         "lista megtelt (legfeljebb 200 ismerős lehet rajta) és 1 adatai hiányosak vagy hibásak."},
    };
    for (const Case& c : cases) EXPECT_EQ(ImportResultText(c.count), c.expected);
}

TEST(PeopleDialog, ImportedPeopleAreCountedByWhatBecameOfThem) {
    People people;
    for (int i = 0; i < 198; ++i) ASSERT_FALSE(people.Add({"Anna", "Anna " + std::to_string(i), DaysOfName("Anna")}));
    const std::vector<Person> chosen = {
        {"Anna", "Anna 7", DaysOfName("Anna")},                  // already listed
        {"Ferenc", "Feri", DaysOfName("Ferenc")},                // added: the 199th
        {"Hanna", "Hanna", {}},                                  // no day at all: refused
        {"Hanna", "Panni", {}, "", Birthday{3, 14, 2015}},        // added: the 200th
        {"Katalin", "Kati néni", DaysOfName("Katalin")},         // the list is full
    };
    const ImportCount count = AddImported(people, chosen);
    EXPECT_EQ(count.added, 2u);
    EXPECT_EQ(count.already, 1u);
    EXPECT_EQ(count.refused, 1u);
    EXPECT_EQ(count.full, 1u);
    EXPECT_EQ(people.All().size(), kPeopleMax);
}

// A contact is a kept person when its full name is the person's form of address (its words in any
// order, letter case and accents aside) and their birthdays do not differ, whatever days and given
// name the person keeps: the import list marks it "már
// szerepel", and ticked all the same it is not added a second time.
TEST(PeopleDialog, AnImportedContactKeptAlreadyIsNotAddedAgain) {
    const Person kept{"Katalin", "Kovács Katalin", {{11, 25}}, "k1", Birthday{3, 8}};
    struct Case {
        const char* what;
        Person contact;
        bool added;
    } cases[] = {
        {"the same full name with all the register's days", {"Katalin", "Kovács Katalin", {{4, 30}, {11, 25}}}, false},
        {"the same birthday, its year known on one side only", {"Katalin", "Kovács Katalin", {{4, 30}, {11, 25}}, "", Birthday{3, 8, 1950}},
         false},
        {"the full name's words in the other order, without accents", {"Katalin", "Katalin Kovacs", {{4, 30}, {11, 25}}}, false},
        {"the full name in other letters' case", {"Katalin", "kovács katalin", {{4, 30}, {11, 25}}}, false},
        {"another given name read from the same full name", {"Kitti", "Kovács Katalin", {{4, 30}}}, false},
        {"another birthday: another person", {"Katalin", "Kovács Katalin", {{4, 30}, {11, 25}}, "", Birthday{9, 1}},
         true},
        {"another full name", {"Katalin", "Kovács Kata", {{4, 30}, {11, 25}}}, true},
    };
    for (const Case& c : cases) {
        People people(std::vector<StoredPerson>{{"Ismeros001", "", kept}});
        const ImportCount count = AddImported(people, {c.contact});
        EXPECT_EQ(count.added, c.added ? 1u : 0u) << c.what;
        EXPECT_EQ(count.already, c.added ? 0u : 1u) << c.what;
        EXPECT_EQ(people.All()[0], kept) << c.what;
    }
}

// Our own texts call the name list "névnaptár", as the import's do.
TEST(PeopleDialog, TheAccentQuestionNamesBothSpellings) {
    EXPECT_EQ(AccentQuestion("Agnes", "Ágnes"),
              "A névnaptárban így szerepel: „Ágnes”. Erre a névre gondolt?\r\n\r\n"
              "Igen: „Ágnes”, a névnaptár napjaival.\r\n"
              "Nem: „Agnes”, saját névként, a napokkal, amelyeket Ön választ.\r\n"
              "Mégse: vissza a beírt adatokhoz.");
    EXPECT_EQ(kOwnNameHint,
              "Ez a név nincs a névnaptárban. Névnapját Ön tudja a legjobban: nézze meg a naptárban, vagy kérdezze meg "
              "tőle.");
}

// The questions name the person by the form of address, and by the name where it says more.
TEST(PeopleDialog, TheQuestionsNameThePerson) {
    const Person kati{"Katalin", "Kati néni", {{4, 30}}};
    const Person feri{"Ferenc", "Feri", {{12, 3}}};
    EXPECT_EQ(Who(kati), "Kati néni (Katalin)");
    EXPECT_EQ(Who(Person{"Hanna", "hanna ", {}}), "hanna ");
    EXPECT_EQ(Who(Person{"Ferenc", " ", {}}), "Ferenc");
    EXPECT_EQ(ChangeOrAddQuestion(kati, feri),
              "A beírt név nem a kiválasztott ismerősé.\r\nKiválasztott: Kati néni (Katalin)\r\nBeírt: Feri (Ferenc)"
              "\r\n\r\nÚj ismerősként veszi fel?\r\n\r\n"
              "Igen: új ismerős lesz, a kiválasztott marad, ahogy volt.\r\n"
              "Nem: a kiválasztott ismerős adatai módosulnak.\r\n"
              "Mégse: vissza a beírt adatokhoz.");
    EXPECT_EQ(RemoveQuestion(kati), "Törli a listáról ezt az ismerősét?\r\n\r\nKati néni (Katalin)");
    EXPECT_EQ(NewPersonQuestion(Unsaved::None), "");
    EXPECT_EQ(NewPersonQuestion(Unsaved::New),
              "A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt új ismerőst vesz fel?");
    EXPECT_EQ(NewPersonQuestion(Unsaved::Changed),
              "A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt új ismerőst vesz fel?");
    EXPECT_EQ(ChooseOtherQuestion(Unsaved::None), "");
    EXPECT_EQ(ChooseOtherQuestion(Unsaved::New),
              "A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt másik ismerőst választ?");
    EXPECT_EQ(ChooseOtherQuestion(Unsaved::Changed),
              "A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt másik ismerőst választ?");
}

// The person's fields in the person's frame, the list of people in its own; the three buttons
// over the person's frame stand in the window.
TEST(PeopleDialogLayout, EveryControlInPlaceAndInItsFrame) {
    const std::vector<ControlDesc> table = PeopleDialogControls();
    ExpectSoundLayout("Ismerőseim", table, kPeopleDialogWidth, kPeopleDialogHeight);
    std::map<int, std::vector<int>> byFrame;
    for (const ControlDesc& d : table) byFrame[d.container].push_back(d.id);
    EXPECT_EQ(byFrame[kPeoplePersonFrame],
              (std::vector<int>{kPeopleNameLabel, kPeopleName, kPeopleFormOfAddressLabel, kPeopleFormOfAddress,
                                kPeopleDaysLabel, kPeopleDays, kPeopleOwnDaysFrame, kPeopleBirthdayLabel,
                                kPeopleBirthMonth, kPeopleBirthDayLabel, kPeopleBirthDay, kPeopleBirthYearLabel,
                                kPeopleBirthYear, kPeopleLeadLabel, kPeopleLead, kPeopleEmailLabel, kPeopleEmail}));
    std::vector<int> own{kPeopleOwnHint};
    for (int id = kPeopleOwnLabel1; id <= kPeopleOwnDay3; ++id) own.push_back(id);
    EXPECT_EQ(byFrame[kPeopleOwnDaysFrame], own);
    EXPECT_EQ(byFrame[kPeopleListFrame], std::vector<int>{kPeopleList});
    EXPECT_EQ(byFrame[kNoFrame],
              (std::vector<int>{kPeoplePersonFrame, kPeopleNew, kPeopleAdd, kPeopleChange, kPeopleRemove,
                                kPeopleListFrame, kPeopleCalendar, kPeopleImport, kPeopleGreet, kPeopleOk}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(table[IndexOfId(table, OwnMonthId(row))].kind, ControlKind::DropDownList);
        EXPECT_EQ(table[IndexOfId(table, OwnDayId(row))].kind, ControlKind::DropDownList);
    }
}

// Each field the user types in or chooses from comes right after its label in the table (the tab
// order), so that a screen reader names it; the own days' frame shows in place of the register's
// days, and the birthday stays clear of both.
TEST(PeopleDialogLayout, EachFieldAfterItsLabel) {
    const std::vector<ControlDesc> table = PeopleDialogControls();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlKind k = table[i].kind;
        if (k != ControlKind::DropDownList && k != ControlKind::TextBox) continue;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(table[i - 1].kind, ControlKind::Label) << table[i].name << " has no label before it";
        EXPECT_FALSE(table[i - 1].caption.empty()) << table[i].name;
    }
    for (const int dpi : {96, 144}) {
        const Rect days = PixelRect(table, IndexOfId(table, kPeopleDays), dpi);
        const Rect own = PixelRect(table, IndexOfId(table, kPeopleOwnDaysFrame), dpi);
        EXPECT_TRUE(Overlap(days, own)) << dpi;
        EXPECT_FALSE(Overlap(own, PixelRect(table, IndexOfId(table, kPeopleBirthMonth), dpi))) << dpi;
        EXPECT_FALSE(Overlap(own, PixelRect(table, IndexOfId(table, kPeopleAdd), dpi))) << dpi;
    }
}

// The person's four buttons in one row under the fields, as wide as each other, from the labels'
// left edge to the fields' right one; "Új ismerős" first, in the tab order too (after the
// "Emlékeztető" and "E-mail" beside it, before "Hozzáadás"), its access key its own (ExpectSoundLayout).
TEST(PeopleDialogLayout, ThePersonsButtonsInOneRow) {
    const std::vector<ControlDesc> table = PeopleDialogControls();
    const std::size_t first = IndexOfId(table, kPeopleNew);
    ASSERT_LT(first, table.size());
    EXPECT_EQ(table[first].caption, "Ú&j ismerős");
    EXPECT_EQ(table[first - 1].id, kPeopleEmail);
    const int row[] = {kPeopleNew, kPeopleAdd, kPeopleChange, kPeopleRemove};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(table[first + i].id, row[i]) << i;
    for (const int dpi : {96, 120, 144, 192}) {
        const Rect label = PixelRect(table, IndexOfId(table, kPeopleNameLabel), dpi);
        const Rect field = PixelRect(table, IndexOfId(table, kPeopleName), dpi);
        const Rect year = PixelRect(table, IndexOfId(table, kPeopleLead), dpi);  // the last row of fields
        EXPECT_GT(year.top, PixelRect(table, IndexOfId(table, kPeopleBirthYear), dpi).bottom) << dpi;
        // The e-mail address on the lead's row, after it, to the fields' right edge.
        const Rect emailLabel = PixelRect(table, IndexOfId(table, kPeopleEmailLabel), dpi);
        const Rect email = PixelRect(table, IndexOfId(table, kPeopleEmail), dpi);
        EXPECT_EQ(email.top, year.top) << dpi;
        EXPECT_GT(emailLabel.left, year.right) << dpi;
        EXPECT_GE(email.left, emailLabel.right) << dpi;
        EXPECT_EQ(email.right, field.right) << dpi;
        const Rect frame = PixelRect(table, IndexOfId(table, kPeoplePersonFrame), dpi);
        const Rect leftmost = PixelRect(table, first, dpi);
        const Rect rightmost = PixelRect(table, first + 3, dpi);
        // Within a pixel: the frame's place and the control's are each rounded.
        EXPECT_NEAR(leftmost.left, label.left, 1) << dpi;
        EXPECT_NEAR(rightmost.right, field.right, 1) << dpi;
        for (std::size_t i = 0; i < 4; ++i) {
            const Rect r = PixelRect(table, first + i, dpi);
            EXPECT_EQ(r.top, leftmost.top) << dpi;
            EXPECT_NEAR(r.Width(), leftmost.Width(), 1) << dpi;
            EXPECT_GT(r.top, year.bottom) << dpi;
            EXPECT_LT(r.bottom, frame.bottom) << dpi << ": inside the person's frame";
            // As much room above the row as below it, within a pixel.
            EXPECT_NEAR(r.top - year.bottom, frame.bottom - r.bottom, 1) << dpi;
            if (i > 0) {
                EXPECT_GT(r.left, PixelRect(table, first + i - 1, dpi).right) << dpi;
            }
        }
    }
}

}  // namespace
}  // namespace kurdop
