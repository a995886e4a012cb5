// When a running copy reads its people again: only where they may have changed since its last
// reading, and never misses a write that the key's coarse time of writing would hide.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "people/StoreWatch.h"

using namespace kurdop::people;

namespace {

constexpr std::uint64_t kStep = 156250;              // 15.625 ms, the clock's step on many systems
constexpr std::uint64_t kSecond = 10'000'000;        // in the clock's 100-ns units
constexpr std::uint64_t kReadAt = 133'000'000'000'000'000;  // some moment of 2022
constexpr std::int64_t kDay = 19'000;

struct Case {
    std::string what;
    std::optional<std::uint64_t> writtenBefore;  // the key's time just before the reading
    std::optional<std::uint64_t> writtenNow;     // and at the later look
    std::int64_t dayNow;
    bool due;
};

TEST(StoreWatch, ReadsAgainOnlyWhereThePeopleMayHaveChanged) {
    const std::uint64_t longBefore = kReadAt - 3600 * kSecond;
    const Case cases[] = {
        {"nothing written since a key written long before", longBefore, longBefore, kDay, false},
        {"no key then, none now", std::nullopt, std::nullopt, kDay, false},
        {"written since", longBefore, kReadAt + kSecond, kDay, true},
        {"written since, the clock set back meanwhile", longBefore, longBefore - kSecond, kDay, true},
        {"the key deleted since", longBefore, std::nullopt, kDay, true},
        {"the key made since", std::nullopt, kReadAt + kSecond, kDay, true},
        {"a new day", longBefore, longBefore, kDay + 1, true},
        {"the clock set back a day", longBefore, longBefore, kDay - 1, true},
        // A write in the reading's own step would carry the same time: read once more.
        {"written in the step of the reading", kReadAt - kStep / 2, kReadAt - kStep / 2, kDay, true},
        {"written a step and a half before", kReadAt - 3 * kStep / 2, kReadAt - 3 * kStep / 2, kDay, true},
        {"written at the very moment of the reading", kReadAt, kReadAt, kDay, true},
        {"written ahead of the clock (set back since)", kReadAt + kSecond, kReadAt + kSecond, kDay, true},
        {"written two steps before", kReadAt - 2 * kStep, kReadAt - 2 * kStep, kDay, false},
    };
    for (const Case& c : cases) {
        StoreWatch watch;
        watch.Reading(c.writtenBefore, kReadAt, kStep, kDay);
        EXPECT_EQ(watch.Due(c.writtenNow, c.dayNow), c.due) << c.what;
    }
}

TEST(StoreWatch, ReadsAtTheFirstLook) {
    const StoreWatch watch;
    EXPECT_TRUE(watch.Due(std::nullopt, kDay));
    EXPECT_TRUE(watch.Due(kReadAt, kDay));
}

// The reading once more is made when the clock has moved on: after it nothing is due until the
// key is written again; a reading still inside the step asks for yet another.
TEST(StoreWatch, TheReadingOnceMoreEndsWhenTheClockHasMovedOn) {
    const std::uint64_t written = kReadAt - kStep / 2;
    StoreWatch watch;
    watch.Reading(written, kReadAt, kStep, kDay);
    ASSERT_TRUE(watch.Due(written, kDay));

    watch.Reading(written, kReadAt + kStep / 4, kStep, kDay);
    EXPECT_TRUE(watch.Due(written, kDay)) << "still within the step of the write";

    watch.Reading(written, kReadAt + 1500 * 10'000, kStep, kDay);  // the next tick, 1.5 s on
    EXPECT_FALSE(watch.Due(written, kDay));
    EXPECT_TRUE(watch.Due(kReadAt + 2 * kSecond, kDay)) << "written again";
}

// A reading made for another reason (the people's dialog, a save) counts as well: the day and the
// key's time are those of the latest reading.
TEST(StoreWatch, TheLatestReadingCounts) {
    const std::uint64_t first = kReadAt - 3600 * kSecond;
    const std::uint64_t second = kReadAt + 60 * kSecond;
    StoreWatch watch;
    watch.Reading(first, kReadAt, kStep, kDay);
    ASSERT_TRUE(watch.Due(second, kDay + 1));
    watch.Reading(second, kReadAt + 3600 * kSecond, kStep, kDay + 1);
    EXPECT_FALSE(watch.Due(second, kDay + 1));
    EXPECT_TRUE(watch.Due(first, kDay + 1)) << "a time unlike the latest reading's";
}

}  // namespace
