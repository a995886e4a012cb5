/*
 * Keeps the first non-empty name a query returns; an empty or missing answer is asked again next
 * call.
 */
#include "base/NameCache.h"

namespace kurdop {

std::string NameCache::Get(const std::function<std::optional<std::string>()>& query) {
    if (name_.empty()) {
        if (const std::optional<std::string> name = query()) name_ = *name;
    }
    return name_;
}

}  // namespace kurdop
