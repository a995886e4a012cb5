/*
 * Turns vCard value bytes into UTF-8 text with stateless functions, each walking its input once.
 * CharsetNamed reads a CHARSET parameter. DecodeQuotedPrintable gives back raw bytes, which
 * ToUtf8From reads in that set through the 128-entry tables for the upper half. SplitComponents
 * cuts a structured value, Unescape resolves each part's escapes, and OneLine folds text to a
 * single line. IsUtf8 and WithoutCutCharacter check or trim UTF-8 as it stands, and
 * Utf8FromUtf16Bytes converts UTF-16 file bytes.
 */
#include "people/VCardText.h"

#include "base/Utf16.h"

namespace kurdop::people {
namespace {

// 0x80..0xFF of ISO-8859-2 (Latin-2).
constexpr char16_t kIso88592[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// 0x80..0xFF of windows-1250 (Central European Windows); U+FFFD where it has no character.
constexpr char16_t kWindows1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// 0x80..0x9F of windows-1252; from 0xA0 on it is ISO-8859-1.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// ASCII only: bytes outside A..Z pass unchanged, including every byte of a multi-byte UTF-8
// character.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Blanks and quotation marks at both ends go first, so CHARSET="Windows-1250" still matches. An
// unmatched or empty name falls back to UTF-8.
Charset CharsetNamed(std::string_view name) {
    while (!name.empty() && (name.front() == ' ' || name.front() == '"')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '"')) name.remove_suffix(1);
    constexpr struct {
        std::string_view name;
        Charset charset;
    } kNames[] = {
        {"iso-8859-1", Charset::Latin1},       {"iso8859-1", Charset::Latin1},   {"latin1", Charset::Latin1},
        {"iso-8859-2", Charset::Latin2},       {"iso8859-2", Charset::Latin2},   {"latin2", Charset::Latin2},
        {"windows-1250", Charset::Windows1250}, {"cp1250", Charset::Windows1250}, {"x-cp1250", Charset::Windows1250},
        {"windows-1252", Charset::Windows1252}, {"cp1252", Charset::Windows1252},
    };
    for (const auto& known : kNames) {
        if (SameLetters(name, known.name)) return known.charset;
    }
    return Charset::Utf8;
}

// The lead byte fixes how many continuation bytes follow and the top bits of the code point. C0,
// C1 and F5..FF are never accepted as leads, which rejects two-byte overlongs and values beyond
// the Unicode range from the lead alone.
bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, cp = lead & 0x07;
        } else {
            return false;
        }
        // The bytes left, lead included, must outnumber the continuation bytes. A lone E2 at the
        // end leaves 1, not more than 2, so the text is rejected rather than read past its end.
        if (bytes.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Longer overlongs and surrogates show only in the assembled value: E0 80 80 gives 0,
        // below 0x800, and ED A0 80 gives 0xD800.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// Three bytes back is enough for a four-byte sequence cut after three. For a trailing E2 82, back
// 1 is a continuation byte and back 2 is E2, which asks for 3 bytes; 3 > 2, so both are dropped. A
// complete C3 A9 is kept.
std::string_view WithoutCutCharacter(std::string_view bytes) {
    // The last lead byte among the final three, and whether its sequence is shorter than it says.
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    return bytes;
}

std::string ToUtf8From(std::string_view bytes, Charset charset) {
    // Valid UTF-8 is copied unchanged; only text that fails IsUtf8 takes the UTF-16 round trip.
    if (charset == Charset::Utf8) return IsUtf8(bytes) ? std::string(bytes) : ToUtf8(ToUtf16(bytes));
    std::u16string wide;
    wide.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Below 0x80 each of these sets agrees with ASCII. Latin1 also keeps bytes from 0x80 on
        // through the default branch, since ISO-8859-1 bytes equal their code points.
        char16_t unit = b;
        if (b >= 0x80) {
            switch (charset) {
            case Charset::Latin2: unit = kIso88592[b - 0x80]; break;
            case Charset::Windows1250: unit = kWindows1250[b - 0x80]; break;
            // windows-1252 differs from ISO-8859-1 only in 0x80..0x9F, so the short table covers
            // just those bytes.
            case Charset::Windows1252: unit = b < 0xA0 ? kWindows1252[b - 0x80] : b; break;
            default: break;
            }
        }
        wide += unit;
    }
    return ToUtf8(wide);
}

// For example, "A=3D=\r\nB=x=" gives "A=B=x": =3D becomes '=', the soft break vanishes, "=x" keeps
// its '=', and the final '=' with nothing after it is dropped.
std::string DecodeQuotedPrintable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
            continue;
        }
        if (i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) {
            // A soft line break left in the value.
            if (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n') ++i;
            ++i;
        } else if (i + 1 < text.size()) {
            out += '=';
        }  // else a soft line break at the value's very end, with nothing after it
    }
    return out;
}

// A backslash makes the loop skip the next byte, so "\;" never cuts. "Kis;Anna;;" gives "Kis",
// "Anna", "" and "". An empty value still gives one empty component.
std::vector<std::string_view> SplitComponents(std::string_view value) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            ++i;
        } else if (value[i] == ';') {
            parts.push_back(value.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(value.substr(start < value.size() ? start : value.size()));
    return parts;
}

// The escaped byte is taken as it is, so with listCommas "a\,b,c" gives "a,b c".
std::string Unescape(std::string_view text, bool listCommas) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (++i == text.size()) break;
            out += text[i] == 'n' || text[i] == 'N' ? '\n' : text[i];
        } else {
            out += listCommas && c == ',' ? ' ' : c;
        }
    }
    return out;
}

// blank is set only once out holds something, so leading blanks vanish. The single ' ' is written
// only before the next kept byte, so trailing blanks never appear: "\t Kis  Anna \n" gives "Kis
// Anna".
std::string OneLine(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool blank = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // A NUL is no character of the text: "Bal\0ázs" is Balázs (a blank would cut the name).
        if (b == 0) continue;
        bool isBlank = b <= 0x20 || b == 0x7F;
        std::size_t width = 1;
        // U+0085 and the C1 controls (C2 80..9F), and the no-break space U+00A0 (C2 A0).
        if (b == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            // C2 80..C2 A0 count as one two-byte blank; width makes the loop step over the second
            // byte as well.
            if (next >= 0x80 && next <= 0xA0) isBlank = true, width = 2;
        }
        if (isBlank) {
            blank = !out.empty();
            i += width - 1;
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += utf8[i];
    }
    return out;
}

// Big-endian takes the first byte of each pair as the high byte, so 00 41 and, little-endian, 41
// 00 both give U+0041. Surrogate halves go to ToUtf8 as separate units.
std::string Utf8FromUtf16Bytes(std::string_view bytes, bool bigEndian) {
    std::u16string wide;
    wide.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        wide += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return ToUtf8(wide);
}

}  // namespace kurdop::people
