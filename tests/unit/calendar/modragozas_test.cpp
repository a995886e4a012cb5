#include "calendar/modragozas.h"

#include <gtest/gtest.h>

#include <limits>

namespace kurdop {
namespace {

TEST(RagozottVerzio, Examples) {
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
    for (const Case& c : cases) EXPECT_EQ(RagozottVerzio(c.number), c.text) << c.number;
}

// Every ending: the suffix follows the last two digits alone, whatever stands before them.
TEST(RagozottVerzio, SuffixByTheLastTwoDigits) {
    const char* byLastDigit[10] = {nullptr, "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es"};
    const char* byTens[10] = {nullptr, "-es", "-as", "-as", "-es", "-es", "-as", "-es", "-as", "-es"};
    for (int k = 0; k < 100; ++k) {
        std::string suffix = k == 0 ? "-ás" : k % 10 == 0 ? byTens[k / 10] : byLastDigit[k % 10];
        for (const std::int32_t hundreds : {300, 1200, 99900}) {
            const std::int32_t n = hundreds + k;
            EXPECT_EQ(RagozottVerzio(n), std::to_string(n) + suffix + " verzió") << n;
        }
        if (k > 0) {
            EXPECT_EQ(RagozottVerzio(k), std::to_string(k) + suffix + " verzió") << k;
        }
    }
}

}  // namespace
}  // namespace kurdop
