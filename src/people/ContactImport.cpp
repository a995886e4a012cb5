#include "people/ContactImport.h"

#include <algorithm>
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
// cannot tell the two apart), and a married woman's "…né"; accents aside ("Kovacs").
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
        for (const char* name : kNames) names.insert(PlainName(name));
        return names;
    }();
    return EndsWith(word, "né") || kCommon.count(PlainName(word)) > 0;
}

// Whether the register knows the word as a given name, as it is or but for its accents ("Laszlo").
bool Known(std::string_view word) {
    const NameKind kind = ReadTypedName(word).kind;
    return kind == NameKind::Register || kind == NameKind::WithoutAccents;
}

// The given name of a whole name written in one field. Hungarian order, the family name first,
// unless the name shows the other: the first given name after the family name (or names, as in
// "Kovácsné Nagy Anna") is the one a person is called by ("Kovács Anna Mária" is Anna).
std::string_view GivenInWholeName(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return words.empty() ? std::string_view() : words.front();
    std::size_t family = 0;
    while (family + 1 < words.size() && LooksLikeFamilyName(words[family]) && !Known(words[family])) ++family;
    if (family > 0) return words[family];
    // The other order shows in a known given name first and a family name last ("Éva Kovács").
    if (Known(words.front()) && LooksLikeFamilyName(words.back())) return words.front();
    if (Known(words[1])) return words[1];  // "Simon Balázs": both given names, Hungarian order
    if (Known(words.front())) return words.front();
    // Names the register does not have: a family name last tells the other order ("Hanna Kiss").
    return LooksLikeFamilyName(words.back()) ? words.front() : words[1];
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

// What tells one person from another: the full name's words in any order, letter case, accents
// and punctuation around them aside ("Kovács Anna" is "anna kovacs"). The given name is read from
// the full name, or chosen by the user for a kept person: it tells nobody apart.
std::u16string PersonKey(std::string_view fullName) {
    const std::u16string plain = PlainName(fullName);
    std::vector<std::u16string_view> words;
    std::size_t i = 0;
    while (i < plain.size()) {
        while (i < plain.size() && plain[i] == u' ') ++i;
        std::size_t end = i;
        while (end < plain.size() && plain[end] != u' ') ++end;
        std::u16string_view word(plain.data() + i, end - i);
        i = end;
        constexpr std::u16string_view kAround = u",;:()\"'/";
        while (!word.empty() && kAround.find(word.front()) != std::u16string_view::npos) word.remove_prefix(1);
        while (!word.empty() && kAround.find(word.back()) != std::u16string_view::npos) word.remove_suffix(1);
        if (!word.empty()) words.push_back(word);
    }
    std::sort(words.begin(), words.end());
    std::u16string key;
    for (const std::u16string_view word : words) key.append(word).push_back(u' ');
    return key;
}

// The people already seen (kept, or rows before), to find a duplicate in constant time: one
// person where the keys agree and the birthdays do not differ (none known, or the year of
// either unknown, is no difference).
class Seen {
public:
    bool Has(const std::u16string& key, const std::optional<Birthday>& birthday) const {
        const auto found = people_.find(key);
        if (found == people_.end()) return false;
        const Birthdays& seen = found->second;
        if (!birthday || seen.someWithout) return true;
        const int day = birthday->month * 100 + birthday->day;
        if (birthday->year == 0) return seen.days.count(day) > 0;
        return seen.daysWithoutYear.count(day) > 0 || seen.dates.count(birthday->year * 10000 + day) > 0;
    }
    void Add(std::u16string key, const std::optional<Birthday>& birthday) {
        Birthdays& seen = people_[std::move(key)];
        if (!birthday) {
            seen.someWithout = true;
            return;
        }
        const int day = birthday->month * 100 + birthday->day;
        seen.days.insert(day);
        if (birthday->year == 0) seen.daysWithoutYear.insert(day);
        else seen.dates.insert(birthday->year * 10000 + day);
    }

private:
    struct Birthdays {
        bool someWithout = false;                 // one seen without a birthday
        std::unordered_set<int> days;             // MMDD of every birthday seen
        std::unordered_set<int> daysWithoutYear;  // MMDD of those seen without a year
        std::unordered_set<int> dates;            // YYYYMMDD of those seen with one
    };
    std::unordered_map<std::u16string, Birthdays> people_;
};

}  // namespace

