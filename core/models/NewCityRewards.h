#pragma once

#include "core/models/ModelNewCityReward.h"

#include <vector>

namespace Game::Models {

// The rewards for opening cities, one per city after the first.
class NewCityRewards {
public:
    bool operator==(const NewCityRewards&) const = default;

    std::vector<ModelNewCityReward> Rewards;
};

} // namespace Game::Models
