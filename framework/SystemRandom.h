#pragma once

#include "framework/IRandom.h"

#include <cstdint>
#include <optional>
#include <random>

namespace Game::Utils {

// The game's random source on a Mersenne twister. With a seed the same
// sequence comes out every run (replays, benchmarks); without one it is seeded
// from the system's entropy. Not thread-safe: one per thread that rolls.
class SystemRandom final : public IRandom {
public:
    explicit SystemRandom(std::optional<std::uint32_t> seed = std::nullopt);

    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;

private:
    std::mt19937 mEngine;
};

} // namespace Game::Utils
