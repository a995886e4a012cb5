#pragma once
// When a running copy reads its people from the settings store again. A reading lists every value
// of the key (one round trip to the registry each) and reads every person, so it is made only
// where the people may have changed since the last one: never read yet, the key written since
// (another running copy saved its people), a new day, or once more where the key had been written
// within a step of the system clock before the reading. The key's time of writing counts in the
// clock's steps (about 15 ms on some systems): a write in the same step as one just before the
// reading would show no change, while a key written steps before the reading cannot be written
// again with the same time.

#include <cstdint>
#include <optional>

namespace kurdop::people {

class StoreWatch {
public:
    // A reading is made. `writtenAt`: the key's time of writing just before it (none where there
    // is no key); `now`: the system clock then, in the same 100-ns units; `clockStep`: the clock's
    // step in those units; `day`: the day of the reading (any count of days).
    void Reading(std::optional<std::uint64_t> writtenAt, std::uint64_t now, std::uint64_t clockStep, std::int64_t day);

    // Whether to read now, given the key's time of writing now and today.
    bool Due(std::optional<std::uint64_t> writtenAt, std::int64_t day) const;

private:
    bool read_ = false;
    std::optional<std::uint64_t> writtenAt_;
    bool onceMore_ = false;
    std::int64_t day_ = 0;
};

}  // namespace kurdop::people
