#include "calendar/IsmerosTar.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/Digits.h"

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

}  // namespace

std::vector<TaroltIsmeros> IsmerosokBol(const std::vector<TaroltErtek>& values) {
    std::vector<std::pair<std::uint64_t, TaroltIsmeros>> found;
    for (const auto& [name, text] : values) {
        const auto number = Number(name);
        if (!number || !text) continue;
        if (auto person = IsmerosBol(*text)) found.push_back({*number, {name, *text, std::move(*person)}});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.ertekNev < b.second.ertekNev;
    });
    std::vector<TaroltIsmeros> people;
    for (auto& [number, person] : found) people.push_back(std::move(person));
    return people;
}

Mentes Valtozasok(const std::vector<TaroltIsmeros>& olvasott, const std::vector<TaroltIsmeros>& lista,
                  const std::vector<TaroltErtek>& most, const std::function<std::string()>& ujAzonosito) {
    std::map<std::string, std::optional<std::string>> now(most.begin(), most.end());
    std::map<std::string, const TaroltIsmeros*> read;
    for (const TaroltIsmeros& r : olvasott) read[r.ertekNev] = &r;
    std::set<std::string> kept;
    for (const TaroltIsmeros& e : lista) {
        if (!e.ertekNev.empty()) kept.insert(e.ertekNev);
    }
    std::size_t stored = IsmerosokBol(most).size();
    Mentes out;
    auto holdsRead = [&](const TaroltIsmeros& r) {
        const auto at = now.find(r.ertekNev);
        return at != now.end() && at->second == r.ertek;
    };

    // Removed: only the value as this copy read it.
    for (const TaroltIsmeros& r : olvasott) {
        if (kept.count(r.ertekNev) || !holdsRead(r)) continue;
        out.valtozasok.push_back({r.ertekNev, std::nullopt});
        --stored;
    }

    std::vector<Ismeros> fresh;  // new people, and changed ones whose number is taken by another
    for (const TaroltIsmeros& e : lista) {
        const auto r = read.find(e.ertekNev);
        if (e.ertekNev.empty() || r == read.end()) {
            fresh.push_back(e.person);
            continue;
        }
        if (e.person == r->second->person) continue;
        Ismeros person = e.person;
        if (person.azonosito.empty()) person.azonosito = ujAzonosito();
        const auto at = now.find(e.ertekNev);
        bool inPlace = at == now.end() || at->second == r->second->ertek;
        if (!inPlace && at->second) {
            // The same person changed by another copy is still ours to change.
            const auto there = IsmerosBol(*at->second);
            inPlace = there && !there->azonosito.empty() && there->azonosito == r->second->person.azonosito;
        }
        if (!inPlace) {
            fresh.push_back(std::move(person));
            continue;
        }
        if (at == now.end() || !at->second || !IsmerosBol(*at->second)) ++stored;
        out.valtozasok.push_back({e.ertekNev, IsmerosErtek(person)});
    }

    // The people the store holds once the removals and changes above are written: a new person
    // that another copy has stored meanwhile (the same name, address and days) is not stored twice.
    std::map<std::string, std::optional<std::string>> after = now;
    for (const Valtozas& v : out.valtozasok) after[v.ertekNev] = v.ertek;
    std::vector<Ismeros> there;
    for (const TaroltIsmeros& s : IsmerosokBol({after.begin(), after.end()})) there.push_back(s.person);

    std::set<std::string> taken;  // folded: "ISMEROS001" is the same value as "Ismeros001"
    for (const auto& [name, text] : now) taken.insert(Folded(name));
    for (const Valtozas& v : out.valtozasok) taken.insert(Folded(v.ertekNev));
    std::uint64_t number = 1;
    for (Ismeros& person : fresh) {
        if (std::any_of(there.begin(), there.end(), [&](const Ismeros& p) { return UgyanAz(p, person); })) continue;
        if (stored >= kIsmerosokMax) {
            ++out.elutasitott;
            continue;
        }
        while (taken.count(Folded(NameOf(number)))) ++number;
        if (person.azonosito.empty()) person.azonosito = ujAzonosito();
        out.valtozasok.push_back({NameOf(number), IsmerosErtek(person)});
        taken.insert(Folded(NameOf(number)));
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
