#pragma once

#include "framework/IRandom.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform::Utils {

// Random subsets and the second element of a sequence. The daily quest draw
// and the field's merge check use these. Every draw takes the random source as
// its last argument, so a test can script the rolls and a seeded run repeats.
class EnumerableExtensions {
public:
    EnumerableExtensions() = delete;

    // Up to count distinct items, item i being drawn with probability
    // weight i / (sum of the weights still in play), without replacement; the
    // result is in draw order. When count covers every item, all of them come
    // back in their given order and the weights are not read at all, so a
    // caller may pass fewer weights in that case.
    //
    // A negative weight counts as 0: it can never make an item likelier, and
    // taken at face value it would let the running total miss every roll.
    // Items of weight 0 are never drawn while a positive weight remains; once
    // only zero weights are left, the rest is drawn uniformly so the caller
    // still gets count items.
    //
    // Throws std::out_of_range when the two sequences differ in length (and
    // count does not cover every item), and std::overflow_error when the
    // weights add up to more than an int roll can reach.
    template <std::ranges::input_range Items, std::ranges::input_range Weights>
    requires std::copy_constructible<std::ranges::range_value_t<Items>> &&
        std::integral<std::ranges::range_value_t<Weights>>
    static std::vector<std::ranges::range_value_t<Items>> GetRandom(Items&& items, Weights&& weights,
                                                                    int count, Game::Utils::IRandom& random) {
        std::vector<std::ranges::range_value_t<Items>> remaining = CopyOf(items);
        if (std::cmp_greater_equal(count, remaining.size())) {
            return remaining;
        }

        std::vector<int> weightsLeft;
        weightsLeft.reserve(remaining.size());
        std::int64_t total = 0;
        for (const auto& weight : weights) {
            if (std::cmp_greater(weight, INT_MAX)) {
                throw std::overflow_error("EnumerableExtensions.GetRandom: a weight is larger than an int");
            }
            weightsLeft.push_back(std::cmp_less(weight, 0) ? 0 : static_cast<int>(weight));
            total += weightsLeft.back();
        }
        if (weightsLeft.size() != remaining.size()) {
            throw std::out_of_range("Number of items in 'items' and 'weights' should be equal!");
        }
        if (total > INT_MAX) {
            throw std::overflow_error(
                "EnumerableExtensions.GetRandom: the weights add up to more than an int");
        }

        std::vector<std::ranges::range_value_t<Items>> result;
        result.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int drawn = 0; drawn < count && !remaining.empty(); ++drawn) {
            const std::size_t pick = total > 0 ? PickWeighted(weightsLeft, static_cast<int>(total), random)
                                               : PickUniform(remaining.size(), random);
            total -= weightsLeft[pick];
            result.push_back(std::move(remaining[pick]));
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
            weightsLeft.erase(weightsLeft.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        return result;
    }

    // Up to count distinct items drawn uniformly without replacement, in draw
    // order; all of them in their given order when count covers every item.
    template <std::ranges::input_range List>
    requires std::copy_constructible<std::ranges::range_value_t<List>>
    static std::vector<std::ranges::range_value_t<List>> GetRandom(List&& list, int count,
                                                                   Game::Utils::IRandom& random) {
        std::vector<std::ranges::range_value_t<List>> remaining = CopyOf(list);
        if (std::cmp_greater_equal(count, remaining.size())) {
            return remaining;
        }
        std::vector<std::ranges::range_value_t<List>> result;
        result.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int drawn = 0; drawn < count && !remaining.empty(); ++drawn) {
            const std::size_t pick = PickUniform(remaining.size(), random);
            result.push_back(std::move(remaining[pick]));
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        return result;
    }

    // The element at position 1, or none when the sequence is shorter than two.
    template <std::ranges::input_range Source>
    static std::optional<std::ranges::range_value_t<Source>> SecondOrDefault(Source&& source) {
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end || ++it == end) {
            return std::nullopt;
        }
        return *it;
    }

private:
    template <typename Range> static std::vector<std::ranges::range_value_t<Range>> CopyOf(Range& range) {
        std::vector<std::ranges::range_value_t<Range>> copy;
        if constexpr (std::ranges::sized_range<Range>) {
            copy.reserve(static_cast<std::size_t>(std::ranges::size(range)));
        }
        for (auto&& item : range) {
            copy.push_back(item);
        }
        return copy;
    }

    // The first index whose running total of weights exceeds a roll in
    // [0, total). total must be the sum of weights and above zero.
    static std::size_t PickWeighted(const std::vector<int>& weights, int total,
                                    Game::Utils::IRandom& random) {
        // The clamp keeps a source that breaks its range from walking past the end.
        const int roll = std::clamp(random.Range(0, total), 0, total - 1);
        int runningTotal = 0;
        std::size_t index = 0;
        for (; index + 1 < weights.size(); ++index) {
            runningTotal += weights[index];
            if (runningTotal > roll) {
                break;
            }
        }
        return index;
    }

    static std::size_t PickUniform(std::size_t size, Game::Utils::IRandom& random) {
        // The source rolls ints; no list the game draws from comes near INT_MAX items.
        const int last = static_cast<int>(size) - 1;
        return static_cast<std::size_t>(std::clamp(random.Range(0, last + 1), 0, last));
    }
};

} // namespace Platform::Utils
