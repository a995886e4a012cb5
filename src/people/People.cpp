#include "people/People.h"

#include <algorithm>
#include <array>
#include <limits>

#include "namedays/NameDays.h"
#include "base/Percent.h"
#include "base/Utf16.h"

namespace kurdop {
namespace {

constexpr int kSzokoEv = 2024;  // a leap year: its days are every day the table has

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

bool Keeps(const Ismeros& person, const DateTime& date) {
    return std::find(person.napok.begin(), person.napok.end(), NapDatum{date.month, date.day}) != person.napok.end();
}

std::size_t Units(std::string_view text) { return ToUtf16(text).size(); }

// A form of address in at most `cap` UTF-16 units: whole, or its beginning and "…" (a
// character is never cut in two, and blanks before the "…" go).
std::string Shortened(std::string_view becenev, std::size_t cap) {
    const std::u16string wide = ToUtf16(becenev);
    if (wide.size() <= cap) return std::string(becenev);
    std::u16string_view kept = Utf16Prefix(wide, cap > 0 ? cap - 1 : 0);
    while (!kept.empty() && (kept.back() == u' ' || kept.back() == u'\t')) kept.remove_suffix(1);
    if (kept.empty()) {
        // At least the first character, both halves of a pair (then over the cap: such a line is
        // taken only where it fits).
        kept = std::u16string_view(wide).substr(0, wide[0] >= 0xD800 && wide[0] <= 0xDBFF ? 2 : 1);
    }
    return ToUtf8(kept) + "…";
}

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
// Forms of address are shortened down to this many units before a person is left out.
constexpr std::size_t kShortestShared = 10;

// One line for the people of one day: its first `shown`, each form of address in at most `cap`
// units, the rest counted ("… és még 2").
std::string Line(const std::vector<const Ismeros*>& people, bool today, std::size_t shown, std::size_t cap) {
    const std::string start = today ? "Ma " : "Holnap ";
    const std::string verb = today ? " névnapja van" : " névnapja lesz";
    if (people.size() == 1 && shown == 1) {
        return start + Shortened(people[0]->becenev, cap) + verb + " (" + people[0]->nev + ")!";
    }
    std::string line = start;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += ", ";
        line += Shortened(people[i]->becenev, cap) + " (" + people[i]->nev + ")";
    }
    if (shown < people.size()) line += " … és még " + std::to_string(people.size() - shown);
    return line + verb + "!";
}

// The line in `room` units, counting the CR LF before it: every person with the whole form of
// address if it fits; else the forms of address shortened (to no fewer than kShortestShared
// units while there is someone else to leave out); else fewer people, down to the first one,
// whose form of address may shrink to a single character. Empty when not even that fits.
std::string Fitting(const std::vector<const Ismeros*>& people, bool today, std::size_t room) {
    if (people.empty()) return {};
    auto fits = [&](const std::string& line) { return Units(line) + 2 <= room; };
    // Each person takes at least their register name, the brackets and a separator, so numbers
    // of people that cannot fit are skipped without building their line; and the longest form
    // of address among the first ones bounds the cap.
    std::vector<std::size_t> least(people.size() + 1, 0), longest(people.size() + 1, 0);
    for (std::size_t i = 0; i < people.size(); ++i) {
        least[i + 1] = least[i] + Units(people[i]->nev) + 4;
        longest[i + 1] = std::max(longest[i], Units(people[i]->becenev));
    }
    for (std::size_t shown = people.size(); shown >= 1; --shown) {
        if (least[shown] + 2 > room) continue;
        std::string line = Line(people, today, shown, kWhole);
        if (fits(line)) return line;
        // The longest cap that fits: a line's length grows with its cap.
        std::size_t low = shown == 1 ? 2 : kShortestShared;
        const std::size_t whole = longest[shown];  // a cap that keeps every form of address whole
        if (low >= whole || !fits(Line(people, today, shown, low))) continue;
        std::size_t high = whole - 1;
        while (low < high) {
            const std::size_t mid = low + (high - low + 1) / 2;
            if (fits(Line(people, today, shown, mid))) low = mid;
            else high = mid - 1;
        }
        return Line(people, today, shown, low);
    }
    return {};
}

std::string Lines(const std::vector<Ismeros>& people, const DateTime& today, std::size_t used, std::size_t limit) {
    std::vector<const Ismeros*> ma, holnap;
    const DateTime tomorrow = AddDays(today, 1);
    for (const Ismeros& p : people) {
        if (Keeps(p, today)) ma.push_back(&p);
        if (Keeps(p, tomorrow)) holnap.push_back(&p);
    }
    const std::size_t room = limit > used ? limit - used : 0;
    // What each line takes at best and at least (with its CR LF), so that today's people cannot
    // crowd tomorrow's out of the room: each day gets at least its shortest line where both fit.
    auto best = [](const std::vector<const Ismeros*>& list, bool isToday) -> std::size_t {
        return list.empty() ? 0 : Units(Line(list, isToday, list.size(), kWhole)) + 2;
    };
    auto least = [](const std::vector<const Ismeros*>& list, bool isToday) -> std::size_t {
        return list.empty() ? 0 : Units(Line(list, isToday, 1, 2)) + 2;
    };
    const std::size_t bestMa = best(ma, true), bestHolnap = best(holnap, false);
    const std::size_t leastMa = least(ma, true), leastHolnap = least(holnap, false);
    std::size_t roomMa = room;
    if (bestMa + bestHolnap > room && leastMa + leastHolnap <= room) {
        // Half each, and what one day does not need goes to the other.
        const std::size_t half = room / 2;
        roomMa = bestMa <= half ? bestMa : bestHolnap <= room - half ? room - bestHolnap : half;
        roomMa = std::clamp(roomMa, leastMa, room - leastHolnap);
    }
    std::string out;
    const std::string lineMa = Fitting(ma, true, roomMa);
    std::size_t left = room;
    if (!lineMa.empty()) {
        out += "\r\n" + lineMa;
        left -= Units(lineMa) + 2;
    }
    const std::string lineHolnap = Fitting(holnap, false, left);
    if (!lineHolnap.empty()) out += "\r\n" + lineHolnap;
    return out;
}

// The field's own separators, the escape character and control characters.
bool NeedsEscape(unsigned char c) { return c == '%' || c == '|' || c < 0x20 || c == 0x7F; }

// An identity goes into the calendar's UID as it is: letters, digits and hyphens only.
bool GoodIdentity(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::vector<NapDatum> Sorted(std::vector<NapDatum> days) {
    std::sort(days.begin(), days.end());
    return days;
}

}  // namespace

std::vector<NapDatum> NevNapjai(std::string_view name) {
    std::vector<NapDatum> days;
    if (name.empty()) return days;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(kSzokoEv, month); ++day) {
            const std::string text = NapiNevek(DateTime{kSzokoEv, month, day});
            for (const std::string_view n : Names(text)) {
                if (n == name) days.push_back({month, day});
            }
        }
    }
    return days;
}

