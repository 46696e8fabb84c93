#pragma once

#include "core/config/RemoteModelNewCityRewards.h"
#include "core/models/NewCityRewards.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// The text of the remote key "new_city_rewards": {"Rewards":[...]}.
struct RemoteNewCityRewards {
    // Throws ConfigError for malformed rows.
    static RemoteNewCityRewards FromJson(const nlohmann::json& value);

    // None when the text has no "Rewards" list.
    std::optional<std::vector<RemoteModelNewCityRewards>> Rewards;
};

// The rewards in input order. Throws ConfigError "Rewards[i]: ..." for a row
// that does not convert.
Models::NewCityRewards ToModel(const RemoteNewCityRewards& rewards);

} // namespace Game::Services::RemoteConfigModels
