#pragma once

namespace Game::Utils {

// Where the game's chance comes from. Game code takes one of these instead of
// calling a global generator, so a test can script every roll and a seeded run
// repeats itself.
class IRandom {
public:
    virtual ~IRandom() = default;

    // An int in [minInclusive, maxExclusive); an empty range (max <= min) gives min.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float in [0, 1], both ends included.
    virtual float Value() = 0;
};

} // namespace Game::Utils
