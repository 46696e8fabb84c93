#pragma once

#include "core/config/RemoteModelBuilding.h"
#include "core/config/RemoteModelEarnings.h"
#include "core/config/RemoteModelExperience.h"
#include "core/config/RemoteModelGenerator.h"
#include "core/config/RemoteModelShip.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// The five tables of one configuration version. A list the text leaves out is
// none, and the table it would replace stays as it is.
struct Settings {
    // Throws ConfigError naming the list and row of a malformed row.
    static Settings FromJson(const nlohmann::json& value);

    std::optional<std::vector<RemoteModelBuilding>> ModelBuildings;
    std::optional<std::vector<RemoteModelEarnings>> ModelEarningses;
    std::optional<std::vector<RemoteModelGenerator>> ModelGenerators;
    std::optional<std::vector<RemoteModelExperience>> ModelExperiences;
    std::optional<std::vector<RemoteModelShip>> ModelShips;
};

} // namespace Game::Services::RemoteConfigModels
