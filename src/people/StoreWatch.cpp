#include "people/StoreWatch.h"

namespace kurdop::people {

void StoreWatch::Reading(std::optional<std::uint64_t> writtenAt, std::uint64_t now, std::uint64_t clockStep,
                         std::int64_t day) {
    read_ = true;
    writtenAt_ = writtenAt;
    day_ = day;
    // Two steps: the key's time and the clock read here may each lag the other by one. A key
    // time ahead of the clock (the clock set back since) is as near as can be.
    onceMore_ = writtenAt && (*writtenAt >= now || now - *writtenAt < 2 * clockStep);
}

bool StoreWatch::Due(std::optional<std::uint64_t> writtenAt, std::int64_t day) const {
    return !read_ || writtenAt != writtenAt_ || day != day_ || onceMore_;
}

}  // namespace kurdop::people
