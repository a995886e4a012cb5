/*
 * Checks that NameCache.Get calls the query each time until it returns a name, keeps that first
 * name and never asks again; an empty answer yields "".
 */
#include "base/NameCache.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(NameCache, KeptAfterTheFirstSuccessOnly) {
    NameCache cache;
    int asked = 0;
    std::optional<std::string> answer;
    auto query = [&] { ++asked; return answer; };
    EXPECT_EQ(cache.Get(query), "");
    EXPECT_EQ(cache.Get(query), "");
    EXPECT_EQ(asked, 2);
    answer = "Kovács Ödön";
    EXPECT_EQ(cache.Get(query), "Kovács Ödön");
    answer = "Más";
    EXPECT_EQ(cache.Get(query), "Kovács Ödön");
    // Only three queries were made: the fourth Get returned the kept name without asking.
    EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace kurdop
