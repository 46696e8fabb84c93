#pragma once

#include "core/models/ModelExperience.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// One user level as the configuration texts carry it: Index 0-based, the
// minescreen levels 1-based, big numbers as text.
struct RemoteModelExperience {
    static RemoteModelExperience FromJson(const nlohmann::json& row);

    int Index = 0;
    std::string LevelUpExperience = "0";
    int MaxBuilding = 0;
    std::string LevelUpRewardCoins = "0";
    std::string LevelUpRewardBucks = "0";
    int MinescreenBuildingLevelA = 0;
    int MinescreenBuildingLevelB = 0;
    int MinescreenBuildingWeightA = 0;
    int MinescreenBuildingWeightB = 0;
    std::string MaximumToursistsCount = "0";
    std::string City;
};

// New models in input order, normalised. An empty, missing or blank-only City
// is NewYork. Throws ConfigError "ModelExperiences[i]: ..." for a row that does
// not convert.
std::vector<Models::ModelExperience> ToModelExperiences(const std::vector<RemoteModelExperience>& rows);

} // namespace Game::Services::RemoteConfigModels
