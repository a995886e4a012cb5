#include "people/Names.h"

#include <algorithm>
#include <unordered_map>

#include "base/TextCase.h"
#include "base/Utf16.h"
#include "namedays/NameDays.h"

using namespace kurdop::namedays;

namespace kurdop::people {
namespace {

constexpr int kLeapYear = 2024;  // a leap year: its days are every day the table has

std::vector<std::string_view> Names(std::string_view text) {
    std::vector<std::string_view> names;
    while (!text.empty()) {
        const std::size_t comma = text.find(", ");
        names.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 2);
    }
    return names;
}

// Blanks around a name: ASCII blanks and line ends, and the no-break spaces (U+00A0, U+202F) that
// a name copied from a web page or a document carries.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kNoBreak = "\xC2\xA0";
    constexpr std::string_view kNarrowNoBreak = "\xE2\x80\xAF";
    constexpr std::string_view kBlanks = " \t\r\n";
    auto plain = [](char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x80; };
    if (!text.empty() && plain(text.front()) && plain(text.back())) return text;  // nothing around it
    bool trimmed = true;
    while (trimmed) {
        trimmed = false;
        for (const std::string_view blank : {kNoBreak, kNarrowNoBreak}) {
            while (text.starts_with(blank)) text.remove_prefix(blank.size()), trimmed = true;
            while (text.ends_with(blank)) text.remove_suffix(blank.size()), trimmed = true;
        }
        const std::size_t first = text.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) return {};
        const std::size_t last = text.find_last_not_of(kBlanks);
        if (first != 0 || last + 1 != text.size()) trimmed = true;
        text = text.substr(first, last - first + 1);
    }
    return text;
}

// The name as names are compared: trimmed, lower case, its accents composed with their letters
// (a name written with combining accents, as some phones and Macs export it, reads as the same
// name written with accented letters).
std::u16string Folded(std::string_view name) { return LowerCase(ComposedAccents(ToUtf16(Trimmed(name)))); }

// The letter without its accent, for the letters of Hungarian and its neighbours' names.
char16_t Plain(char16_t c) {
    static constexpr std::u16string_view kAccented = u"áàâäãåčçďéèêëěíìîïľĺňñóòôöõőřŕšťúùûüűůýÿž";
    static constexpr std::u16string_view kPlain = u"aaaaaaccdeeeeeiiiillnnoooooorrstuuuuuuyyz";
    static_assert(kAccented.size() == kPlain.size());
    const std::size_t at = kAccented.find(c);
    return at == std::u16string_view::npos ? c : kPlain[at];
}

// The folded name without its accents: the letters' own, and any combining one left over.
std::u16string WithoutAccents(std::u16string folded) {
    std::u16string plain;
    plain.reserve(folded.size());
    for (const char16_t c : folded) {
        if (c < 0x80) plain += c;  // most letters of most names: no accent, no mark
        else if (!IsCombiningMark(c)) plain += Plain(c);
    }
    return plain;
}

// A name of the table: its spelling, its lower-case form, its days.
struct TableName {
    std::string spelling;
    std::u16string folded;
    std::vector<MonthDay> days;
};

// The table's names, found by their lower-case form.
struct NameTable {
    std::vector<TableName> names;
    std::unordered_map<std::u16string, std::size_t> byFolded;
};

const NameTable& Table() {
    static const NameTable table = [] {
        NameTable built;
        built.names.reserve(512);  // room for the register's 449 names: no growing on the way
        built.byFolded.reserve(512);
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(kLeapYear, month); ++day) {
                const std::string text = NamesOfDay(DateTime{kLeapYear, month, day});
                for (const std::string_view n : Names(text)) {
                    const std::u16string folded = Folded(n);
                    auto [at, added] = built.byFolded.emplace(folded, built.names.size());
                    if (added) built.names.push_back({std::string(n), folded, {}});
                    built.names[at->second].days.push_back({month, day});
                }
            }
        }
        return built;
    }();
    return table;
}

// The table's names by their lower-case form without accents, made when first asked for: the
// stored people's names, looked up at every start, are found by the lower-case form alone. Where
// two names differ only in accents, the first in the table's order is found.
const std::unordered_map<std::u16string, std::size_t>& ByPlain() {
    static const std::unordered_map<std::u16string, std::size_t> index = [] {
        const NameTable& table = Table();
        std::unordered_map<std::u16string, std::size_t> built;
        built.reserve(table.names.size());
        for (std::size_t i = 0; i < table.names.size(); ++i) built.emplace(WithoutAccents(table.names[i].folded), i);
        return built;
    }();
    return index;
}

// The typed name's first character upper case, the rest as typed ("mcKenzie" → "McKenzie").
std::string FirstUpper(std::string_view name) {
    if (name.empty()) return {};
    const std::u16string wide = ToUtf16(name);
    const std::size_t first = wide[0] >= 0xD800 && wide[0] <= 0xDBFF && wide.size() > 1 ? 2 : 1;
    return ProperCase(ToUtf8(std::u16string_view(wide).substr(0, first))) + ToUtf8(std::u16string_view(wide).substr(first));
}

}  // namespace

TypedName ReadTypedName(std::string_view typed) {
    const std::string_view trimmed = Trimmed(typed);
    if (trimmed.empty()) return {};
    const NameTable& table = Table();
    const std::u16string folded = Folded(trimmed);
    if (const auto at = table.byFolded.find(folded); at != table.byFolded.end()) {
        const TableName& t = table.names[at->second];
        return {NameKind::Register, t.spelling, {}, t.days};
    }
    if (const auto at = ByPlain().find(WithoutAccents(folded)); at != ByPlain().end()) {
        const TableName& t = table.names[at->second];
        return {NameKind::WithoutAccents, FirstUpper(trimmed), t.spelling, t.days};
    }
    return {NameKind::Own, FirstUpper(trimmed), {}, {}};
}

std::string_view WithoutBlanksAround(std::string_view text) { return Trimmed(text); }

std::vector<MonthDay> DaysOfName(std::string_view name) {
    // ReadTypedName's first look, without the spellings it makes for other names: every stored
    // person's name is looked up so when the people are read.
    const std::string_view trimmed = Trimmed(name);
    if (trimmed.empty()) return {};
    const NameTable& table = Table();
    const auto at = table.byFolded.find(Folded(trimmed));
    return at == table.byFolded.end() ? std::vector<MonthDay>() : table.names[at->second].days;
}

std::u16string PlainName(std::string_view name) { return WithoutAccents(Folded(name)); }

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

bool InRegister(std::string_view name) { return ReadTypedName(name).kind == NameKind::Register; }

std::string KeptName(std::string_view typed) { return ReadTypedName(typed).name; }

std::string AccentedRegisterName(std::string_view typed) { return ReadTypedName(typed).registerName; }

}  // namespace kurdop::people
