#include "people/PeopleSave.h"

#include <algorithm>

#include "base/Digits.h"

namespace kurdop {
namespace {

// A value's name as the registry tells names apart: without letter case.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Folded(a) == Folded(b);
}

// The number of a value named "Ismeros" (in any letter case) and digits; nothing for any other name.
std::optional<std::uint64_t> Number(std::string_view name) {
    if (Folded(name.substr(0, kIsmerosElotag.size())) != Folded(kIsmerosElotag)) return std::nullopt;
    const std::string_view digits = name.substr(kIsmerosElotag.size());
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (const char c : digits) number = number * 10 + static_cast<std::uint64_t>(c - '0');
    return number;
}

std::string NameOf(std::uint64_t number) { return std::string(kIsmerosElotag) + ZeroPadded(number, 3); }

// The lists are a few hundred entries at most: a plain search keeps the program small, where a
// map of strings would bring a tree's code of its own.
template <typename T, typename Name>
const T* Named(const std::vector<T>& list, std::string_view name, Name nameOf) {
    const auto at = std::find_if(list.begin(), list.end(), [&](const T& e) { return SameName(nameOf(e), name); });
    return at == list.end() ? nullptr : &*at;
}

const TaroltErtek* ValueNamed(const std::vector<TaroltErtek>& values, std::string_view name) {
    return Named(values, name, [](const TaroltErtek& v) -> const std::string& { return v.first; });
}

const TaroltIsmeros* PersonNamed(const std::vector<TaroltIsmeros>& people, std::string_view name) {
    return Named(people, name, [](const TaroltIsmeros& p) -> const std::string& { return p.ertekNev; });
}

}  // namespace

std::vector<TaroltIsmeros> IsmerosokBol(const std::vector<TaroltErtek>& values) {
    std::vector<TaroltIsmeros> found;
    std::vector<std::uint64_t> numbers;
    for (const auto& [name, text] : values) {
        const auto number = Number(name);
        if (!number || !text) continue;
        if (auto person = IsmerosBol(*text)) {
            found.push_back({name, *text, std::move(*person)});
            numbers.push_back(*number);
        }
    }
    // In the order of the numbers ("Ismeros7" and "Ismeros007" by their names); the order is
    // sorted as small indices, which keeps the program smaller than sorting the people.
    std::vector<std::size_t> order(found.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return numbers[a] != numbers[b] ? numbers[a] < numbers[b] : found[a].ertekNev < found[b].ertekNev;
    });
    std::vector<TaroltIsmeros> people;
    people.reserve(found.size());
    for (const std::size_t i : order) people.push_back(std::move(found[i]));
    return people;
}

Mentes Valtozasok(const std::vector<TaroltIsmeros>& olvasott, const std::vector<TaroltIsmeros>& lista,
                  const std::vector<TaroltErtek>& most, const std::function<std::string()>& ujAzonosito) {
    std::size_t stored = IsmerosokBol(most).size();
    Mentes out;
    auto holdsRead = [&](const TaroltIsmeros& r) {
        const TaroltErtek* at = ValueNamed(most, r.ertekNev);
        return at && at->second == r.ertek;
    };

    // Removed: only the value as this copy read it.
    for (const TaroltIsmeros& r : olvasott) {
        if (PersonNamed(lista, r.ertekNev) || !holdsRead(r)) continue;
        out.valtozasok.push_back({r.ertekNev, std::nullopt});
        --stored;
    }

    std::vector<Ismeros> fresh;  // new people, and changed ones whose number is taken by another
    for (const TaroltIsmeros& e : lista) {
        const TaroltIsmeros* r = e.ertekNev.empty() ? nullptr : PersonNamed(olvasott, e.ertekNev);
        if (!r) {
            fresh.push_back(e.person);
            continue;
        }
        if (e.person == r->person) continue;
        Ismeros person = e.person;
        if (person.azonosito.empty()) person.azonosito = ujAzonosito();
        const TaroltErtek* at = ValueNamed(most, e.ertekNev);
        bool inPlace = !at || at->second == r->ertek;
        if (!inPlace && at->second) {
            // The same person changed by another copy is still ours to change.
            const auto there = IsmerosBol(*at->second);
            inPlace = there && !there->azonosito.empty() && there->azonosito == r->person.azonosito;
        }
        if (!inPlace) {
            fresh.push_back(std::move(person));
            continue;
        }
        if (!at || !at->second || !IsmerosBol(*at->second)) ++stored;
        out.valtozasok.push_back({e.ertekNev, IsmerosErtek(person)});
    }

    // The people the store holds once the removals and changes above are written: a new person
    // that another copy has stored meanwhile (the same name, address and days) is not stored twice.
    std::vector<TaroltErtek> after = most;
    for (const Valtozas& v : out.valtozasok) {
        auto at = std::find_if(after.begin(), after.end(), [&](const TaroltErtek& e) { return SameName(e.first, v.ertekNev); });
        if (at != after.end()) at->second = v.ertek;
        else after.push_back({v.ertekNev, v.ertek});
    }
    std::vector<Ismeros> there;
    for (const TaroltIsmeros& t : IsmerosokBol(after)) there.push_back(t.person);

    auto taken = [&](const std::string& name) {
        return ValueNamed(most, name) ||
               std::any_of(out.valtozasok.begin(), out.valtozasok.end(), [&](const Valtozas& v) { return SameName(v.ertekNev, name); });
    };
    std::uint64_t number = 1;
    for (Ismeros& person : fresh) {
        if (std::any_of(there.begin(), there.end(), [&](const Ismeros& p) { return UgyanAz(p, person); })) continue;
        if (stored >= kIsmerosokMax) {
            ++out.elutasitott;
            continue;
        }
        while (taken(NameOf(number))) ++number;
        if (person.azonosito.empty()) person.azonosito = ujAzonosito();
        out.valtozasok.push_back({NameOf(number), IsmerosErtek(person)});
        there.push_back(person);
        ++stored;
    }
    return out;
}

std::string UjAzonosito(std::uint64_t ido, std::uint32_t szamlalo, std::uint64_t veletlen) {
    // 48 bits of the moment, 16 of the counter, 64 random.
    return ZeroPadded(ido & 0xFFFFFFFFFFFFull, 12, 16) + ZeroPadded(szamlalo & 0xFFFFu, 4, 16) +
           ZeroPadded(veletlen, 16, 16);
}

}  // namespace kurdop
