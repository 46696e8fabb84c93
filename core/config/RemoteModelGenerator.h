#pragma once

#include "core/models/ModelGenerator.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// One box-generator row as the configuration texts carry it, levels 1-based.
struct RemoteModelGenerator {
    static RemoteModelGenerator FromJson(const nlohmann::json& row);

    int MaxBuildingLevel = 0;
    int RandomLevelBuildingA = 0;
    int RandomLevelBuildingB = 0;
    int RandomWeightA = 0;
    int RandomWeightB = 0;
    int RandomTimeGapSecMin = 0;
    int RandomTimeGapSecMax = 0;
};

// New models in input order, normalised to 0-based levels.
std::vector<Models::ModelGenerator> ToModelGenerators(const std::vector<RemoteModelGenerator>& rows);

} // namespace Game::Services::RemoteConfigModels
