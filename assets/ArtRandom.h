#pragma once

#include <cstdint>

namespace Game::Assets {

// A small seeded generator for the scatter of clouds, stars, trees and
// noise. The art must come out the same on every run and every machine, so
// it does not use the game's random source or the standard distributions
// (whose results differ between libraries).
class ArtRandom {
public:
    explicit ArtRandom(std::uint32_t seed) : mState(seed * 2654435761u + 0x9E3779B9u) {}

    std::uint32_t Next() {
        // xorshift32
        std::uint32_t x = mState;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        mState = x != 0 ? x : 0x6D2B79F5u;
        return mState;
    }
    // In [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // In [-1, 1).
    float Signed() { return Value() * 2.0f - 1.0f; }

private:
    std::uint32_t mState;
};

} // namespace Game::Assets
