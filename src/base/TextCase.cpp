#include "base/TextCase.h"

#include <algorithm>
#include <optional>
#include <utility>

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

// The Latin letters that a combining accent composes with, by accent: the letter at a place of
// `letters` with the accent is the one at the same place of `composed` (Unicode's canonical
// compositions of the Latin-1, Latin Extended-A and -B letters).
struct Composition {
    char16_t mark;
    std::u16string_view letters, composed;
};
constexpr Composition kCompositions[] = {
    {0x0300, u"AEINOUaeinouÜü", u"ÀÈÌǸÒÙàèìǹòùǛǜ"},                                                        // grave
    {0x0301, u"ACEGILNORSUYZacegilnorsuyzÅÆØÜåæøü", u"ÁĆÉǴÍĹŃÓŔŚÚÝŹáćéǵíĺńóŕśúýźǺǼǾǗǻǽǿǘ"},                // acute
    {0x0302, u"ACEGHIJOSUWYaceghijosuwy", u"ÂĈÊĜĤÎĴÔŜÛŴŶâĉêĝĥîĵôŝûŵŷ"},                                    // circumflex
    {0x0303, u"AINOUainou", u"ÃĨÑÕŨãĩñõũ"},                                                                // tilde
    {0x0304, u"AEIOUYaeiouyÄÆÕÖÜäæõöüǪǫȦȧȮȯ", u"ĀĒĪŌŪȲāēīōūȳǞǢȬȪǕǟǣȭȫǖǬǭǠǡȰȱ"},                            // macron
    {0x0306, u"AEGIOUaegiou", u"ĂĔĞĬŎŬăĕğĭŏŭ"},                                                            // breve
    {0x0307, u"ACEGIOZacegoz", u"ȦĊĖĠİȮŻȧċėġȯż"},                                                          // dot above
    {0x0308, u"AEIOUYaeiouy", u"ÄËÏÖÜŸäëïöüÿ"},                                                            // diaeresis
    {0x030A, u"AUau", u"ÅŮåů"},                                                                            // ring above
    {0x030B, u"OUou", u"ŐŰőű"},                                                                            // double acute
    {0x030C, u"ACDEGHIKLNORSTUZacdeghijklnorstuzÜüƷʒ", u"ǍČĎĚǦȞǏǨĽŇǑŘŠŤǓŽǎčďěǧȟǐǰǩľňǒřšťǔžǙǚǮǯ"},            // caron
    {0x030F, u"AEIORUaeioru", u"ȀȄȈȌȐȔȁȅȉȍȑȕ"},                                                            // double grave
    {0x0311, u"AEIORUaeioru", u"ȂȆȊȎȒȖȃȇȋȏȓȗ"},                                                            // inverted breve
    {0x031B, u"OUou", u"ƠƯơư"},                                                                            // horn
    {0x0326, u"STst", u"ȘȚșț"},                                                                            // comma below
    {0x0327, u"CEGKLNRSTcegklnrst", u"ÇȨĢĶĻŅŖŞŢçȩģķļņŗşţ"},                                                // cedilla
    {0x0328, u"AEIOUaeiou", u"ĄĘĮǪŲąęįǫų"},                                                                // ogonek
};

// The letter that holds the accent, or 0 where there is none.
char16_t Compose(char16_t letter, char16_t mark) {
    for (const Composition& c : kCompositions) {
        if (c.mark != mark) continue;
        const std::size_t at = c.letters.find(letter);
        return at == std::u16string_view::npos ? 0 : c.composed[at];
    }
    return 0;
}

// The letter and the accent that compose it, where it is one of the table's.
std::optional<std::pair<char16_t, char16_t>> Decomposed(char16_t letter) {
    if (letter < 0x00C0 || letter > 0x024F) return std::nullopt;
    for (const Composition& c : kCompositions) {
        if (const std::size_t at = c.composed.find(letter); at != std::u16string_view::npos) {
            return std::pair{c.letters[at], c.mark};
        }
    }
    return std::nullopt;
}

