#include "base/HungarianOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace kurdop {
namespace {

// Names and forms of address in the order a Hungarian list gives them. Each neighbour pair says
// one rule; a byte-wise or accent-stripping order gets several of them wrong.
const char* const kInOrder[] = {
    "Ábel",          // á is a
    "Ádám",
    "Adél",          // a-d-e after a-d-a: the accents do not count at first
    "Ágota",
    "Anna",
    "Anna Mária",    // a blank comes before any letter: word by word
    "Annabella",
    "Bálint",
    "Barbara",
    "Cecília",
    "Cili",
    "Cuki",          // c-u before cs: cs is a letter of its own after c
    "Csaba",
    "Csilla",
    "Dániel",
    "Dezső",
    "Dóra",
    "Dorka",
    "Dzidzi",        // dz after d
    "Dzsenifer",     // dzs after dz
    "Edit",
    "Ernő",
    "Éva",
    "Gizella",
    "Gusztáv",
    "Gyöngyi",       // gy after g
    "Győző",         // ö and ő one letter: n before z decides
    "Gyula",         // ö before u
    "Ilona",
    "Írisz",
    "Ivett",
    "Kati néni",
    "Katica",
    "Lorant",        // alike but for the accent: the short vowel first
    "Loránt",
    "Megyeri néni",  // gy-e before gy-gy: "ggy" is gy gy
    "Meggyes bácsi",
    "Nóra",
    "Nusi",
    "Nyina",
    "Olga",
    "Ottó",
    "Ozor",
    "Ödön",          // ö after every o
    "Őrs",
    "Sára",
    "Sebestyén",
    "Stella",
    "Szabina",       // sz after s
    "Szilvia",
    "Tamás",
    "Tihamér",
    "Tünde",
    "Ubul",
    "Uzonka",
    "Üdvöske",       // ü after every u
    "Zoltán",
    "Zuzana",        // z-u before zs
    "Zsófia",
    "Zsuzsanna",
};

TEST(HungarianOrder, TheTableIsInOrderPairByPair) {
    for (std::size_t i = 0; i + 1 < std::size(kInOrder); ++i) {
        EXPECT_TRUE(HungarianBefore(kInOrder[i], kInOrder[i + 1])) << kInOrder[i] << " before " << kInOrder[i + 1];
        EXPECT_FALSE(HungarianBefore(kInOrder[i + 1], kInOrder[i])) << kInOrder[i + 1] << " after " << kInOrder[i];
    }
}

TEST(HungarianOrder, SortingTheTableReversedGivesItBack) {
    std::vector<std::string> names(std::rbegin(kInOrder), std::rend(kInOrder));
    std::sort(names.begin(), names.end(), HungarianBefore);
    EXPECT_EQ(names, std::vector<std::string>(std::begin(kInOrder), std::end(kInOrder)));
}

// Only where the letters are alike does the accent count, then the letter case; the blanks around
// a text count for nothing, and accents written as marks after their letters are the letters'.
TEST(HungarianOrder, AccentThenCaseDecideOnlyBetweenLikeTexts) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"kerek", "kerék"},     {"kerék", "kérek"},  // the first accent that differs
        {"Kérek", "kerekes"},  // letters first: the shorter word before the longer
        {"anna", "Anna"},       {"Anna", "ANNA"},
        {"Öcsi", "Őcsi"},       {"Ugi", "Ügi"},
        {"Agi", "Ági"},         {"Ági", "Ägi"},       // a foreign accent after the Hungarian one
        {"Cs", "Csa"},          {"Anna2", "Annaa"},   // digits before letters
        {"Kati-néni", "Katika"},                      // punctuation before letters
        {"Zsuzsa", "Ωmega"},                          // other scripts after the Latin letters
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HungarianBefore(c.before, c.after)) << c.before << " before " << c.after;
        EXPECT_FALSE(HungarianBefore(c.after, c.before)) << c.after << " after " << c.before;
    }
    const char* const same[][2] = {
        {"  Anna ", "Anna"},
        {"O\xCC\x88""dön", "Ödön"},      // O and a combining diaeresis
        {"Szo\xCC\x8Bke", "Szőke"},     // o and a combining double acute
    };
    for (const auto& pair : same) EXPECT_EQ(HungarianSortKey(pair[0]), HungarianSortKey(pair[1])) << pair[1];
}

// A doubled double letter is written short: "ssz" is sz sz, "ccs" cs cs, "ddzs" dzs dzs, and
// sorts as written out in full; a doubled single letter is two of it.
TEST(HungarianOrder, DoubledDoubleLettersAreTwoOfThem) {
    const char* const pairs[][2] = {
        {"hosszú", "hoszszú"}, {"meggy", "megygy"}, {"loccsan", "locscsan"},
        {"briddzsel", "bridzsdzsel"}, {"Annyi", "Anynyi"}, {"hattyú", "hatytyú"},
    };
    for (const auto& pair : pairs) EXPECT_EQ(HungarianSortKey(pair[0]), HungarianSortKey(pair[1])) << pair[0];
    EXPECT_TRUE(HungarianBefore("Hoszi", "Hosszú"));  // s-sz-i would put it after
    EXPECT_TRUE(HungarianBefore("Kossuth", "Koszorú"));  // s-s-u: no double letter
}

TEST(HungarianOrder, EmptyAndBrokenTextsHaveAPlace) {
    EXPECT_TRUE(HungarianBefore("", "a"));
    EXPECT_EQ(HungarianSortKey(" "), HungarianSortKey(""));  // nothing but blanks
    EXPECT_TRUE(HungarianBefore("Zsuzsa", "Zs\xFF"));         // a byte no character set reads
    EXPECT_TRUE(HungarianBefore("Zsuzsa", "\xE2\x80"));      // cut inside a character
}

}  // namespace
}  // namespace kurdop