bool OnePerson(const Person& imported, const Person& other) {
    if (PersonKey(imported.formOfAddress) != PersonKey(other.formOfAddress)) return false;
    Seen seen;
    seen.Add(PersonKey(other.formOfAddress), other.birthday);
    return seen.Has(PersonKey(imported.formOfAddress), imported.birthday);
}

bool UnreadableText(std::string_view text) {
    for (const char16_t unit : ToUtf16(text)) {
        if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0xFFFD) return true;
    }
    return false;
}

std::string GivenNameOf(const Contact& contact) {
    const std::vector<std::string_view> given = Words(contact.givenName);
    const std::vector<std::string_view> family = Words(contact.familyName);
    const std::vector<std::string_view> formatted = Words(contact.formattedName);
    std::string_view name;
    if (!given.empty() && !family.empty()) {
        if (!Known(given.front()) && LooksLikeFamilyName(given.front())) {
            // The two swapped ("Kovács" as the given name, "Anna" as the family name).
            std::vector<std::string_view> whole = given;
            whole.insert(whole.end(), family.begin(), family.end());
            name = GivenInWholeName(whole);
        } else {
            name = given.front();
        }
    } else if (!given.empty()) {
        name = GivenInWholeName(given);  // the whole name in the given name's field
    } else if (family.size() > 1 || formatted.empty()) {
        name = GivenInWholeName(family);  // ... in the family name's field
    } else {
        name = GivenInWholeName(formatted);
    }
    return InRegister(name) ? KeptName(name) : WithinUnits(KeptName(name), kNameMax);
}

std::vector<ImportRow> ImportRows(const std::vector<Contact>& contacts, const std::vector<Person>& kept,
                                  const DateTime& today) {
    Seen seen;
    for (const Person& person : kept) seen.Add(PersonKey(person.formOfAddress), person.birthday);
    // A name is looked up once, not once per contact.
    std::unordered_map<std::string, TypedName> names;
    std::vector<ImportRow> rows;
    rows.reserve(contacts.size());
    for (const Contact& contact : contacts) {
        ImportRow row{};
        const std::string given = GivenNameOf(contact);
        auto found = names.find(given);
        if (found == names.end()) found = names.emplace(given, ReadTypedName(given)).first;
        const TypedName& name = found->second;
        row.person.name = given;
        if (name.kind == NameKind::Register || name.kind == NameKind::WithoutAccents) {
            // A register name written without its accents ("Laszlo") is offered as the
            // register's, with its days; the card's spelling stays at hand for the user.
            row.nameDayKnown = true;
            row.person.days = name.days;
            if (name.kind == NameKind::WithoutAccents) {
                row.person.name = name.registerName;
                row.cardSpelling = given;
            } else {
                row.person.name = name.name;
            }
        }
        std::string address = contact.formattedName;
        if (address.empty()) address = Joined(Joined(contact.familyName, contact.givenName), contact.additionalNames);
        if (address.empty()) address = row.person.name;
        row.person.formOfAddress = WithinUnits(address, kFormOfAddressMax);
        row.person.birthday = contact.birthday;
        // A year still to come is no birthday the people dialog takes, as a year too early for
        // anyone living is none either.
        if (row.person.birthday && !GoodBirthday(*row.person.birthday, today)) row.person.birthday->year = 0;
        std::u16string key = PersonKey(row.person.formOfAddress);
        row.duplicate = seen.Has(key, row.person.birthday);
        const bool readable = !UnreadableText(row.person.name) && !UnreadableText(row.person.formOfAddress);
        row.ticked = !row.duplicate && readable && !row.person.name.empty() && (row.nameDayKnown || row.person.birthday);
        seen.Add(std::move(key), row.person.birthday);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace kurdop::people