// The old tone marks stand for the accents they look like.
std::u16string_view CanonicalMarks(const char16_t& mark) {
    switch (mark) {
        case 0x0340: return u"\u0300";
        case 0x0341: return u"\u0301";
        case 0x0343: return u"\u0313";
        case 0x0344: return u"\u0308\u0301";
        default: return {&mark, 1};
    }
}

// A combining diacritical mark (U+0300-U+036F) but the grapheme joiner, which separates marks.
bool IsDiacritic(char16_t c) { return c >= 0x0300 && c <= 0x036F && c != 0x034F; }

// The mark's canonical combining class: marks of different classes (above, below, attached
// below…) may be written in any order, and a mark is blocked from its letter by an uncomposed one
// of its own class before it.
int CombiningClass(char16_t c) {
    switch (c) {
        case 0x0321: case 0x0322: case 0x0327: case 0x0328: return 202;  // attached below
        case 0x031B: return 216;                                          // attached above right
        case 0x0315: case 0x031A: case 0x0358: return 232;                // above right
        case 0x035C: case 0x035F: case 0x0362: return 233;                // double below
        case 0x035D: case 0x035E: case 0x0360: case 0x0361: return 234;   // double above
        case 0x0345: return 240;                                          // iota subscript
        default: break;
    }
    if (c >= 0x0334 && c <= 0x0338) return 1;  // overlays
    const bool below = (c >= 0x0316 && c <= 0x0319) || (c >= 0x031C && c <= 0x0320) || (c >= 0x0323 && c <= 0x0326) ||
                       (c >= 0x0329 && c <= 0x0333) || (c >= 0x0339 && c <= 0x033C) || (c >= 0x0347 && c <= 0x0349) ||
                       c == 0x034D || c == 0x034E || (c >= 0x0353 && c <= 0x0356) || c == 0x0359 || c == 0x035A;
    return below ? 220 : 230;
}

char16_t ToCase(char16_t c, bool upper) {
    if (c < 0x80) {  // the common case, without the walk through the other blocks
        if (upper) return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    }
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

bool IsCombiningMark(char16_t unit) {
    return (unit >= 0x0300 && unit <= 0x036F) || (unit >= 0x1AB0 && unit <= 0x1AFF) ||
           (unit >= 0x1DC0 && unit <= 0x1DFF) || (unit >= 0x20D0 && unit <= 0x20FF) || (unit >= 0xFE20 && unit <= 0xFE2F);
}

std::u16string ComposedAccents(std::u16string_view text) {
    if (std::none_of(text.begin(), text.end(), IsDiacritic)) return std::u16string(text);
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char16_t letter = text[at++];
        std::size_t end = at;
        while (end < text.size() && IsDiacritic(text[end])) ++end;
        if (end == at || IsDiacritic(letter)) {  // no marks, or marks with no letter before them
            out += letter;
            continue;
        }
        // The letter's own accents and those after it, in their canonical order; each is taken
        // into the letter where it composes and no mark of its class (or one drawn nearer the
        // letter) stayed apart before it. So "Á" and an ogonek is "Ą" and an acute, as the
        // letter written the other way round reads.
        std::u16string marks;
        while (const auto parts = Decomposed(letter)) {
            letter = parts->first;
            marks.insert(marks.begin(), parts->second);
        }
        for (const char16_t mark : text.substr(at, end - at)) marks += CanonicalMarks(mark);
        std::stable_sort(marks.begin(), marks.end(),
                         [](char16_t a, char16_t b) { return CombiningClass(a) < CombiningClass(b); });
        std::u16string apart;
        for (const char16_t mark : marks) {
            const bool blocked = !apart.empty() && CombiningClass(apart.back()) >= CombiningClass(mark);
            const char16_t composed = blocked ? 0 : Compose(letter, mark);
            if (composed != 0) letter = composed;
            else apart += mark;
        }
        out += letter;
        out += apart;
        at = end;
    }
    return out;
}

}  // namespace kurdop
