#include "base/Utf16.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(Utf16, HungarianLettersRoundTrip) {
    const std::string text = "ÁÉÍÓÖŐÚÜŰ áéíóöőúüű Kurdop - Kapcsolók\r\n";
    const std::u16string wide = ToUtf16(text);
    EXPECT_EQ(wide, u"ÁÉÍÓÖŐÚÜŰ áéíóöőúüű Kurdop - Kapcsolók\r\n");
    EXPECT_EQ(ToUtf8(wide), text);
}

TEST(Utf16, SurrogatePairs) {
    EXPECT_EQ(ToUtf16("\xF0\x9F\x8E\x82"), std::u16string(u"\U0001F382"));
    EXPECT_EQ(ToUtf8(u"\U0001F382"), "\xF0\x9F\x8E\x82");
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(ToUtf16("a\xC3"), u"a\uFFFD");            // cut short
    EXPECT_EQ(ToUtf16("\xC0\xAF"), u"\uFFFD");          // overlong "/"
    EXPECT_EQ(ToUtf16("\xED\xA0\x80x"), u"\uFFFDx");    // encoded surrogate
    EXPECT_EQ(ToUtf16("\xFF"), u"\uFFFD");
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(ToUtf8(lone), "a\xEF\xBF\xBD" "b");
}

// A pasted text cut at a limit (the 500 units of a form of address, the room of a balloon line)
// never keeps half of a pair.
TEST(Utf16, PrefixNeverEndsInHalfAPair) {
    const std::u16string cake = u"ab\U0001F382c";  // a, b, high, low, c
    struct Case {
        std::size_t max;
        std::u16string_view kept;
    } cases[] = {
        {0, u""}, {2, u"ab"}, {3, u"ab"}, {4, u"ab\U0001F382"}, {5, cake}, {99, cake},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Prefix(cake, c.max), c.kept) << c.max;
    // A high surrogate already alone at the end (the edit control cut the pair) goes too.
    const char16_t cut[] = {u'x', 0xD83C, 0};
    EXPECT_EQ(Utf16Prefix(cut, 500), u"x");
    EXPECT_EQ(ToUtf8(Utf16Prefix(cut, 500)), "x") << "no replacement character stored";
}

}  // namespace
}  // namespace kurdop
