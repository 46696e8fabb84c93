/*
 * Turns the new-city reward text into the model in two steps: FromJson reads the rows of the
 * parsed JSON, and ToModel converts them one by one, stopping at the first row that fails. A
 * missing list gives an empty model here, so a caller who must tell the two apart looks at Rewards
 * first.
 */
#include "core/config/RemoteNewCityRewards.h"

#include "core/config/ConfigError.h"
#include "core/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Game::Services::RemoteConfigModels {

RemoteNewCityRewards RemoteNewCityRewards::FromJson(const nlohmann::json& value) {
    JsonFields::RequireObject(value, "the new-city rewards");
    RemoteNewCityRewards r;
    std::vector<RemoteModelNewCityRewards> rows;
    if (JsonFields::ReadRows(value, "Rewards", [&rows](const nlohmann::json& row) {
            rows.push_back(RemoteModelNewCityRewards::FromJson(row));
        })) {
        r.Rewards = std::move(rows);
    }
    return r;
}

Models::NewCityRewards ToModel(const RemoteNewCityRewards& rewards) {
    Models::NewCityRewards model;
    if (!rewards.Rewards) {
        return model;
    }
    for (std::size_t i = 0; i < rewards.Rewards->size(); ++i) {
        try {
            model.Rewards.push_back(ToModel((*rewards.Rewards)[i]));
        } catch (const ConfigError& error) {
            // The index is 0-based: a failure in the second row reads "Rewards[1]: ...".
            throw ConfigError("Rewards[" + std::to_string(i) + "]: " + error.what());
        }
    }
    return model;
}

} // namespace Game::Services::RemoteConfigModels
