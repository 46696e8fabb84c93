#pragma once

#include "core/models/City.h"
#include "framework/BigInteger.h"

#include <memory>
#include <utility>

namespace Game::Models {

class ModelCity;

// The reward for opening a city.
class ModelNewCityReward {
public:
    ModelNewCityReward() = default;
    ModelNewCityReward(Config::City city, Utils::BigInteger levelUpRewardCoins,
                       Utils::BigInteger levelUpRewardBucks)
        : City(city), LevelUpRewardCoins(std::move(levelUpRewardCoins)),
          LevelUpRewardBucks(std::move(levelUpRewardBucks)) {}

    // The city the reward window is shown for; not part of the data. The city
    // map sets it before it opens the window.
    const std::shared_ptr<Models::ModelCity>& ModelCity() const { return mModelCity; }
    void SetModelCity(std::shared_ptr<Models::ModelCity> city) { mModelCity = std::move(city); }

    bool operator==(const ModelNewCityReward&) const = default;

    Config::City City = Config::City::NewYork;
    Utils::BigInteger LevelUpRewardCoins;
    Utils::BigInteger LevelUpRewardBucks;

private:
    std::shared_ptr<Models::ModelCity> mModelCity;
};

} // namespace Game::Models
