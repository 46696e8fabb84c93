/*
 * Reads one new-city reward from JSON and converts its texts into a model. The row is converted
 * alone, so an error names the field but carries no row number.
 */
#include "core/config/RemoteModelNewCityRewards.h"

#include "core/config/FieldConversions.h"
#include "core/config/JsonFields.h"

namespace Game::Services::RemoteConfigModels {

RemoteModelNewCityRewards RemoteModelNewCityRewards::FromJson(const nlohmann::json& row) {
    RemoteModelNewCityRewards r;
    // City has no default, so leaving it out passes here and fails in ToModel as "is required".
    JsonFields::Read(row, "City", r.City);
    JsonFields::Read(row, "LevelUpRewardCoins", r.LevelUpRewardCoins);
    JsonFields::Read(row, "LevelUpRewardBucks", r.LevelUpRewardBucks);
    return r;
}

Models::ModelNewCityReward ToModel(const RemoteModelNewCityRewards& row) {
    return Models::ModelNewCityReward(
        FieldConversions::RequiredCity("City", row.City),
        FieldConversions::Integer("LevelUpRewardCoins", row.LevelUpRewardCoins),
        FieldConversions::Integer("LevelUpRewardBucks", row.LevelUpRewardBucks));
}

} // namespace Game::Services::RemoteConfigModels
