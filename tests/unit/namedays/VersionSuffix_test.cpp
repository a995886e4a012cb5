#include "namedays/VersionSuffix.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kurdop::namedays;

namespace kurdop {
namespace {

TEST(SuffixedVersion, Examples) {
    struct Case { std::int32_t number; const char* text; };
    const Case cases[] = {
        {502, "502-es verzió"}, {3, "3-as verzió"},     {15, "15-ös verzió"},   {26, "26-os verzió"},
        {40, "40-es verzió"},   {80, "80-as verzió"},   {0, "0-ás verzió"},     {100, "100-as verzió"},
        {200, "200-ás verzió"}, {1008, "1008-as verzió"}, {6, "6-os verzió"},   {5, "5-ös verzió"},
        {105, "105-ös verzió"}, {2005, "2005-ös verzió"},
        // the numbers ending in 70 read "hetvenes"
        {70, "70-es verzió"},   {170, "170-es verzió"},
        // a negative number keeps its sign and takes the suffix of its absolute value
        {-3, "-3-as verzió"},   {-502, "-502-es verzió"}, {-100, "-100-as verzió"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648-as verzió"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647-es verzió"},
    };
    for (const Case& c : cases) EXPECT_EQ(SuffixedVersion(c.number), c.text) << c.number;
}

// Every ending, as Hungarian reads it: egyes, kettes, hármas, négyes, ötös, hatos, hetes,
// nyolcas, kilences; tízes, húszas, harmincas, negyvenes, ötvenes, hatvanas, hetvenes, nyolcvanas,
// kilencvenes; and a number that ends in 00 (but 100 itself) -ás. The suffix follows the last two
// digits alone, whatever stands before them.
TEST(SuffixedVersion, EveryEndingAsHungarianReadsIt) {
    const char* const kSuffix[100] = {
        "-ás", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 0..9
        "-es", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 10..19
        "-as", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 20..29
        "-as", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 30..39
        "-es", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 40..49
        "-es", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 50..59
        "-as", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 60..69
        "-es", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 70..79
        "-as", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 80..89
        "-es", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es",  // 90..99
    };
    for (int k = 0; k < 100; ++k) {
        for (const std::int32_t hundreds : {300, 1200, 99900}) {
            const std::int32_t n = hundreds + k;
            EXPECT_EQ(SuffixedVersion(n), std::to_string(n) + kSuffix[k] + " verzió") << n;
        }
        if (k > 0) {
            EXPECT_EQ(SuffixedVersion(k), std::to_string(k) + kSuffix[k] + " verzió") << k;
        }
    }
}

}  // namespace
}  // namespace kurdop
