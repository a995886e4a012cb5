/*
 * Tests the conversions between UTF-8 and UTF-16. Accented letters come back unchanged both ways,
 * a four-byte UTF-8 sequence becomes one surrogate pair and back again, and malformed input on
 * either side turns into U+FFFD.
 */
#include "common/Utf16.h"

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
    // The trailing zero ends the array, so ToUtf8 gets a, a high surrogate with no low one after
    // it, and b.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(ToUtf8(lone), "a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace kurdop
