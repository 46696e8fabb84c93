#include "core/models/WeightedPick.h"

#include "framework/IRandom.h"

#include <algorithm>
#include <climits>

namespace Game::Models {

int WeightedPick::Choose(Utils::IRandom& random, int levelA, int weightA, int levelB, int weightB) {
    if (levelA == levelB) {
        return levelA;
    }
    // Halves keep the sum inside int, which the random range takes.
    const int a = std::clamp(weightA, 0, INT_MAX / 2);
    const int b = std::clamp(weightB, 0, INT_MAX / 2);
    if (a + b == 0) {
        return levelA;
    }
    return random.Range(0, a + b) < a ? levelA : levelB;
}

} // namespace Game::Models
