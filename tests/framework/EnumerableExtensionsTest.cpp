/*
 * Pins how items are drawn from a sequence, with and without weights, and how the second element
 * is found. Most draws use scripted rolls, so a test knows which item each roll must select;
 * RecordingRandom also exposes the range asked for, which reveals the remaining total or item
 * count. An unscripted ScriptedRandom stands in where no roll may happen at all. One seeded run
 * then compares observed frequencies with computed probabilities.
 */
#include "framework/EnumerableExtensions.h"

#include "framework/SystemRandom.h"
#include "support/ScriptedRandom.h"

#include <array>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <list>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Utils::IRandom;
using Game::Utils::SystemRandom;
using Platform::Utils::EnumerableExtensions;
using Testing::ScriptedRandom;

// Hands out scripted rolls and remembers the upper end of every range asked
// for, so a test can see which total of weights each draw rolled against.
class RecordingRandom final : public IRandom {
public:
    // Rolls are queued in the order given, one for each expected draw.
    explicit RecordingRandom(std::vector<int> rolls) {
        for (int roll : rolls) {
            mScript.PushRange(roll);
        }
    }
    int Range(int minInclusive, int maxExclusive) override {
        // Draws must roll from zero, so the recorded upper end alone describes the whole range.
        EXPECT_EQ(minInclusive, 0);
        mMaxima.push_back(maxExclusive);
        return mScript.Range(minInclusive, maxExclusive);
    }
    float Value() override { return mScript.Value(); }

    const std::vector<int>& Maxima() const { return mMaxima; }
    // True once the scripted rolls have been used up; tests check it to catch a draw that stopped
    // early.
    bool Exhausted() const { return mScript.Exhausted(); }

private:
    ScriptedRandom mScript;
    std::vector<int> mMaxima;
};

const std::vector<std::string> Abc = {"a", "b", "c"};

// Rolls and RangeMaxima run in parallel, one entry per draw. Both are empty when nothing may be
// rolled.
struct WeightedCase {
    const char* Name;
    std::vector<std::string> Items;
    std::vector<int> Weights;
    int Count;
    std::vector<int> Rolls;
    std::vector<int> RangeMaxima; // the exclusive end of each roll's range
    std::vector<std::string> Expected;
};