std::optional<IsmerosHiba> Ellenoriz(const Ismeros& person) {
    const std::vector<NapDatum> all = NevNapjai(person.nev);
    if (all.empty()) return IsmerosHiba::NincsNev;
    if (person.becenev.find_first_not_of(" \t") == std::string::npos) return IsmerosHiba::NincsBecenev;
    if (Units(person.becenev) > kBecenevMax) return IsmerosHiba::TulHosszu;
    if (person.napok.empty()) return IsmerosHiba::NincsNap;
    for (const NapDatum& d : person.napok) {
        if (std::find(all.begin(), all.end(), d) == all.end()) return IsmerosHiba::NincsNap;
    }
    return std::nullopt;
}

std::string_view HibaSzoveg(IsmerosHiba error) {
    switch (error) {
        case IsmerosHiba::NincsNev: return "Válasszon egy nevet a névsorból!";
        case IsmerosHiba::NincsBecenev: return "Írja be, hogyan szólítja az ismerősét!";
        case IsmerosHiba::TulHosszu: return "A megszólítás legfeljebb 500 karakter lehet.";
        case IsmerosHiba::NincsNap: return "Jelöljön meg legalább egy névnapot!";
        case IsmerosHiba::Tele: return "Legfeljebb 200 ismerőst jegyezhet fel.";
        case IsmerosHiba::MarVan:
            return "Ez az ismerős már szerepel a listán ugyanezzel a névvel, megszólítással és napokkal.";
    }
    return {};
}

bool UgyanAz(const Ismeros& a, const Ismeros& b) {
    return a.nev == b.nev && a.becenev == b.becenev && Sorted(a.napok) == Sorted(b.napok);
}

Ismerosok::Ismerosok(std::vector<TaroltIsmeros> stored) : read_(std::move(stored)) {
    for (const TaroltIsmeros& s : read_) {
        people_.push_back(s.person);
        from_.push_back(s.ertekNev);
    }
}

std::optional<IsmerosHiba> Ismerosok::Hozzaad(Ismeros person) {
    if (people_.size() >= kIsmerosokMax) return IsmerosHiba::Tele;
    if (const auto error = Ellenoriz(person)) return error;
    for (const Ismeros& p : people_) {
        if (UgyanAz(p, person)) return IsmerosHiba::MarVan;
    }
    std::sort(person.napok.begin(), person.napok.end());
    person.azonosito.clear();  // made when the person is first stored
    people_.push_back(std::move(person));
    from_.emplace_back();
    return std::nullopt;
}

