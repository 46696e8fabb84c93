#pragma once

#include "core/models/City.h"
#include "framework/BigInteger.h"

#include <cstdint>
#include <vector>

namespace Game::Utils {
class IRandom;
}

namespace Game::Models {

// One user level of one city: the experience that ends it, the plots it opens,
// its level-up reward, the buildings its quick-build button and golden boxes
// draw from, and the city's tourist capacity at that level.
class ModelExperience {
public:
    ModelExperience() = default;
    ModelExperience(int index, Utils::BigInteger levelUpExperience, int maxBuilding,
                    Utils::BigInteger levelUpRewardCoins, Utils::BigInteger levelUpRewardBucks,
                    int minescreenBuildingLevelA, int minescreenBuildingLevelB, int minescreenBuildingWeightA,
                    int minescreenBuildingWeightB, Utils::BigInteger maximumToursistsCount,
                    Config::City city);

    // Level A or B by their weights; equal levels draw nothing.
    std::int64_t GetMinescreenBuildingLevel(Utils::IRandom& random) const;

    bool operator==(const ModelExperience&) const = default;

    // The user level this row stands for, 0-based within its city (not shifted
    // by Normalize).
    int Index = 0;
    // The city leaves this level once its experience reaches this.
    Utils::BigInteger LevelUpExperience;
    // Plots open at this level.
    int MaxBuilding = 0;
    Utils::BigInteger LevelUpRewardCoins;
    Utils::BigInteger LevelUpRewardBucks;
    // Global building levels, 1-based in the data and 0-based after Normalize.
    int MinescreenBuildingLevelA = 0;
    int MinescreenBuildingLevelB = 0;
    int MinescreenBuildingWeightA = 0;
    int MinescreenBuildingWeightB = 0;
    // Tourist capacity of the city at this level (the data spells it so).
    Utils::BigInteger MaximumToursistsCount;
    Config::City City = Config::City::NewYork;
};

// Both minescreen levels minus 1, in place. Run exactly once on freshly read
// rows. Returns the same rows.
std::vector<ModelExperience>& Normalize(std::vector<ModelExperience>& rows);

// The row of the user level reached with `experience`: the first row, in list
// order, whose LevelUpExperience is above it; the last row when none is; none
// for an empty list. The pointer is into `rows`.
const ModelExperience* FindCurrentLevel(const std::vector<ModelExperience>& rows,
                                        const Utils::BigInteger& experience);

} // namespace Game::Models
