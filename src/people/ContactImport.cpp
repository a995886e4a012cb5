#include "people/ContactImport.h"

#include <unordered_map>
#include <unordered_set>

#include "base/TextCase.h"
#include "base/Utf16.h"

namespace kurdop::people {
namespace {

// The words of a name: blank-separated, without punctuation around them, titles and
// abbreviations ("dr.", "ifj.") left out.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        std::string_view word = text.substr(i, end - i);
        i = end;
        const bool abbreviation = !word.empty() && word.back() == '.';
        constexpr std::string_view kAround = ",;:()\"'/";
        while (!word.empty() && kAround.find(word.front()) != std::string_view::npos) word.remove_prefix(1);
        while (!word.empty() && kAround.find(word.back()) != std::string_view::npos) word.remove_suffix(1);
        if (!word.empty() && !abbreviation) words.push_back(word);
    }
    return words;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Family names common in Hungary that are no given names (those that are, like Balázs or Pál,
// cannot tell the two fields apart), and a married woman's "…né".
bool LooksLikeFamilyName(std::string_view word) {
    static const std::unordered_set<std::u16string> kCommon = [] {
        constexpr const char* kNames[] = {
            "nagy",     "kovács",  "tóth",    "szabó",    "horváth", "varga",   "kiss",    "molnár",  "németh",
            "farkas",   "balogh",  "papp",    "takács",   "juhász",  "lakatos", "mészáros", "oláh",   "rácz",
            "fekete",   "szilágyi", "török",  "fehér",    "gál",     "kis",     "szűcs",   "kocsis",  "orsós",
            "pintér",   "fodor",   "szalai",  "sipos",    "magyar",  "gulyás",  "bíró",    "biró",    "király",
            "balog",    "katona",  "bogdán",  "boros",    "fazekas", "orosz",   "somogyi", "veres",   "vincze",
            "hegedűs",  "budai",   "deák",    "pap",      "vass",    "szőke",   "vörös",   "lengyel", "bognár",
            "bodnár",   "hajdu",   "halász",  "kozma",    "székely", "pásztor", "bakos",   "dudás",   "major",
            "barna",    "novák",   "soós",    "nemes",    "pataki",  "balla",   "faragó",  "kerekes", "borbély",
            "barta",    "szekeres", "mezei",  "csonka",   "kun",     "medve",   "hegyi",   "kardos",  "szénási",
        };
        std::unordered_set<std::u16string> names;
        for (const char* name : kNames) names.insert(ToUtf16(name));
        return names;
    }();
    return EndsWith(word, "né") || kCommon.count(LowerCase(ToUtf16(word))) > 0;
}

std::string_view FirstRegisterName(const std::vector<std::string_view>& words, bool lastFirst) {
    if (words.empty()) return {};
    const std::string_view first = lastFirst ? words.back() : words.front();
    const std::string_view second = lastFirst ? words.front() : words.back();
    if (InRegister(first)) return first;
    if (InRegister(second)) return second;
    return {};
}

// A name the register does not have, from a full name in either order.
std::string_view OwnName(const std::vector<std::string_view>& words) {
    if (words.empty()) return {};
    if (words.size() > 1 && LooksLikeFamilyName(words.front())) return words.back();
    return words.front();
}

std::string WithinUnits(std::string_view text, std::size_t units) {
    const std::u16string wide = ToUtf16(text);
    if (wide.size() <= units) return std::string(text);
    return ToUtf8(Utf16Prefix(wide, units));
}

std::string Joined(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    return std::string(a) + ' ' + std::string(b);
}

std::u16string Folded(std::string_view text) { return LowerCase(ToUtf16(text)); }

// The people already seen (kept, or rows before), to find a duplicate in constant time.
class Seen {
public:
    bool Has(const Person& person) const {
        const std::u16string name = Folded(person.name) + u'\n';
        if (addresses_.count(name + Folded(person.formOfAddress))) return true;
        if (!person.birthday) return false;
        const auto found = birthdays_.find(name + DayKey(*person.birthday));
        if (found == birthdays_.end()) return false;
        const int year = person.birthday->year;
        return year == 0 || found->second.count(0) || found->second.count(year);
    }
    void Add(const Person& person) {
        const std::u16string name = Folded(person.name) + u'\n';
        addresses_.insert(name + Folded(person.formOfAddress));
        if (person.birthday) birthdays_[name + DayKey(*person.birthday)].insert(person.birthday->year);
    }

private:
    static std::u16string DayKey(const Birthday& birthday) {
        return {static_cast<char16_t>(u'A' + birthday.month), static_cast<char16_t>(u'A' + birthday.day)};
    }
    std::unordered_set<std::u16string> addresses_;
    std::unordered_map<std::u16string, std::unordered_set<int>> birthdays_;
};

}  // namespace

bool UnreadableText(std::string_view) { return false; }

std::string GivenNameOf(const Contact& contact) {
    const std::vector<std::string_view> given = Words(contact.givenName);
    const std::vector<std::string_view> family = Words(contact.familyName);
    std::string_view name;
    if (!given.empty() && InRegister(given.front())) {
        name = given.front();
    } else if (family.empty() && given.size() > 1 && InRegister(given.back())) {
        name = given.back();  // "Kovács Anna" typed into the given name's field
    } else if (given.empty() || LooksLikeFamilyName(given.front())) {
        // The whole name in the family name's field, or the two swapped: Hungarian order first.
        name = FirstRegisterName(family, true);
    }
    const std::vector<std::string_view> formatted = Words(contact.formattedName);
    if (name.empty() && given.empty()) name = FirstRegisterName(formatted, false);
    if (name.empty()) name = OwnName(given);
    if (name.empty()) name = OwnName(formatted);
    if (name.empty()) name = OwnName(family);
    return InRegister(name) ? KeptName(name) : WithinUnits(KeptName(name), kNameMax);
}

std::vector<ImportRow> ImportRows(const std::vector<Contact>& contacts, const std::vector<Person>& kept,
                                  const DateTime& today) {
    Seen seen;
    for (const Person& person : kept) seen.Add(person);
    // A name's days are looked up in the whole year's table: once per name, not per contact.
    std::unordered_map<std::string, std::vector<MonthDay>> daysOf;
    std::vector<ImportRow> rows;
    rows.reserve(contacts.size());
    for (const Contact& contact : contacts) {
        ImportRow row{};
        row.person.name = GivenNameOf(contact);
        std::string address = contact.formattedName;
        if (address.empty()) address = Joined(contact.familyName, contact.givenName);
        if (address.empty()) address = row.person.name;
        row.person.formOfAddress = WithinUnits(address, kFormOfAddressMax);
        row.person.birthday = contact.birthday;
        // A year still to come is no birthday the people dialog takes, as a year too early for
        // anyone living is none either.
        if (row.person.birthday && !GoodBirthday(*row.person.birthday, today)) row.person.birthday->year = 0;
        row.nameDayKnown = InRegister(row.person.name);
        if (row.nameDayKnown) {
            auto found = daysOf.find(row.person.name);
            if (found == daysOf.end()) found = daysOf.emplace(row.person.name, DaysOfName(row.person.name)).first;
            row.person.days = found->second;
        }
        row.duplicate = seen.Has(row.person);
        row.ticked = !row.duplicate && !row.person.name.empty() && (row.nameDayKnown || row.person.birthday);
        seen.Add(row.person);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace kurdop::people
