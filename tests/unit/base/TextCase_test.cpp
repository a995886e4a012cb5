/*
 * Checks ProperCase, which capitalises the first letter of each word and lowers the rest across
 * several alphabets. It also checks ComposedAccents, which merges a UTF-16 Latin letter and its
 * combining marks into precomposed letters, and IsCombiningMark, which classifies single code
 * units.
 */
#include "base/TextCase.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(ProperCase, FirstLetterOfEveryWordUpperTheRestLower) {
    struct Case { std::string in, out; };
    // Only tab, CR, LF, NUL and space separate words, so "jean-luc" and "(szombat)" each count as
    // one word. The NUL case is built with an explicit length because a plain literal would end at
    // it.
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
    // Letters without a single-letter capital, such as ß, and symbols or scripts without case stay
    // as they are.
    for (const Case& c : cases) EXPECT_EQ(ProperCase(c.in), c.out) << c.in;
}

// A letter and its combining accents (as some phones, Macs and web forms write them) read as the
// one letter that holds them; what cannot be composed stays as it was.
TEST(ComposedAccents, LatinLettersTakeTheirCombiningAccents) {
    struct Case {
        const char* what;
        std::u16string in, out;
    } cases[] = {
        {"diaereses", u"O\u0308do\u0308n", u"Ödön"},
        {"acute", u"A\u0301gnes", u"Ágnes"},
        {"double acute", u"Lo\u030Brinc U\u030B", u"Lőrinc Ű"},
        {"grave, circumflex", u"e\u0300 A\u0302", u"è Â"},
        {"caron, ring", u"S\u030Cimon u\u030A", u"Šimon ů"},
        {"cedilla, ogonek, comma below", u"C\u0327 a\u0328 s\u0326", u"Ç ą ș"},
        {"a composed letter takes one more: ü and acute", u"u\u0308\u0301", u"ǘ"},
        {"the marks in either order: ogonek under, macron over", u"o\u0304\u0328", u"ǭ"},
        {"an accented letter and a mark below it: as written the other way round", u"A\u0301\u0328 a\u0328\u0301", u"Ą\u0301 ą\u0301"},
        {"the old tone mark is the acute", u"e\u0341", u"é"},
        {"two marks above: the second stays beside the composed first", u"e\u0301\u0301", u"é\u0301"},
        {"a mark no letter takes here", u"q\u0301", u"q\u0301"},
        {"a mark at the start", u"\u0301a", u"\u0301a"},
        {"a mark after a blank", u"a \u0308", u"a \u0308"},
        {"composed already", u"Ödön", u"Ödön"},
        {"a grapheme joiner keeps the mark after it apart", u"a\u034F\u0308", u"a\u034F\u0308"},
        {"beyond Latin: left alone", u"\u03B1\u0301 \u0438\u0306", u"\u03B1\u0301 \u0438\u0306"},
        {"empty", u"", u""},
    };
    // Marks compose one at a time into the letter before them, so u with diaeresis and acute
    // becomes ǘ. A mark below is taken before a mark above whatever the written order. A mark that
    // has no precomposed result stays after the letter.
    for (const Case& c : cases) EXPECT_EQ(ComposedAccents(c.in), c.out) << c.what;
}

TEST(ComposedAccents, CombiningMarks) {
    // One sample each from the combining blocks at U+0300–036F, U+1DC0, U+20D0 and U+FE20.
    for (const char16_t mark : {u'\u0300', u'\u0301', u'\u030B', u'\u0327', u'\u036F', u'\u1DC0', u'\u20D0', u'\uFE20'}) {
        EXPECT_TRUE(IsCombiningMark(mark)) << static_cast<int>(mark);
    }
    // Code units just outside the main block (U+02FF, U+0370), a precomposed letter, punctuation
    // and a lone high surrogate are not marks.
    for (const char16_t other : {u'e', u'\u00E9', u'\u02FF', u'\u0370', u'\u2026', u',', static_cast<char16_t>(0xD83D)}) {
        EXPECT_FALSE(IsCombiningMark(other)) << static_cast<int>(other);
    }
}

}  // namespace
}  // namespace kurdop
