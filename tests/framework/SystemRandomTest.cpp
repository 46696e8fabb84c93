#include "framework/SystemRandom.h"

#include "support/ScriptedRandom.h"

#include <climits>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Game::Utils::SystemRandom;

// Advances the generator it is given, so two generators compare equal only if they started from
// the same state.
std::vector<int> Rolls(SystemRandom& random, int count) {
    std::vector<int> rolls;
    for (int i = 0; i < count; ++i) {
        rolls.push_back(random.Range(0, 1000));
    }
    return rolls;
}

TEST(SystemRandomTest, ASeedRepeatsItsSequenceAndAnotherSeedDoesNot) {
    SystemRandom a(42);
    SystemRandom b(42);
    SystemRandom c(43);
    const std::vector<int> first = Rolls(a, 50);
    EXPECT_EQ(first, Rolls(b, 50));
    EXPECT_NE(first, Rolls(c, 50));
    // Both have made 50 rolls by now, so they are still in step and the float agrees as well.
    EXPECT_EQ(a.Value(), b.Value());
}

TEST(SystemRandomTest, RangeStaysInsideAndReachesBothEnds) {
    SystemRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int roll = random.Range(-2, 3);
        ASSERT_GE(roll, -2);
        ASSERT_LT(roll, 3);
        seen.insert(roll);
    }
    // The upper bound is excluded: from -2 up to 3 gives five values, and 1000 rolls reach each of
    // them.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 6), 5);
}

TEST(SystemRandomTest, AnEmptyRangeGivesItsMinimum) {
    SystemRandom random(7);
    EXPECT_EQ(random.Range(4, 4), 4);
    // A maximum below the minimum counts as empty, just like an equal one.
    EXPECT_EQ(random.Range(4, -10), 4);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    const int wide = random.Range(INT_MIN, INT_MAX); // no overflow on the widest range
    EXPECT_LT(wide, INT_MAX);
}

TEST(SystemRandomTest, ValueStaysWithinZeroAndOne) {
    SystemRandom random(3);
    // Each starts at the opposite end, so the first value drawn can replace both.
    float low = 1.f;
    float high = 0.f;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.f);
        ASSERT_LE(value, 1.f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

TEST(ScriptedRandomTest, HandsOutTheScriptInOrderAndFlagsMisuse) {
    Testing::ScriptedRandom random({2, 0}, {0.25f});
    // The scripted 2 is still there for the next call.
    EXPECT_EQ(random.Range(0, 0), 0) << "an empty range uses no scripted roll";
    EXPECT_EQ(random.Range(0, 3), 2);
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.Range(0, 3), 0);
    EXPECT_TRUE(random.Exhausted());

    EXPECT_NONFATAL_FAILURE(random.Range(0, 3), "no scripted int left");
    random.PushRange(9);
    // Starts outside the range, so the check below proves that a value was returned despite the
    // reported failure.
    int clamped = -1;
    EXPECT_NONFATAL_FAILURE(clamped = random.Range(0, 3), "outside [0, 3)");
    // The scripted 9 is pulled down to 2, the largest value in [0, 3).
    EXPECT_EQ(clamped, 2);
    EXPECT_NONFATAL_FAILURE(random.Value(), "no scripted float left");
}

} // namespace
