#pragma once

#include "core/models/ModelBuilding.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// One rung of the building ladder as the configuration texts carry it: levels
// 1-based, big numbers and the rate as text so every digit survives.
struct RemoteModelBuilding {
    static RemoteModelBuilding FromJson(const nlohmann::json& row);

    int Level = 0;
    std::string Name;
    std::string SpriteBuilding;
    std::string SpriteShadow;
    std::string SpriteBuildingUI;
    std::string SpriteLocked;
    float Timer = 0.f;
    std::string ProfitPerSec = "0";
    std::string MergeExp = "0";
    std::string BuildingPrice = "0";
    float CostCoef = 0.f;
    bool GoldenBoxesAvailable = false;
    std::string City;
};

// New models in input order, normalised to 0-based levels. An empty or missing
// City is NewYork; a blank-only one is an error here. Throws ConfigError
// "ModelBuildings[i]: ..." for a row that does not convert.
std::vector<Models::ModelBuilding> ToModelBuildings(const std::vector<RemoteModelBuilding>& rows);

} // namespace Game::Services::RemoteConfigModels
