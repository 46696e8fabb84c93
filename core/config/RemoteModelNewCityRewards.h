#pragma once

#include "core/models/ModelNewCityReward.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Game::Services::RemoteConfigModels {

// One new-city reward as the remote key "new_city_rewards" carries it.
struct RemoteModelNewCityRewards {
    static RemoteModelNewCityRewards FromJson(const nlohmann::json& row);

    // A City name; required.
    std::string City;
    std::string LevelUpRewardCoins = "0";
    std::string LevelUpRewardBucks = "0";
};

// Throws ConfigError for an empty or unknown City or a number that does not read.
Models::ModelNewCityReward ToModel(const RemoteModelNewCityRewards& row);

} // namespace Game::Services::RemoteConfigModels
