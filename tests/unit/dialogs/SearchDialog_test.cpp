// The search dialog's date list, its item data, today's line and the count line.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dialogs/SearchDialog.h"
#include "namedays/Register.h"
#include "namedays/NameDays.h"
#include "people/Names.h"
#include "unit/dialogs/DialogTableChecks.h"

using namespace kurdop::namedays;
using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

const std::array<std::string, 12> kMonthNames{"január", "február", "március",    "április", "május",    "június",
                                            "július", "augusztus", "szeptember", "október", "november", "december"};

TEST(DateList, CommonAndLeapYears) {
    const auto common = DateList(2025, kMonthNames);
    const auto leap = DateList(2024, kMonthNames);
    ASSERT_EQ(common.size(), 365u);
    ASSERT_EQ(leap.size(), 366u);
    EXPECT_EQ(common.front(), (DateLine{"Január 1", 101}));
    EXPECT_EQ(common.back(), (DateLine{"December 31", 1231}));
    EXPECT_EQ(common[58], (DateLine{"Február 28", 228}));
    EXPECT_EQ(common[59], (DateLine{"Március 1", 301}));
    EXPECT_EQ(leap[58], (DateLine{"Február 28", 228}));
    EXPECT_EQ(leap[59], (DateLine{"Február 29", 229}));
    EXPECT_EQ(leap[60], (DateLine{"Március 1", 301}));
    for (std::size_t i = 1; i < leap.size(); ++i) EXPECT_LT(leap[i - 1].itemData, leap[i].itemData) << i;
    EXPECT_EQ(common[119].text, "Április 30");  // no 31 April
    EXPECT_EQ(common[120].text, "Május 1");
}

TEST(DateList, ItemDataSplitsBackAndGivesTheDaysNames) {
    EXPECT_EQ(SplitItemData(101), (ItemDate{1, 1}));
    EXPECT_EQ(SplitItemData(229), (ItemDate{2, 29}));
    EXPECT_EQ(SplitItemData(1231), (ItemDate{12, 31}));
    const ItemDate may20 = SplitItemData(520);
    EXPECT_EQ(NamesOfDay(DateTime{2025, may20.month, may20.day}), "Bernát, Felícia");
    EXPECT_EQ(NamesOfDay(DateTime{2024, 2, 29}), "");
}

TEST(DateList, TodaysLine) {
    EXPECT_EQ(TodaysLine(DateTime{2025, 1, 1}), 0);
    EXPECT_EQ(TodaysLine(DateTime{2024, 3, 1}), 60);
    EXPECT_EQ(TodaysLine(DateTime{2024, 12, 31}), 365);
    const auto leap = DateList(2024, kMonthNames);
    EXPECT_EQ(leap[static_cast<std::size_t>(TodaysLine(DateTime{2024, 2, 29}))].itemData, 229);
}

// The count line the dialog opens with names as many names as the name list holds once it is
// filled (every line of the register), so only its closing mark changes.
TEST(DateList, CountLine) {
    const std::string filled = CountLineText(Register().size());
    EXPECT_EQ(filled, "Összesen 449 név van az adatbázisban.");
    EXPECT_EQ(std::string(kCountLineAtStart), filled.substr(0, filled.size() - 1) + "!");
}

TEST(SearchDialogLayout, EveryControlInPlaceAndEachKeyOnce) {
    const std::vector<ControlDesc> table = SearchDialogControls();
    ExpectSoundLayout("Keresés", table, kSearchDialogWidth, kSearchDialogHeight);
    // The keys the dialog's frames and button answer to, and the count line it opens with.
    std::u16string keys;
    for (const ControlDesc& d : table) {
        if (const char16_t k = UpperCaseAccessKey(d.caption)) keys += k;
    }
    EXPECT_EQ(keys, u"DNO");
    EXPECT_EQ(table[7].id, kSearchCountLine);
    EXPECT_EQ(table[7].caption, kCountLineAtStart);
    // The chosen name's days stand in the name's frame, under its meaning.
    const auto days = std::find_if(table.begin(), table.end(), [](const ControlDesc& d) { return d.id == kSearchNameDays; });
    const auto meaning = std::find_if(table.begin(), table.end(), [](const ControlDesc& d) { return d.id == kSearchMeaning; });
    ASSERT_NE(days, table.end());
    ASSERT_NE(meaning, table.end());
    EXPECT_EQ(days->container, kSearchByNameFrame);
    EXPECT_GE(days->rect.top, meaning->rect.top + meaning->rect.height);
    EXPECT_TRUE(days->Has(kWrap)) << "several days take more than one line";
}

