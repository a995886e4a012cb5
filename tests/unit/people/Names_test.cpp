// What a typed name is: one reading for the people dialog, the import, the stored values and the
// duplicate check.

#include <gtest/gtest.h>

#include "people/Names.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

TEST(TypedName, OneReadingOfWhatTheUserTyped) {
    const std::vector<MonthDay> katalin = {{4, 30}, {11, 25}};
    const std::vector<MonthDay> agnes = {{1, 21}};
    const std::vector<MonthDay> istvan = {{8, 20}, {12, 26}};
    struct Case {
        const char* typed;
        NameKind kind;
        const char* name;
        const char* registerName;
        std::vector<MonthDay> days;
    } cases[] = {
        {"Katalin", NameKind::Register, "Katalin", "", katalin},
        {"Katalin ", NameKind::Register, "Katalin", "", katalin},          // a blank after it
        {"  Katalin", NameKind::Register, "Katalin", "", katalin},         // before it
        {"\tkatalin\r\n", NameKind::Register, "Katalin", "", katalin},     // pasted with its line end
        {"Katalin\xC2\xA0", NameKind::Register, "Katalin", "", katalin},    // a no-break space copied with it
        {" \xE2\x80\xAF\xC2\xA0Katalin \xC2\xA0", NameKind::Register, "Katalin", "", katalin},
        {"Anna\xC2\xA0Mária", NameKind::Own, "Anna\xC2\xA0Mária", "", {}},  // one inside stays
        {"KataLin", NameKind::Register, "Katalin", "", katalin},           // one letter's case
        {"KATALIN", NameKind::Register, "Katalin", "", katalin},
        {"ágnes", NameKind::Register, "Ágnes", "", agnes},
        {"ÁGNES", NameKind::Register, "Ágnes", "", agnes},
        {"Agnes", NameKind::WithoutAccents, "Agnes", "Ágnes", agnes},
        {" agnes ", NameKind::WithoutAccents, "Agnes", "Ágnes", agnes},
        {"Istvan", NameKind::WithoutAccents, "Istvan", "István", istvan},
        {"laszlo", NameKind::WithoutAccents, "Laszlo", "László", {{6, 27}, {8, 8}}},
        {"őrs", NameKind::WithoutAccents, "Őrs", "Örs", {{7, 14}}},          // ő is not ö
        // Accents written as combining marks after their letters (a phone's card, a Mac, a web
        // form): the register's name all the same.
        {"A\u0301gnes", NameKind::Register, "Ágnes", "", agnes},
        {"O\u0308DO\u0308N ", NameKind::Register, "Ödön", "", {{11, 16}}},
        {"Lo\u030Brinc", NameKind::Register, "Lőrinc", "", {{8, 10}, {9, 5}}},
        {"Istva\u0300n", NameKind::WithoutAccents, "Istva\u0300n", "István", istvan},  // a grave is no acute
        {"Zso\u0301fi", NameKind::Own, "Zso\u0301fi", "", {}},  // kept as typed
        {"Hanna", NameKind::Own, "Hanna", "", {}},
        {" kevin ", NameKind::Own, "Kevin", "", {}},
        {"mcKenzie", NameKind::Own, "McKenzie", "", {}},
        {"Katalin Anna", NameKind::Own, "Katalin Anna", "", {}},          // two names are no register name
        {"Genovéva, Benjámin", NameKind::Own, "Genovéva, Benjámin", "", {}},
        {"", NameKind::None, "", "", {}},
        {" \t ", NameKind::None, "", "", {}},
    };
    for (const Case& c : cases) {
        const TypedName read = ReadTypedName(c.typed);
        EXPECT_EQ(read.kind, c.kind) << c.typed;
        EXPECT_EQ(read.name, c.name) << c.typed;
        EXPECT_EQ(read.registerName, c.registerName) << c.typed;
        EXPECT_EQ(read.days, c.days) << c.typed;
        // The older questions give the same answers.
        EXPECT_EQ(InRegister(c.typed), c.kind == NameKind::Register) << c.typed;
        EXPECT_EQ(KeptName(c.typed), c.name) << c.typed;
        EXPECT_EQ(AccentedRegisterName(c.typed), c.registerName) << c.typed;
        EXPECT_EQ(DaysOfName(c.typed), c.kind == NameKind::Register ? c.days : std::vector<MonthDay>{}) << c.typed;
    }
}

// Names compared as a reader sees them: blanks around, letter case and the way an accent is written
// aside, the accents themselves counting.
TEST(TypedName, SameNameAndPlainName) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
        bool samePlain;
    } cases[] = {
        {"hanna", "Hanna", true, true},
        {"ÉVA ", "éva", true, true},
        {"Agnes", "Ágnes", false, true},
        {"Anna", "Hanna", false, false},
        {"O\u0308do\u0308n", "Ödön", true, true},
        {"A\u0301GNES", "ágnes", true, true},
        {"Lo\u030Brinc", "Lőrinc", true, true},
        {"Lo\u0308rinc", "Lőrinc", false, true},  // ö is not ő
        {"Kati ne\u0301ni", "Kati néni", true, true},
        {"Ta\u0301ma\u0301s", "Tamás", false, true},  // an accent the name has not
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(PlainName(c.a) == PlainName(c.b), c.samePlain) << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace kurdop
