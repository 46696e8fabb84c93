#pragma once

#include "core/models/ModelShip.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// One ship as the configuration texts carry it (GameSprite comes last here).
struct RemoteModelShip {
    static RemoteModelShip FromJson(const nlohmann::json& row);

    int Level = 0;
    std::string Name;
    std::string UISprite;
    int LevelId = 0;
    int TouristsCount = 0;
    // Whole seconds.
    int TripTime = 0;
    float TripTimeCoef = 0.f;
    // A SoundType name; required.
    std::string HornSound;
    std::string GameSprite;
};

// New models in input order; LevelId is not shifted. Throws ConfigError
// "ModelShips[i]: ..." for a row without a valid HornSound.
std::vector<Models::ModelShip> ToModelShips(const std::vector<RemoteModelShip>& rows);

} // namespace Game::Services::RemoteConfigModels
