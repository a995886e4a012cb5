#include "people/Names.h"

#include <algorithm>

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

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::u16string Folded(std::string_view name) { return LowerCase(ToUtf16(Trimmed(name))); }

// The letter without its accent, for the letters of Hungarian and its neighbours' names.
char16_t Plain(char16_t c) {
    static constexpr std::u16string_view kAccented = u"áàâäãåčçďéèêëěíìîïľĺňñóòôöõőřŕšťúùûüűůýÿž";
    static constexpr std::u16string_view kPlain = u"aaaaaaccdeeeeeiiiillnnoooooorrstuuuuuuyyz";
    static_assert(kAccented.size() == kPlain.size());
    const std::size_t at = kAccented.find(c);
    return at == std::u16string_view::npos ? c : kPlain[at];
}

std::u16string WithoutAccents(std::u16string folded) {
    for (char16_t& c : folded) c = Plain(c);
    return folded;
}

// A name of the table: its spelling, its lower-case form, that form without accents, its days.
struct TableName {
    std::string spelling;
    std::u16string folded;
    std::u16string plain;
    std::vector<MonthDay> days;
};

// The table's names in the order of their spelling.
const std::vector<TableName>& Table() {
    static const std::vector<TableName> table = [] {
        std::vector<TableName> built;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(kLeapYear, month); ++day) {
                const std::string text = NamesOfDay(DateTime{kLeapYear, month, day});
                for (const std::string_view n : Names(text)) {
                    auto at = std::find_if(built.begin(), built.end(), [&](const TableName& t) { return t.spelling == n; });
                    if (at == built.end()) {
                        const std::u16string folded = Folded(n);
                        built.push_back({std::string(n), folded, WithoutAccents(folded), {}});
                        at = built.end() - 1;
                    }
                    at->days.push_back({month, day});
                }
            }
        }
        std::sort(built.begin(), built.end(), [](const TableName& a, const TableName& b) { return a.spelling < b.spelling; });
        return built;
    }();
    return table;
}


const TableName* BySpelling(std::string_view name) {
    const auto& table = Table();
    const auto at = std::lower_bound(table.begin(), table.end(), name,
                                     [](const TableName& t, std::string_view n) { return t.spelling < n; });
    return at != table.end() && at->spelling == name ? &*at : nullptr;
}

const TableName* ByFolded(const std::u16string& folded, bool withoutAccents) {
    for (const TableName& t : Table()) {
        if ((withoutAccents ? t.plain : t.folded) == folded) return &t;
    }
    return nullptr;
}

}  // namespace

std::vector<MonthDay> DaysOfName(std::string_view name) {
    const TableName* found = BySpelling(name);
    return found ? found->days : std::vector<MonthDay>();
}

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

bool InRegister(std::string_view name) { return ByFolded(Folded(name), false) != nullptr; }

std::string KeptName(std::string_view typed) {
    const std::string_view name = Trimmed(typed);
    if (const TableName* found = ByFolded(Folded(name), false)) return found->spelling;
    if (name.empty()) return {};
    // The first character upper case, the rest as typed ("mcKenzie" → "McKenzie").
    const std::u16string wide = ToUtf16(name);
    const std::size_t first = wide[0] >= 0xD800 && wide[0] <= 0xDBFF && wide.size() > 1 ? 2 : 1;
    return ProperCase(ToUtf8(std::u16string_view(wide).substr(0, first))) + ToUtf8(std::u16string_view(wide).substr(first));
}

std::string AccentedRegisterName(std::string_view typed) {
    const std::u16string folded = Folded(typed);
    if (folded.empty() || ByFolded(folded, false)) return {};
    const TableName* found = ByFolded(WithoutAccents(folded), true);
    return found ? found->spelling : std::string();
}

}  // namespace kurdop::people
