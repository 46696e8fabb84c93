#pragma once

#include "core/models/City.h"
#include "framework/BigInteger.h"

#include <utility>

namespace Game::Models {

// The reward for reaching a building level in a city.
class ModelBuildingLevelReward {
public:
    ModelBuildingLevelReward() = default;
    ModelBuildingLevelReward(int level, int levelUpRewardOfflineDelay, Utils::BigInteger levelUpRewardBucks,
                             int levelUpRewardGoldenBoxes, Config::City city)
        : Level(level), LevelUpRewardOfflineDelay(levelUpRewardOfflineDelay),
          LevelUpRewardBucks(std::move(levelUpRewardBucks)),
          LevelUpRewardGoldenBoxes(levelUpRewardGoldenBoxes), City(city) {}

    bool operator==(const ModelBuildingLevelReward&) const = default;

    // The level within the city, 0-based: the global level minus the city's
    // BuildingLevelShift.
    int Level = 0;
    // Seconds of the city's income paid as coins.
    int LevelUpRewardOfflineDelay = 0;
    Utils::BigInteger LevelUpRewardBucks;
    int LevelUpRewardGoldenBoxes = 0;
    Config::City City = Config::City::NewYork;
};

} // namespace Game::Models
