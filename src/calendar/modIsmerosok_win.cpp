#include "calendar/modIsmerosok_win.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Digits.h"
#include "shell/BeallitasKulcs_win.h"

namespace modIsmerosok {
namespace {

constexpr const char* kPrefix = "Ismeros";

std::optional<std::vector<kurdop::Ismeros>>& Cache() {
    static std::optional<std::vector<kurdop::Ismeros>> people;
    return people;
}

}  // namespace

const std::vector<kurdop::Ismeros>& Mind() {
    auto& cache = Cache();
    if (!cache) {
        cache.emplace();
        auto values = BeallitasKulcs::Ertekek(kPrefix);
        std::sort(values.begin(), values.end());
        for (const auto& [name, text] : values) {
            if (!text) continue;
            if (auto person = kurdop::IsmerosBol(*text); person && cache->size() < kurdop::kIsmerosokMax) {
                cache->push_back(std::move(*person));
            }
        }
    }
    return *cache;
}

void Ment(const std::vector<kurdop::Ismeros>& people) {
    // Ours go; what we cannot read stays, under its own name.
    std::vector<std::string> kept;
    for (const auto& [name, text] : BeallitasKulcs::Ertekek(kPrefix)) {
        if (text && kurdop::IsmerosBol(*text)) {
            BeallitasKulcs::Torol(name);
        } else {
            kept.push_back(name);
        }
    }
    int number = 0;
    for (const kurdop::Ismeros& person : people) {
        std::string name;
        do {
            name = std::string(kPrefix) + kurdop::ZeroPadded(static_cast<std::uint64_t>(++number), 3);
        } while (std::find(kept.begin(), kept.end(), name) != kept.end());
        BeallitasKulcs::Ir(name, kurdop::IsmerosErtek(person));
    }
    Cache() = people;
}

}  // namespace modIsmerosok
