#include "framework/SystemRandom.h"

namespace Game::Utils {

namespace {

std::uint32_t SeedFromSystem() {
    std::random_device device;
    return device();
}

} // namespace

SystemRandom::SystemRandom(std::optional<std::uint32_t> seed) : mEngine(seed.value_or(SeedFromSystem())) {}

int SystemRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // max > min, so max - 1 cannot overflow.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(mEngine);
}

float SystemRandom::Value() {
    // Dividing by the largest output (not by 2^32) puts both 0 and 1 in reach,
    // which is what callers comparing against 1.0f expect.
    constexpr double largest = static_cast<double>(std::mt19937::max());
    return static_cast<float>(static_cast<double>(mEngine()) / largest);
}

} // namespace Game::Utils
