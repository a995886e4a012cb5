#include "base/TextCase.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(ProperCase, FirstLetterOfEveryWordUpperTheRestLower) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"január", "Január"},
        {"csütörtök", "Csütörtök"},
        {"DECEMBER", "December"},
        {"szOMBAT", "Szombat"},
        {"ősz", "Ősz"},
        {"űr ŐSZ éV", "Űr Ősz Év"},
        {"áÁéÉíÍóÓöÖőŐúÚüÜűŰ", "Ááééííóóööőőúúüüűű"},
        {"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP", "Árvíztűrő Tükörfúrógép"},
        // the separators; anything else (here "(", "-", ".") is part of a word
        {"a\tb\rc\nd e", "A\tB\rC\nD E"},
        {std::string("ab\0cd", 5), std::string("Ab\0Cd", 5)},
        {"(szombat) jean-luc x.y", "(szombat) Jean-luc X.y"},
        {"  két  szó ", "  Két  Szó "},
        {"", ""},
        {"12. (", "12. ("},
        // other European letters
        {"ÇA ÿ ŸA", "Ça Ÿ Ÿa"},
        {"łódź ŁÓDŹ ščŽ", "Łódź Łódź Ščž"},
        {"ΣΆΒΒΑΤΟ δεκέμβριος", "Σάββατο Δεκέμβριος"},
        {"ДЕКАБРЬ суббота ЁЖ", "Декабрь Суббота Ёж"},
        // no single-letter capital or no case: left alone
        {"ß ×÷ 中文", "ß ×÷ 中文"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProperCase(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace kurdop
