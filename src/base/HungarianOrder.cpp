#include "base/HungarianOrder.h"

#include <array>
#include <iterator>
#include <vector>

#include "base/TextCase.h"
#include "base/Utf16.h"

namespace kurdop {
namespace {

// The alphabet, a letter each, accents aside; the double and triple letters stand in their place.
constexpr std::u16string_view kAlphabet[] = {
    u"a", u"b", u"c",  u"cs", u"d", u"dz", u"dzs", u"e", u"f",  u"g", u"gy", u"h", u"i",
    u"j", u"k", u"l",  u"ly", u"m", u"n",  u"ny",  u"o", u"ö",  u"p", u"q",  u"r", u"s",
    u"sz", u"t", u"ty", u"u", u"ü", u"v",  u"w",   u"x", u"y",  u"z", u"zs",
};

// The weights of the first level: below every letter the blanks, then punctuation, then digits.
constexpr char32_t kBlank = 1;
constexpr char32_t kPunctuation = 0x10;  // + the ASCII code
constexpr char32_t kDigit = 0x100;       // + the digit
constexpr char32_t kLetter = 0x1000;     // + 8 × the letter's place in the alphabet
constexpr char32_t kOtherScript = 0x10000;  // + the UTF-16 unit

constexpr char32_t LetterWeight(std::u16string_view letter) {
    for (std::size_t i = 0; i < std::size(kAlphabet); ++i) {
        if (kAlphabet[i] == letter) return kLetter + static_cast<char32_t>(8 * i);
    }
    return 0;
}

// The weight of a small ASCII letter, or 0; looked up at every character of every row.
char32_t AsciiLetterWeight(char16_t c) {
    static constexpr auto kWeights = [] {
        std::array<char32_t, 26> weights{};
        for (char16_t letter = u'a'; letter <= u'z'; ++letter) weights[letter - u'a'] = LetterWeight({&letter, 1});
        return weights;
    }();
    return c >= u'a' && c <= u'z' ? kWeights[c - u'a'] : 0;
}

// A small letter with an accent: its letter in the alphabet and how its accent ranks among the
// letter's forms (0 none, 1 the Hungarian long one, 2 and on the accents of other languages).
struct Accented {
    char16_t letter;
    char16_t plain;
    char16_t second;
};
constexpr Accented kAccented[] = {
    {u'á', u'a', 1}, {u'é', u'e', 1}, {u'í', u'i', 1}, {u'ó', u'o', 1}, {u'ú', u'u', 1},
    {u'ö', u'ö', 0}, {u'ő', u'ö', 1}, {u'ü', u'ü', 0}, {u'ű', u'ü', 1},
    {u'à', u'a', 2}, {u'â', u'a', 3}, {u'ä', u'a', 4}, {u'ã', u'a', 5}, {u'å', u'a', 6}, {u'ą', u'a', 7},
    {u'ć', u'c', 2}, {u'č', u'c', 3}, {u'ç', u'c', 4}, {u'ď', u'd', 2},
    {u'è', u'e', 2}, {u'ê', u'e', 3}, {u'ë', u'e', 4}, {u'ě', u'e', 5}, {u'ę', u'e', 6},
    {u'ì', u'i', 2}, {u'î', u'i', 3}, {u'ï', u'i', 4},
    {u'ĺ', u'l', 2}, {u'ľ', u'l', 3}, {u'ł', u'l', 4}, {u'ń', u'n', 2}, {u'ň', u'n', 3}, {u'ñ', u'n', 4},
    {u'ò', u'o', 2}, {u'ô', u'o', 3}, {u'õ', u'o', 4}, {u'ø', u'o', 5},
    {u'ŕ', u'r', 2}, {u'ř', u'r', 3}, {u'ś', u's', 2}, {u'š', u's', 3}, {u'ş', u's', 4}, {u'ș', u's', 5},
    {u'ť', u't', 2}, {u'ţ', u't', 3}, {u'ț', u't', 4},
    {u'ù', u'u', 2}, {u'û', u'u', 3}, {u'ů', u'u', 4}, {u'ý', u'y', 2}, {u'ÿ', u'y', 3},
    {u'ź', u'z', 2}, {u'ż', u'z', 3}, {u'ž', u'z', 4},
};

const Accented* AccentedLetter(char16_t c) {
    for (const Accented& a : kAccented) {
        if (a.letter == c) return &a;
    }
    return nullptr;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

// Marks that stand between words as punctuation does, beyond ASCII.
bool IsWidePunctuation(char16_t c) {
    return std::u16string_view(u"–—„”“’‘«»·…").find(c) != std::u16string_view::npos;
}

struct Element {
    char32_t first;
    char32_t second;
    char32_t third;
};

// The double letter (or dzs) that starts at i of the small-letter text: its length, or 0.
std::size_t DoubleLetter(std::u16string_view lower, std::size_t i) {
    if (i + 1 >= lower.size()) return 0;
    const char16_t first = lower[i], second = lower[i + 1];
    if (first == u'd' && second == u'z') return i + 2 < lower.size() && lower[i + 2] == u's' ? 3 : 2;
    switch (second) {
        case u's': return first == u'c' || first == u'z' ? 2 : 0;
        case u'z': return first == u's' ? 2 : 0;
        case u'y': return first == u'g' || first == u'l' || first == u'n' || first == u't' ? 2 : 0;
        default: return 0;
    }
}

// A doubled double letter written short ("ssz" for sz sz, "ddzs" for dzs dzs): the length of
// the one letter it stands for twice, or 0.
std::size_t DoubledLetter(std::u16string_view lower, std::size_t i) {
    if (i + 1 >= lower.size() || lower[i] != lower[i + 1]) return 0;
    return DoubleLetter(lower, i + 1);
}

}  // namespace

std::u32string HungarianSortKey(std::string_view utf8) {
    const std::u16string text = ComposedAccents(ToUtf16(utf8));
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    const std::u16string_view shown = std::u16string_view(text).substr(begin, end - begin);
    const std::u16string lowered = LowerCase(shown);
    const std::u16string_view lower = lowered;
    auto upper = [&](std::size_t i) -> char32_t { return shown[i] != lower[i] ? 1 : 0; };

    std::vector<Element> elements;
    elements.reserve(lower.size());
    for (std::size_t i = 0; i < lower.size();) {
        const char16_t c = lower[i];
        if (IsCombiningMark(c)) {  // a mark no letter takes: it counts with the accents
            if (!elements.empty()) elements.back().second += 0x100 + c;
            ++i;
            continue;
        }
        // The double letters are written without accents: their letters are looked for as written.
        if (const std::size_t length = DoubledLetter(lower, i)) {
            const char32_t weight = LetterWeight(lower.substr(i + 1, length));
            elements.push_back({weight, 0, upper(i)});
            elements.push_back({weight, 0, upper(i + 1)});
            i += 1 + length;
            continue;
        }
        if (const std::size_t length = DoubleLetter(lower, i)) {
            elements.push_back({LetterWeight(lower.substr(i, length)), 0, upper(i)});
            i += length;
            continue;
        }
        if (IsBlank(c)) {
            elements.push_back({kBlank, 0, 0});
        } else if (c >= u'0' && c <= u'9') {
            elements.push_back({kDigit + static_cast<char32_t>(c - u'0'), 0, 0});
        } else if (const Accented* a = AccentedLetter(c)) {
            elements.push_back({LetterWeight(std::u16string_view(&a->plain, 1)), a->second, upper(i)});
        } else if (const char32_t letter = AsciiLetterWeight(c)) {
            elements.push_back({letter, 0, upper(i)});
        } else if (c < 0x80 || IsWidePunctuation(c)) {
            elements.push_back({kPunctuation + (c < 0x80 ? c : 0x7F), 0, 0});
        } else {
            elements.push_back({kOtherScript + c, 0, upper(i)});
        }
        ++i;
    }

    std::u32string key;
    key.reserve(elements.size() * 3 + 2);
    for (const Element& e : elements) key += e.first;
    key += char32_t{0};
    for (const Element& e : elements) key += e.second;
    key += char32_t{0};
    for (const Element& e : elements) key += e.third;
    return key;
}

bool HungarianBefore(std::string_view a, std::string_view b) { return HungarianSortKey(a) < HungarianSortKey(b); }

}  // namespace kurdop
