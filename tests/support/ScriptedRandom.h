#pragma once

#include "framework/IRandom.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>

namespace Testing {

// A random source that hands out the rolls a test scripted, in order: ints for
// Range and floats for Value, each from its own queue. Running out of script,
// or a scripted int outside the asked range, fails the test (the value is then
// clamped so the code under test does not index out of bounds first).
class ScriptedRandom final : public Game::Utils::IRandom {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> ranges, std::initializer_list<float> values = {})
        : mRanges(ranges), mValues(values) {}

    void PushRange(int value) { mRanges.push_back(value); }
    void PushValue(float value) { mValues.push_back(value); }
    // True when every scripted roll was used.
    bool Exhausted() const { return mRanges.empty() && mValues.empty(); }

    // An empty range gives min without using a scripted roll, as the real source does.
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        if (mRanges.empty()) {
            ADD_FAILURE() << "ScriptedRandom: no scripted int left for Range(" << minInclusive << ", "
                          << maxExclusive << ")";
            return minInclusive;
        }
        const int value = mRanges.front();
        mRanges.pop_front();
        if (value < minInclusive || value >= maxExclusive) {
            ADD_FAILURE() << "ScriptedRandom: scripted " << value << " is outside [" << minInclusive << ", "
                          << maxExclusive << ")";
            return std::clamp(value, minInclusive, maxExclusive - 1);
        }
        return value;
    }

    float Value() override {
        if (mValues.empty()) {
            ADD_FAILURE() << "ScriptedRandom: no scripted float left for Value()";
            return 0.f;
        }
        const float value = mValues.front();
        mValues.pop_front();
        if (!(value >= 0.f && value <= 1.f)) {
            ADD_FAILURE() << "ScriptedRandom: scripted " << value << " is outside [0, 1]";
            return value > 1.f ? 1.f : 0.f; // NaN becomes 0
        }
        return value;
    }

private:
    std::deque<int> mRanges;
    std::deque<float> mValues;
};

} // namespace Testing
