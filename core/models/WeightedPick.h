#pragma once

namespace Game::Utils {
class IRandom;
}

namespace Game::Models {

// The weighted choice between two levels that user levels and generator rows
// both make.
class WeightedPick {
public:
    // Equal levels return at once without drawing. Otherwise r is drawn from
    // [0, weightA + weightB) and A is chosen when r < weightA. A negative
    // weight counts as 0; when both are 0 there is nothing to weigh and A is
    // chosen without drawing (remote data is not checked for this).
    static int Choose(Utils::IRandom& random, int levelA, int weightA, int levelB, int weightB);
};

} // namespace Game::Models