// The days the name list shows for a name: the register's, in calendar order, the same in a
// leap year (29 February has no name, and 24 February keeps Mátyás, as the date list shows it).
TEST(NameDaysText, TheRegistersDaysInCalendarOrder) {
    struct Case {
        const char* name;
        const char* days;
    } cases[] = {
        {"Ábel", "Névnapja: január 2."},
        {"Mátyás", "Névnapja: február 24."},
        {"Elemér", "Névnapja: február 28."},
        {"Ferenc", "Névnapja: május 11., október 4., december 3."},
        {"Tamás", "Névnapja: március 7., december 21., december 29."},
        {"Mária", "Névnapja: augusztus 15., szeptember 8., szeptember 12., december 8."},
        {"Kevin", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NameDaysText(people::DaysOfName(c.name), kMonthNames), c.days) << c.name;
    EXPECT_EQ(NameDaysText({{2, 24}}, kMonthNames), NameDaysText(people::DaysOfName("Mátyás"), kMonthNames));
    EXPECT_EQ(NameDaysText({{12, 31}, {1, 1}}, kMonthNames), "Névnapja: december 31., január 1.") << "as given";
    // Every line of the list has a day to show, and none is 29 February; each day's names hold it.
    for (const RegisterEntry& e : Register()) {
        const auto days = people::DaysOfName(e.name);
        EXPECT_FALSE(days.empty()) << e.name;
        for (const people::MonthDay& d : days) {
            EXPECT_FALSE(d.month == 2 && d.day == 29) << e.name;
            EXPECT_NE(NamesOfDay(DateTime{2024, d.month, d.day}).find(e.name), std::string::npos) << e.name;
        }
    }
}

TEST(NotInRegisterText, NamesWhatWasTypedAndPointsToThePeople) {
    EXPECT_EQ(NotInRegisterText("kevin"), "„Kevin” nem szerepel a névnaptárban.");
    EXPECT_EQ(kNotInRegisterHint, "Az Ismerőseim között saját névként felveheti, és megadhatja a névnapját.");
    EXPECT_EQ(NotInRegisterText(" ZSÓFIKA"), "„ZSÓFIKA” nem szerepel a névnaptárban.");
}

// The name list's type-ahead: each case types its keys (a character and the time it came, in
// milliseconds) and names what the last key chose.
TEST(NameTypeAhead, ChoosesTheFirstNameThatStartsSo) {
    std::vector<std::string_view> names;
    for (const RegisterEntry& e : Register()) names.push_back(e.name);
    using Answer = NameTypeAhead::Answer;
    struct Key {
        char16_t unit;
        std::uint32_t time;
    };
    struct Case {
        const char* what;
        std::vector<Key> keys;
        Answer::Kind kind;
        const char* chosen;  // the chosen line's name (Line), or what was typed (NoSuchName)
    } cases[] = {
        {"one letter", {{u'k', 10}}, Answer::Line, "Kálmán"},
        {"letters in quick succession", {{u'k', 10}, {u'e', 200}}, Answer::Line, "Kelemen"},
        {"letter case and accents aside", {{u'A', 10}, {u'G', 20}, {u'N', 30}}, Answer::Line, "Ágnes"},
        {"an accent typed as a mark after its letter", {{u'a', 10}, {u'\u0301', 20}, {u'g', 30}}, Answer::Line, "Ágnes"},
        {"the first of a doubled name", {{u'a', 10}, {u'd', 20}, {u'á', 30}, {u'm', 40}}, Answer::Line, "Ádám"},
        {"a whole name", {{u'S', 10}, {u'z', 20}, {u'i', 30}, {u'l', 40}, {u'v', 50}}, Answer::Line, "Szilveszter"},
        {"no name starts so", {{u'k', 10}, {u'e', 20}, {u'v', 30}, {u'i', 40}, {u'n', 50}}, Answer::NoSuchName, "kevin"},
        {"a longer name than the register's", {{u'm', 0}, {u'á', 1}, {u'r', 2}, {u'i', 3}, {u'a', 4}, {u'k', 5}},
         Answer::NoSuchName, "mária" "k"},
        {"a pause starts anew", {{u'k', 10}, {u'a', 1011}}, Answer::Line, "Ábel"},
        {"a pause just short of it", {{u'k', 10}, {u'e', 1010}}, Answer::Line, "Kelemen"},
        {"the clock wraps round between two keys", {{u'k', 0xFFFFFF00u}, {u'e', 0x100}}, Answer::Line, "Kelemen"},
        {"backspace takes a letter back", {{u'k', 10}, {u'e', 20}, {u'v', 30}, {u'\b', 40}}, Answer::Line, "Kelemen"},
        {"backspace after a pause", {{u'k', 10}, {u'e', 20}, {u'\b', 2000}}, Answer::Nothing, ""},
        {"backspace takes the last letter back", {{u'k', 10}, {u'\b', 20}}, Answer::Nothing, ""},
        {"a control character", {{u'\r', 10}}, Answer::Nothing, ""},
        {"a blank first", {{u' ', 10}}, Answer::Nothing, ""},
        {"a mark alone", {{u'\u0301', 10}}, Answer::Nothing, ""},
        {"a letter after a mark alone", {{u'\u0301', 10}, {u't', 20}}, Answer::Line, "Taksony"},
    };
    for (const Case& c : cases) {
        NameTypeAhead typeAhead(names);
        Answer last;
        for (const Key& k : c.keys) last = typeAhead.Key(k.unit, k.time);
        EXPECT_EQ(last.kind, c.kind) << c.what;
        if (c.kind == Answer::Line) {
            ASSERT_LT(last.line, names.size()) << c.what;
            EXPECT_EQ(names[last.line], c.chosen) << c.what;
        }
        if (c.kind == Answer::NoSuchName) {
            EXPECT_EQ(last.typed, c.chosen) << c.what;
        }
    }
    // The first Ádám line, not the second.
    NameTypeAhead typeAhead(names);
    for (const char16_t u : std::u16string(u"adam")) typeAhead.Key(u, 10);
    EXPECT_EQ(typeAhead.Key(u'\b', 10).line, 4u) << "Adalbert";
    EXPECT_EQ(typeAhead.Key(u'm', 10).line, 5u);
}

// A held key repeats fast: the text stops growing at its limit, and the keys beyond it change
// nothing, so the box never names a text longer than that.
TEST(NameTypeAhead, AHeldKeyStopsAtTheLimit) {
    std::vector<std::string_view> names;
    for (const RegisterEntry& e : Register()) names.push_back(e.name);
    NameTypeAhead typeAhead(names);
    NameTypeAhead::Answer last;
    std::uint32_t time = 0;
    for (std::size_t i = 0; i < NameTypeAhead::kTypedMax; ++i, time += 30) last = typeAhead.Key(u'x', time);
    EXPECT_EQ(last.kind, NameTypeAhead::Answer::NoSuchName);
    EXPECT_EQ(last.typed, std::string(NameTypeAhead::kTypedMax, 'x'));
    EXPECT_EQ(typeAhead.Key(u'x', time).kind, NameTypeAhead::Answer::Nothing);
    EXPECT_EQ(typeAhead.Key(u'\b', time + 30).typed, std::string(NameTypeAhead::kTypedMax - 1, 'x'))
        << "the keys beyond the limit were not kept";
    // A pause lets a new name be typed.
    EXPECT_EQ(names[typeAhead.Key(u'z', time + 2000).line], "Zakariás");
}

}  // namespace
}  // namespace kurdop
