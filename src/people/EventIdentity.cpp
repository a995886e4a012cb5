/*
 * Names each person's events with their stored identity, or else a hash of their name and form of
 * address. A set of the names already given keeps every name in the list unique.
 */
#include "people/EventIdentity.h"

#include <cstdint>
#include <set>
#include <string_view>

#include "base/Digits.h"

namespace kurdop::people {
namespace {

// FNV-1a, as 16 hexadecimal digits.
std::string Fingerprint(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return ZeroPadded(hash, 16, 16);
}

}  // namespace

std::vector<std::string> EventIdentities(const std::vector<Person>& people) {
    std::vector<std::string> ids;
    ids.reserve(people.size());
    std::set<std::string> used;
    for (const Person& p : people) {
        const std::string own = p.identity.empty() ? Fingerprint(p.name + "\n" + p.formOfAddress) : p.identity;
        std::string id = own;
        // Tries own, then own-2, own-3 … until the set accepts one; two people with the
        // fingerprint F get F and F-2.
        for (int n = 2; !used.insert(id).second; ++n) id = own + "-" + std::to_string(n);
        ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace kurdop::people