TEST(EnumerableExtensionsTest, WeightedDrawTakesTheFirstItemWhoseRunningTotalExceedsTheRoll) {
    // Trace of the four-item case with weights 2, 3, 5, 1: the total is 11, and roll 6 passes
    // running totals 2 and 5 and stops at 10, giving c. Without c the total is 6, and roll 5
    // equals b's running total, so it moves on to d. Then 2 of 5 equals a's total and gives b.
    // Once only zero weights remain, the range is the number of items left and the roll is a plain
    // index.
    const WeightedCase cases[] = {
        {"roll 0 takes the first item", Abc, {3, 0, 2}, 1, {0}, {5}, {"a"}},
        {"roll on the first item's last unit", Abc, {3, 0, 2}, 1, {2}, {5}, {"a"}},
        {"roll equal to a running total moves on, past a zero weight", Abc, {3, 0, 2}, 1, {3}, {5}, {"c"}},
        {"highest roll takes the last item", Abc, {3, 0, 2}, 1, {4}, {5}, {"c"}},
        {"cumulative edge 2 of 2,3,5", {"a", "b", "c"}, {2, 3, 5}, 1, {2}, {10}, {"b"}},
        {"just below cumulative edge 5", {"a", "b", "c"}, {2, 3, 5}, 1, {4}, {10}, {"b"}},
        {"cumulative edge 5 of 2,3,5", {"a", "b", "c"}, {2, 3, 5}, 1, {5}, {10}, {"c"}},
        {"a zero first weight is skipped at roll 0", {"x", "y"}, {0, 5}, 1, {0}, {5}, {"y"}},
        {"a zero first weight is skipped at the top roll", {"x", "y"}, {0, 5}, 1, {4}, {5}, {"y"}},
        {"draw order, without replacement, totals shrink", Abc, {1, 1, 1}, 2, {2, 0}, {3, 2}, {"c", "a"}},
        {"the removed item's weight leaves the walk",
         {"a", "b", "c", "d"},
         {2, 3, 5, 1},
         3,
         {6, 5, 2},
         {11, 6, 5},
         {"c", "d", "b"}},
        {"a negative weight counts as zero", Abc, {-4, 2, 3}, 1, {0}, {5}, {"b"}},
        {"a negative weight never adds to the total", Abc, {-4, 2, 3}, 1, {4}, {5}, {"c"}},
        {"only zero weights left: the rest is drawn uniformly",
         {"a", "b", "c", "d"},
         {0, 4, 0, 0},
         3,
         {3, 2, 0},
         {4, 3, 2},
         {"b", "d", "a"}},
        {"all weights zero from the start", Abc, {0, 0, 0}, 2, {1, 1}, {3, 2}, {"b", "c"}},
        {"count 0 draws nothing", Abc, {1, 1, 1}, 0, {}, {}, {}},
        {"a negative count draws nothing", Abc, {1, 1, 1}, -2, {}, {}, {}},
    };
    for (const WeightedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingRandom random(c.Rolls);
        EXPECT_EQ(EnumerableExtensions::GetRandom(c.Items, c.Weights, c.Count, random), c.Expected);
        // Compares the totals as well as the items, since a wrong total could still happen to
        // select the right item for a given roll.
        EXPECT_EQ(random.Maxima(), c.RangeMaxima);
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST(EnumerableExtensionsTest, WeightedDrawOfEveryItemReturnsThemInOrderWithoutReadingWeights) {
    const std::vector<int> noWeights;
    const std::vector<int> twoWeights = {1, 1};
    const std::vector<int> negativeWeights = {-1, -1, -1};
    const std::vector<int> hugeWeights = {INT_MAX, INT_MAX, INT_MAX};
    // None of these lists could pass as valid weights for a real draw: two have the wrong length,
    // one is all negative, and one adds up beyond int. They must not matter when count reaches the
    // number of items.
    for (const std::vector<int>* weights : {&noWeights, &twoWeights, &negativeWeights, &hugeWeights}) {
        for (int count : {3, 4, INT_MAX}) {
            SCOPED_TRACE("count " + std::to_string(count) + ", " + std::to_string(weights->size()) +
                         " weights");
            ScriptedRandom random; // any roll would fail the test
            EXPECT_EQ(EnumerableExtensions::GetRandom(Abc, *weights, count, random), Abc);
        }
    }
    ScriptedRandom random;
    EXPECT_TRUE(EnumerableExtensions::GetRandom(std::vector<std::string>{}, noWeights, 0, random).empty());
    // Two weights for no items is a mismatch too, but with nothing to draw from it must not be
    // reported.
    EXPECT_TRUE(EnumerableExtensions::GetRandom(std::vector<std::string>{}, twoWeights, 2, random).empty());
}

TEST(EnumerableExtensionsTest, WeightedDrawRejectsMismatchedWeightsWhenItMustDraw) {
    // Too few, none and too many. The count of 2 is below the three items, so the shortcut that
    // returns everything does not apply.
    const std::vector<std::vector<int>> mismatched = {{1, 1}, {}, {1, 1, 1, 1}};
    for (const std::vector<int>& weights : mismatched) {
        SCOPED_TRACE(std::to_string(weights.size()) + " weights");
        // No rolls are scripted, so the mismatch has to be noticed before the first draw.
        ScriptedRandom random;
        // Caught by hand because the message is checked along with the type.
        try {
            EnumerableExtensions::GetRandom(Abc, weights, 2, random);
            ADD_FAILURE() << "no error for mismatched weights";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Number of items in 'items' and 'weights' should be equal!");
        }
    }
}

TEST(EnumerableExtensionsTest, WeightedDrawRejectsWeightsBeyondAnIntRoll) {
    ScriptedRandom random;
    // The total is the exclusive end of an int range, so INT_MAX is the largest that fits; this
    // one is INT_MAX + 1.
    EXPECT_THROW(EnumerableExtensions::GetRandom(Abc, std::vector<int>{INT_MAX, 1, 0}, 1, random),
                 std::overflow_error);
    // Here a single 64-bit weight is already beyond int, so it must not be narrowed before it is
    // added.
    EXPECT_THROW(EnumerableExtensions::GetRandom(Abc, std::vector<std::int64_t>{1, 1, 1LL << 40}, 1, random),
                 std::overflow_error);
    // The total is exactly INT_MAX and the roll is the highest possible. It equals a's running
    // total, b adds nothing, and c takes it.
    RecordingRandom fits({INT_MAX - 1});
    EXPECT_EQ(EnumerableExtensions::GetRandom(Abc, std::vector<int>{INT_MAX - 1, 0, 1}, 1, fits),
              std::vector<std::string>{"c"});
}

TEST(EnumerableExtensionsTest, WeightedDrawAcceptsOtherSequences) {
    const std::array<std::string, 3> items = {"a", "b", "c"};
    // A list has no random access and its elements are wider than int, so the draw may assume
    // neither. Roll 1 of 2 passes a and b and takes c; then only a has weight left.
    const std::list<std::int64_t> weights = {1, 0, 1};
    RecordingRandom random({1, 0});
    EXPECT_EQ(EnumerableExtensions::GetRandom(items, weights, 2, random),
              (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(random.Maxima(), (std::vector<int>{2, 1}));

    // Not const, because a filter view can only be iterated through a non-const object. It also
    // has no size of its own, so the five elements must be counted by walking.
    auto evens = std::views::iota(0, 10) | std::views::filter([](int n) { return n % 2 == 0; });
    ScriptedRandom none;
    EXPECT_EQ(EnumerableExtensions::GetRandom(evens, std::vector<unsigned>{}, 5, none),
              (std::vector<int>{0, 2, 4, 6, 8}));
}

TEST(EnumerableExtensionsTest, WeightedDrawFollowsTheWeightsOverManyDraws) {
    // Seeded, so the counts are the same every run; the tolerance is many
    // standard deviations wide so a change of generator would not trip it.
    SystemRandom random(20240611);
    const std::vector<int> items = {0, 1, 2, 3, 4};
    // The weights add up to 10, so an item's chance of being drawn first is its weight divided by
    // 10.
    const std::vector<int> weights = {1, 2, 3, 4, 0};
    constexpr int Draws = 40000;
    std::array<int, 5> firsts{};
    std::array<int, 5> seconds{};
    for (int i = 0; i < Draws; ++i) {
        const std::vector<int> drawn = EnumerableExtensions::GetRandom(items, weights, 2, random);
        // Stops the test before drawn is indexed if fewer than two items came back.
        ASSERT_EQ(drawn.size(), 2u);
        ASSERT_NE(drawn[0], drawn[1]);
        ++firsts[drawn[0]];
        ++seconds[drawn[1]];
    }
    // Second pick given the first: P(j second) = sum over i != j of w_i/10 * w_j/(10 - w_i).
    const double secondShare[4] = {
        0.2 * 1 / 8 + 0.3 * 1 / 7 + 0.4 * 1 / 6,
        0.1 * 2 / 9 + 0.3 * 2 / 7 + 0.4 * 2 / 6,
        0.1 * 3 / 9 + 0.2 * 3 / 8 + 0.4 * 3 / 6,
        0.1 * 4 / 9 + 0.2 * 4 / 8 + 0.3 * 4 / 7,
    };
    for (int item = 0; item < 4; ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        // The standard deviation of a share over 40000 draws is at most 0.0025, so 0.02 is eight
        // of them.
        EXPECT_NEAR(static_cast<double>(firsts[item]) / Draws, weights[item] / 10.0, 0.02);
        EXPECT_NEAR(static_cast<double>(seconds[item]) / Draws, secondShare[item], 0.02);
    }
    EXPECT_EQ(firsts[4], 0);
    EXPECT_EQ(seconds[4], 0) << "a zero weight is never drawn while a positive one remains";
}

struct UniformCase {
    int Count;
    std::vector<int> Rolls;
    std::vector<std::string> Expected;
};

TEST(EnumerableExtensionsTest, UniformDrawIndexesTheRemainingItems) {
    const std::vector<std::string> abcd = {"a", "b", "c", "d"};
    // In the second case, index 1 of a, b, c, d is b; the items left are a, c, d, so index 1 is
    // now c.
    const UniformCase cases[] = {
        {2, {3, 0}, {"d", "a"}}, // first and last positions
        {2, {1, 1}, {"b", "c"}}, // the index counts the items left, not the original positions
        {3, {0, 0, 0}, {"a", "b", "c"}},
        {0, {}, {}},
        {-1, {}, {}},
        {4, {}, abcd}, // every item: a copy in order, no rolls
        {9, {}, abcd},
    };
    for (const UniformCase& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.Count));
        RecordingRandom random(c.Rolls);
        EXPECT_EQ(EnumerableExtensions::GetRandom(abcd, c.Count, random), c.Expected);
        EXPECT_TRUE(random.Exhausted());
        std::vector<int> maxima;
        for (int i = 0; i < static_cast<int>(c.Rolls.size()); ++i) {
            // Each draw removes one of the four items, so the ranges must shrink as 4, 3, 2.
            maxima.push_back(4 - i);
        }
        EXPECT_EQ(random.Maxima(), maxima);
    }
    ScriptedRandom random;
    EXPECT_TRUE(EnumerableExtensions::GetRandom(std::vector<int>{}, 3, random).empty());
}

TEST(EnumerableExtensionsTest, SecondOrDefaultIsTheElementAtPositionOne) {
    EXPECT_EQ(EnumerableExtensions::SecondOrDefault(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(EnumerableExtensions::SecondOrDefault(std::vector<int>{7}), std::nullopt);
    // Comparing an optional with a plain value is true only if it holds that value, so an empty
    // result fails here too.
    EXPECT_EQ(EnumerableExtensions::SecondOrDefault(std::vector<int>{7, 8}), 8);
    EXPECT_EQ(EnumerableExtensions::SecondOrDefault(std::vector<int>{7, 8, 9}), 8);
    // A zero in position 1 is found, not mistaken for "none".
    EXPECT_EQ(EnumerableExtensions::SecondOrDefault(std::vector<int>{7, 0}), 0);

    // A sequence that can only be walked, as the field's candidate filters are.
    auto odds = std::views::iota(0, 10) | std::views::filter([](int n) { return n % 2 == 1; });
    EXPECT_EQ(EnumerableExtensions::SecondOrDefault(odds), 3);
    // Of 1, 3, 5, 7, 9 just 9 passes, so this view has a first element but no second.
    auto bigOdds = odds | std::views::filter([](int n) { return n > 7; });
    EXPECT_EQ(EnumerableExtensions::SecondOrDefault(bigOdds), std::nullopt);
}

} // namespace
