/*
 * Splits a vCard file's bytes into lines and reads each property's head: the colon that ends it,
 * its name without a group prefix, and the parameters that matter (encoding, charset, language,
 * preference). Lines hands out one line at a time, and Peek shows the next one without taking it,
 * so the reader can tell whether that line goes on the current value. StartsProperty tells a new
 * property from the rest of a cut quoted-printable value. Every comparison of letters ignores case
 * for ASCII only.
 */
#include "people/VCardLines.h"

#include <algorithm>

namespace kurdop::people {
namespace {

// Only ASCII letters are lowered; bytes of UTF-8 or windows-1250 letters pass unchanged, and no
// locale is consulted.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerLetters(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = Lower(c);
    return lower;
}

}  // namespace

// Texts of different lengths never match, so "FN" never matches "FNAME".
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed: CR and LF never reach here, since Lines cuts them off.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

// Where a line's own text begins: after any byte order marks before it. Exports put together into
// one file ("copy /b a.vcf+b.vcf", two UTF-16 files alike) carry the second one's mark before its
// first line.
std::size_t AfterByteOrderMarks(std::string_view bytes, std::size_t at) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    while (bytes.substr(at, kMark.size()) == kMark) at += kMark.size();
    return at;
}

}  // namespace

// A line ends at CR, LF or CR LF. LF CR counts as two breaks, which gives an empty line that the
// reader passes over.
std::string_view Lines::Next() {
    const std::size_t start = AfterByteOrderMarks(bytes_, pos_);
    std::size_t end = start;
    while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
    pos_ = end;
    // "A\r\nB" gives "A", then "B": the CR and the LF after it are taken as one break.
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return bytes_.substr(start, end - start);
}

// This matches Next but leaves pos_ as it is, so calling it repeatedly always returns the same
// line.
std::string_view Lines::Peek() const {
    const std::size_t start = AfterByteOrderMarks(bytes_, pos_);
    std::size_t end = start;
    while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
    return bytes_.substr(start, end - start);
}

// This matches case as written; it relies on ParseHead having lowered the language, so "HU-hu"
// arrives as "hu-hu".
bool Hungarian(std::string_view language) { return language == "hu" || language.substr(0, 3) == "hu-"; }

// A colon inside double quotes belongs to a parameter value, as in TYPE="a:b". A quote left open
// means no colon is found (npos), and the line is passed over.
std::size_t ValueColon(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == ':' && !quoted) return i;
    }
    return std::string_view::npos;
}

Head ParseHead(std::string_view head) {
    Head parsed;
    std::size_t cut = head.find(';');
    std::string_view name = Trimmed(head.substr(0, cut));
    // A group prefix is cut at the last dot: "item1.EMAIL" reads as "EMAIL".
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    parsed.name = name;
    while (cut != std::string_view::npos) {
        const std::size_t start = cut + 1;
        bool quoted = false;
        std::size_t end = start;
        // Semicolons inside quotes stay within one parameter.
        while (end < head.size() && (head[end] != ';' || quoted)) {
            if (head[end] == '"') quoted = !quoted;
            ++end;
        }
        const std::string_view param = head.substr(start, end - start);
        cut = end < head.size() ? end : std::string_view::npos;
        const std::size_t equals = param.find('=');
        const std::string_view key = Trimmed(param.substr(0, equals));
        // A parameter without '=' is its own value, as in version 2.1's bare "QUOTED-PRINTABLE" or
        // "PREF"; that is why such a value is checked as an encoding.
        std::string_view value = equals == std::string_view::npos ? key : Trimmed(param.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        const bool encoding = equals == std::string_view::npos || SameLetters(key, "encoding");
        if (encoding && SameLetters(value, "quoted-printable")) parsed.quotedPrintable = true;
        if (encoding && (SameLetters(value, "base64") || SameLetters(value, "b"))) parsed.base64 = true;
        if (equals != std::string_view::npos && SameLetters(key, "charset")) {
            parsed.charsetGiven = true;
            parsed.charset = CharsetNamed(value);
        }
        if (equals != std::string_view::npos && SameLetters(key, "language")) parsed.language = LowerLetters(value);
        // A bare PREF counts, but of PREF with a value only "1" does, so "PREF=2" is not
        // preferred.
        if (equals == std::string_view::npos ? SameLetters(key, "pref") : SameLetters(key, "pref") && Trimmed(value) == "1") {
            parsed.preferred = true;
        }
        if (equals != std::string_view::npos && SameLetters(key, "type")) {
            // A list of types: "INTERNET,PREF", quoted or not.
            for (std::size_t from = 0; from <= value.size();) {
                const std::size_t comma = std::min(value.find(',', from), value.size());
                if (SameLetters(Trimmed(value.substr(from, comma - from)), "pref")) parsed.preferred = true;
                from = comma + 1;
            }
        }
    }
    return parsed;
}

bool StartsProperty(std::string_view line) {
    const std::size_t colon = ValueColon(line);
    if (colon == std::string_view::npos) return false;
    // If the line has no semicolon, find returns npos and min picks the colon, so the name is the
    // whole head.
    std::string_view name = line.substr(0, std::min(colon, line.find(';')));
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    if (name.empty()) return false;
    for (const char c : name) {
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '-') return false;
    }
    // Any name starting with "x-" counts as long as something follows it; a bare "x-" does not.
    if (name.size() > 2 && SameLetters(name.substr(0, 2), "x-")) return true;
    constexpr std::string_view kNames[] = {
        "begin", "end", "version", "fn", "n", "nickname", "photo", "bday", "anniversary", "gender", "adr", "label",
        "tel", "email", "mailer", "impp", "lang", "tz", "geo", "title", "role", "logo", "agent", "org", "member",
        "related", "categories", "note", "prodid", "rev", "sort-string", "sound", "uid", "clientpidmap", "url",
        "key", "fburl", "caladruri", "caluri", "source", "kind", "xml", "class", "name", "profile",
    };
    for (const std::string_view known : kNames) {
        if (SameLetters(name, known)) return true;
    }
    return false;
}

// Unlike StartsProperty, the head here must be exactly the keyword, with no parameters or group.
// It is used on an AGENT's own value, such as "BEGIN:VCARD".
bool IsCardLine(std::string_view line, std::string_view keyword) {
    const std::size_t colon = line.find(':');
    return colon != std::string_view::npos && SameLetters(Trimmed(line.substr(0, colon)), keyword) &&
           SameLetters(Trimmed(line.substr(colon + 1)), "vcard");
}

}  // namespace kurdop::people
