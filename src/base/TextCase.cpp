#include "base/TextCase.h"

#include "base/Utf16.h"

namespace kurdop {
namespace {

bool IsSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\0'; }

// One case pair for every letter of the blocks below; 0 when the character has no other case
// (or none that is one UTF-16 unit, such as ß). upper selects which form is wanted.
char16_t OtherCase(char16_t c, bool upper) {
    auto shift = [&](char16_t lowerStart, char16_t upperStart, char16_t count) -> char16_t {
        if (upper && c >= lowerStart && c < lowerStart + count) return static_cast<char16_t>(c - lowerStart + upperStart);
        if (!upper && c >= upperStart && c < upperStart + count) return static_cast<char16_t>(c - upperStart + lowerStart);
        return 0;
    };
    // Pairs that sit side by side, the upper-case letter on the even (or the odd) code point.
    auto pairs = [&](char16_t first, char16_t last, bool upperEven) -> char16_t {
        if (c < first || c > last) return 0;
        const bool isUpper = ((c % 2) == 0) == upperEven;
        if (upper && !isUpper) return static_cast<char16_t>(upperEven ? (c & ~1u) : c - 1);
        if (!upper && isUpper) return static_cast<char16_t>(upperEven ? (c | 1u) : c + 1);
        return 0;
    };
    if (char16_t r = shift(u'a', u'A', 26)) return r;
    if (c == 0x00D7 || c == 0x00F7) return 0;  // × and ÷ are no letters
    if (char16_t r = shift(0x00E0, 0x00C0, 31)) return r;
    if (upper && c == 0x00FF) return 0x0178;  // ÿ Ÿ
    if (!upper && c == 0x0178) return 0x00FF;
    if (c == 0x0130 || c == 0x0131) return 0;  // Turkish İ and ı pair with plain i and I
    if (char16_t r = pairs(0x0100, 0x0137, true)) return r;
    if (char16_t r = pairs(0x0139, 0x0148, false)) return r;
    if (char16_t r = pairs(0x014A, 0x0177, true)) return r;
    if (char16_t r = pairs(0x0179, 0x017E, false)) return r;
    if (c == 0x03C2) return upper ? 0x03A3 : 0;  // final sigma
    // Greek vowels with tonos
    static constexpr char16_t kTonos[][2] = {{0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},
                                             {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE}};
    for (const auto& pair : kTonos) {
        if (upper && c == pair[1]) return pair[0];
        if (!upper && c == pair[0]) return pair[1];
    }
    if (c == 0x03A2) return 0;
    if (char16_t r = shift(0x03B1, 0x0391, 25)) return r;  // Greek α..ω
    if (char16_t r = shift(0x0450, 0x0400, 16)) return r;  // Cyrillic Ѐ..Џ
    if (char16_t r = shift(0x0430, 0x0410, 32)) return r;  // Cyrillic А..Я
    return 0;
}

char16_t ToCase(char16_t c, bool upper) {
    const char16_t other = OtherCase(c, upper);
    return other != 0 ? other : c;
}

}  // namespace

std::string ProperCase(std::string_view utf8) {
    std::u16string text = ToUtf16(utf8);
    bool wordStart = true;
    for (char16_t& c : text) {
        if (IsSeparator(c)) {
            wordStart = true;
            continue;
        }
        c = ToCase(c, wordStart);
        wordStart = false;
    }
    return ToUtf8(text);
}

std::u16string LowerCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = ToCase(c, false);
    return out;
}

}  // namespace kurdop
