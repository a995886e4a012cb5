#include "people/ContactImport.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/TextCase.h"
#include "base/Utf16.h"

namespace kurdop::people {
namespace {

// Words a contact carries beside a name that are no given names: the kinship and respect words a
// person is called by ("Kati néni", "Feri bácsi", "Mama", "Zsuzsa keresztanya"), and titles
// written without their dot ("Dr Kovács Anna"); accents aside, as phones often drop them ("Kati
// neni"). None of them is a name of the register.
bool NoNameWord(std::string_view word) {
    static const std::unordered_set<std::u16string> kWords = [] {
        constexpr const char* kList[] = {
            // parents and grandparents, as children and grandchildren call them
            "anya", "anyu", "anyuka", "anyukám", "anyuci", "anyus", "anyám", "anyó", "anyóka", "apa", "apu",
            "apuka", "apukám", "apuci", "apus", "apám", "apó", "mama", "mami", "mamám", "mamika", "mamus",
            "mamuci", "mamóka", "papa", "papi", "papám", "papika", "papus", "nagyi", "nagymama", "nagymami",
            "nagyanya", "nagyanyó", "nagypapa", "nagypapi", "nagyapa", "nagyapó", "tata", "tati", "dédi",
            "dédmama", "dédpapa", "dédnagymama", "dédnagypapa",
            // the wider family
            "keresztanya", "keresztanyu", "keresztanyám", "keresztmama", "keresztapa", "keresztapu",
            "keresztapám", "keresztpapa", "keresztfiam", "keresztlányom", "keresztszülő", "nagynéni",
            "nagybácsi", "tesó", "tesóm", "testvér", "testvérem", "húg", "húgom", "húgi", "hugi", "öcs",
            "öcsém", "öcsi", "báty", "bátyám", "bátyó", "nővér", "nővérem", "sógor", "sógorom", "sógornő",
            "sógornőm", "unoka", "unokám", "unokatesó", "unokatestvér", "unokahúg", "unokaöcs", "anyós",
            "anyósom", "após", "apósom", "meny", "menyem", "vő", "vőm", "fiam", "lányom", "férjem",
            "feleségem", "párom", "koma", "komám", "komaasszony",
            // respect words and titles
            "néni", "nénike", "néne", "bácsi", "bácsika", "bá", "úr", "úrnő", "asszony", "kisasszony",
            "hölgy", "dr", "doki", "doktor", "doktornő", "prof", "tanár", "tanárnő", "tanító", "tanítónő",
            "főnök", "atya", "szomszéd", "kolléga", "ifj", "id", "özv", "özvegy",
        };
        std::unordered_set<std::u16string> plain;
        for (const char* listed : kList) plain.insert(PlainName(listed));
        return plain;
    }();
    return kWords.count(PlainName(word)) > 0;
}

// The words of a name: blank-separated, without punctuation around them; titles and
// abbreviations ("dr.", "ifj."), the words above and notes in brackets ("Zoli (munka)") left out.
std::vector<std::string_view> Words(std::string_view text) {
    constexpr std::string_view kBrackets = "()[]";
    std::vector<std::string_view> words;
    std::size_t i = 0;
    int depth = 0;  // inside a note in brackets; one never closed runs to the end
    while (i < text.size()) {
        const char c = text[i];
        if (c == '(' || c == '[') ++depth;
        if ((c == ')' || c == ']') && depth > 0) --depth;
        if (depth > 0 || c == ' ' || kBrackets.find(c) != std::string_view::npos) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && kBrackets.find(text[end]) == std::string_view::npos) ++end;
        std::string_view word = text.substr(i, end - i);
        i = end;
        const bool abbreviation = word.back() == '.';
        constexpr std::string_view kAround = ",;:\"'/";
        while (!word.empty() && kAround.find(word.front()) != std::string_view::npos) word.remove_prefix(1);
        while (!word.empty() && kAround.find(word.back()) != std::string_view::npos) word.remove_suffix(1);
        if (!word.empty() && !abbreviation && !NoNameWord(word)) words.push_back(word);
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

// Given names of the register that are common Hungarian family names too ("Simon Balázs", "Pál
// Anna", "Virág Éva"): before another given name, such a word is the family name.
bool AlsoFamilyName(std::string_view word) {
    static const std::unordered_set<std::u16string> kNames = [] {
        constexpr const char* kList[] = {
            "ábrahám", "ádám", "albert", "ambrus", "andrás", "antal", "balázs", "bálint", "benedek", "bernát",
            "boldizsár", "buda", "dávid", "dénes", "egyed", "elek", "fábián", "farkas", "fülöp", "gábor",
            "gál", "gáspár", "gergely", "györgy", "gyula", "herman", "illés", "imre", "jakab", "jános",
            "jónás", "józsef", "kálmán", "kelemen", "kende", "kristóf", "lajos", "lászló", "lázár", "lénárd",
            "lukács", "márton", "máté", "mátyás", "mihály", "miklós", "mózes", "orbán", "pál", "péter",
            "rózsa", "salamon", "sándor", "sebestyén", "simon", "szilárd", "tamás", "vince", "virág",
            "zsigmond",
        };
        std::unordered_set<std::u16string> names;
        for (const char* name : kList) names.insert(PlainName(name));
        return names;
    }();
    return kNames.count(PlainName(word)) > 0;
}

// The given name of a whole name written in one field. Hungarian order, the family name first,
// unless the name shows the other: the first given name after the family name (or names, as in
// "Kovácsné Nagy Anna") is the one a person is called by ("Kovács Anna Mária" is Anna). Where the
// words are all given names, with no family name among them, the first is ("Anna Mária").
std::string_view GivenInWholeName(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return words.empty() ? std::string_view() : words.front();
    std::size_t family = 0;
    while (family + 1 < words.size() && LooksLikeFamilyName(words[family]) && !Known(words[family])) ++family;
    if (family > 0) return words[family];
    // The other order shows in a known given name first and a family name last ("Éva Kovács").
    if (Known(words.front()) && LooksLikeFamilyName(words.back())) return words.front();
    // A first word the register does not know, or one that is a family name too, is the family
    // name before the given one: "Simon Balázs" is Balázs.
    if (Known(words[1]) && (!Known(words.front()) || AlsoFamilyName(words.front()))) return words[1];
    if (Known(words.front())) return words.front();  // "Anna Mária", "Mária Anna"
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

bool NamedAndReadable(const Person& person) {
    return !person.name.empty() && !UnreadableText(person.name) && !UnreadableText(person.formOfAddress);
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
        // An address that is none would keep the person from being added: it is left out, the
        // person kept without one.
        if (GoodEmail(contact.email)) row.person.email = contact.email;
        std::u16string key = PersonKey(row.person.formOfAddress);
        row.duplicate = seen.Has(key, row.person.birthday);
        row.ticked = !row.duplicate && NamedAndReadable(row.person) && (row.nameDayKnown || row.person.birthday);
        // Only a row that can be added hides the same person further on: two exports put together
        // may hold the card without a day first and the one with the birthday after it.
        if (row.ticked) seen.Add(std::move(key), row.person.birthday);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace kurdop::people