std::optional<IsmerosHiba> Ismerosok::Modosit(std::size_t index, Ismeros person) {
    if (index >= people_.size()) return IsmerosHiba::NincsNev;
    if (const auto error = Ellenoriz(person)) return error;
    for (std::size_t i = 0; i < people_.size(); ++i) {
        if (i != index && UgyanAz(people_[i], person)) return IsmerosHiba::MarVan;
    }
    std::sort(person.napok.begin(), person.napok.end());
    person.azonosito = people_[index].azonosito;
    people_[index] = std::move(person);
    return std::nullopt;
}

void Ismerosok::Torol(std::size_t index) {
    if (index >= people_.size()) return;
    people_.erase(people_.begin() + static_cast<std::ptrdiff_t>(index));
    from_.erase(from_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<TaroltIsmeros> Ismerosok::Lista() const {
    std::vector<TaroltIsmeros> list;
    for (std::size_t i = 0; i < people_.size(); ++i) {
        const auto read = std::find_if(read_.begin(), read_.end(),
                                       [&](const TaroltIsmeros& r) { return r.ertekNev == from_[i]; });
        list.push_back({from_[i], read != read_.end() && !from_[i].empty() ? read->ertek : std::string(), people_[i]});
    }
    return list;
}

std::optional<DateTime> KovetkezoNevnap(const Ismeros& person, const DateTime& today) {
    const DateTime start{today.year, today.month, today.day};
    for (int k = 0; k <= 366 * 4; ++k) {
        const DateTime date = AddDays(start, k);
        if (Keeps(person, date)) return date;
    }
    return std::nullopt;
}

std::vector<std::size_t> Sorrend(const std::vector<Ismeros>& people, const DateTime& today) {
    std::vector<std::size_t> order(people.size());
    std::vector<std::int64_t> days(people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        order[i] = i;
        const auto next = KovetkezoNevnap(people[i], today);
        days[i] = next ? DaysFromCivil(next->year, next->month, next->day) : std::numeric_limits<std::int64_t>::max();
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (days[a] != days[b]) return days[a] < days[b];
        return people[a].becenev < people[b].becenev;
    });
    return order;
}

std::string BuborekSorok(const std::vector<Ismeros>& people, const DateTime& today, std::size_t usedUnits,
                         std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

std::string TippSorok(const std::vector<Ismeros>& people, const DateTime& today, std::size_t usedUnits,
                      std::size_t limitUnits) {
    return Lines(people, today, usedUnits, limitUnits);
}

std::string IsmerosErtek(const Ismeros& person) {
    std::string days;
    for (const NapDatum& d : person.napok) {
        if (!days.empty()) days += ',';
        days += std::to_string(d.month * 100 + d.day);
    }
    const std::string start = person.azonosito.empty() ? "1|" : "2|" + person.azonosito + "|";
    return start + PercentEncode(person.nev, NeedsEscape) + "|" + PercentEncode(person.becenev, NeedsEscape) + "|" +
           days;
}

std::optional<Ismeros> IsmerosBol(std::string_view value) {
    std::string_view id;
    if (value.substr(0, 2) == "2|") {
        value.remove_prefix(2);
        const std::size_t bar = value.find('|');
        if (bar == std::string_view::npos) return std::nullopt;
        id = value.substr(0, bar);
        if (!GoodIdentity(id)) return std::nullopt;
        value.remove_prefix(bar + 1);
    } else if (value.substr(0, 2) == "1|") {
        value.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    std::array<std::string_view, 3> fields;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t bar = value.find('|');
        if ((bar == std::string_view::npos) != (i == 2)) return std::nullopt;
        fields[i] = value.substr(0, bar);
        if (bar != std::string_view::npos) value.remove_prefix(bar + 1);
    }
    const auto nev = PercentDecode(fields[0]);
    const auto becenev = PercentDecode(fields[1]);
    if (!nev || !becenev) return std::nullopt;
    Ismeros person{*nev, *becenev, {}, std::string(id)};
    std::string_view days = fields[2];
    while (!days.empty()) {
        const std::size_t comma = days.find(',');
        const std::string_view one = days.substr(0, comma);
        if (one.size() < 3 || one.size() > 4 || one.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        const int code = std::stoi(std::string(one));
        person.napok.push_back({code / 100, code % 100});
        if (comma == std::string_view::npos) break;
        days.remove_prefix(comma + 1);
        if (days.empty()) return std::nullopt;
    }
    if (Ellenoriz(person)) return std::nullopt;
    return person;
}

}  // namespace kurdop
