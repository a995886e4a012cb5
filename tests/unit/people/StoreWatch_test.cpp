// When a running copy reads its people again: only where they may have changed since its last
// reading, and never misses a write that the key's coarse time of writing would hide.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "people/StoreWatch.h"

namespace kurdop::people {
namespace {

constexpr std::uint64_t kWatchStep = 156250;                    // 15.625 ms, the clock's step on many systems
constexpr std::uint64_t kWatchSecond = 10'000'000;                // in the clock's 100-ns units
constexpr std::uint64_t kWatchReadAt = 133'000'000'000'000'000;  // some moment of 2022
constexpr std::int64_t kWatchDay = 19'000;

struct WatchCase {
    std::string what;
    std::optional<std::uint64_t> writtenBefore;  // the key's time just before the reading
    std::optional<std::uint64_t> writtenNow;     // and at the later look
    std::int64_t dayNow;
    bool due;
};

TEST(StoreWatch, ReadsAgainOnlyWhereThePeopleMayHaveChanged) {
    const std::uint64_t longBefore = kWatchReadAt - 3600 * kWatchSecond;
    const WatchCase cases[] = {
        {"nothing written since a key written long before", longBefore, longBefore, kWatchDay, false},
        {"no key then, none now", std::nullopt, std::nullopt, kWatchDay, false},
        {"written since", longBefore, kWatchReadAt + kWatchSecond, kWatchDay, true},
        {"written since, the clock set back meanwhile", longBefore, longBefore - kWatchSecond, kWatchDay, true},
        {"the key deleted since", longBefore, std::nullopt, kWatchDay, true},
        {"the key made since", std::nullopt, kWatchReadAt + kWatchSecond, kWatchDay, true},
        {"a new day", longBefore, longBefore, kWatchDay + 1, true},
        {"the clock set back a day", longBefore, longBefore, kWatchDay - 1, true},
        // A write in the reading's own step would carry the same time: read once more.
        {"written in the step of the reading", kWatchReadAt - kWatchStep / 2, kWatchReadAt - kWatchStep / 2, kWatchDay, true},
        {"written a step and a half before", kWatchReadAt - 3 * kWatchStep / 2, kWatchReadAt - 3 * kWatchStep / 2, kWatchDay, true},
        {"written at the very moment of the reading", kWatchReadAt, kWatchReadAt, kWatchDay, true},
        {"written ahead of the clock (set back since)", kWatchReadAt + kWatchSecond, kWatchReadAt + kWatchSecond, kWatchDay, true},
        {"written two steps before", kWatchReadAt - 2 * kWatchStep, kWatchReadAt - 2 * kWatchStep, kWatchDay, false},
    };
    for (const WatchCase& c : cases) {
        StoreWatch watch;
        watch.Reading(c.writtenBefore, kWatchReadAt, kWatchStep, kWatchDay);
        EXPECT_EQ(watch.Due(c.writtenNow, c.dayNow), c.due) << c.what;
    }
}

TEST(StoreWatch, ReadsAtTheFirstLook) {
    const StoreWatch watch;
    EXPECT_TRUE(watch.Due(std::nullopt, kWatchDay));
    EXPECT_TRUE(watch.Due(kWatchReadAt, kWatchDay));
}

// The reading once more is made when the clock has moved on: after it nothing is due until the
// key is written again; a reading still inside the step asks for yet another.
TEST(StoreWatch, TheReadingOnceMoreEndsWhenTheClockHasMovedOn) {
    const std::uint64_t written = kWatchReadAt - kWatchStep / 2;
    StoreWatch watch;
    watch.Reading(written, kWatchReadAt, kWatchStep, kWatchDay);
    ASSERT_TRUE(watch.Due(written, kWatchDay));

    watch.Reading(written, kWatchReadAt + kWatchStep / 4, kWatchStep, kWatchDay);
    EXPECT_TRUE(watch.Due(written, kWatchDay)) << "still within the step of the write";

    watch.Reading(written, kWatchReadAt + 1500 * 10'000, kWatchStep, kWatchDay);  // the next tick, 1.5 s on
    EXPECT_FALSE(watch.Due(written, kWatchDay));
    EXPECT_TRUE(watch.Due(kWatchReadAt + 2 * kWatchSecond, kWatchDay)) << "written again";
}

// A reading made for another reason (the people's dialog, a save) counts as well: the day and the
// key's time are those of the latest reading.
TEST(StoreWatch, TheLatestReadingCounts) {
    const std::uint64_t first = kWatchReadAt - 3600 * kWatchSecond;
    const std::uint64_t second = kWatchReadAt + 60 * kWatchSecond;
    StoreWatch watch;
    watch.Reading(first, kWatchReadAt, kWatchStep, kWatchDay);
    ASSERT_TRUE(watch.Due(second, kWatchDay + 1));
    watch.Reading(second, kWatchReadAt + 3600 * kWatchSecond, kWatchStep, kWatchDay + 1);
    EXPECT_FALSE(watch.Due(second, kWatchDay + 1));
    EXPECT_TRUE(watch.Due(first, kWatchDay + 1)) << "a time unlike the latest reading's";
}

}  // namespace
}  // namespace kurdop::people
