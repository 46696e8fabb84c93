/*
 * Reads user level rows from JSON and turns them into models. FromJson leaves the experience,
 * rewards, tourist count and city as text; ToModelExperiences parses them row by row, stops at the
 * first row that fails, and normalises the finished list. A member absent from the JSON keeps its
 * default, so a reward left out parses as "0" and a city left out becomes NewYork.
 */
#include "core/config/RemoteModelExperience.h"

#include "core/config/ConfigError.h"
#include "core/config/FieldConversions.h"
#include "core/config/JsonFields.h"

namespace Game::Services::RemoteConfigModels {

RemoteModelExperience RemoteModelExperience::FromJson(const nlohmann::json& row) {
    RemoteModelExperience r;
    // Index already counts from 0, so it needs no room below it and is read without the level
    // check.
    JsonFields::Read(row, "Index", r.Index);
    JsonFields::Read(row, "LevelUpExperience", r.LevelUpExperience);
    JsonFields::Read(row, "MaxBuilding", r.MaxBuilding);
    JsonFields::Read(row, "LevelUpRewardCoins", r.LevelUpRewardCoins);
    JsonFields::Read(row, "LevelUpRewardBucks", r.LevelUpRewardBucks);
    JsonFields::ReadLevel(row, "MinescreenBuildingLevelA", r.MinescreenBuildingLevelA);
    JsonFields::ReadLevel(row, "MinescreenBuildingLevelB", r.MinescreenBuildingLevelB);
    JsonFields::Read(row, "MinescreenBuildingWeightA", r.MinescreenBuildingWeightA);
    JsonFields::Read(row, "MinescreenBuildingWeightB", r.MinescreenBuildingWeightB);
    JsonFields::Read(row, "MaximumToursistsCount", r.MaximumToursistsCount);
    JsonFields::Read(row, "City", r.City);
    return r;
}

std::vector<Models::ModelExperience> ToModelExperiences(const std::vector<RemoteModelExperience>& rows) {
    std::vector<Models::ModelExperience> models;
    models.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RemoteModelExperience& r = rows[i];
        try {
            // A City of spaces is taken as NewYork here, unlike in the building rows, where the
            // same text is an error.
            models.emplace_back(
                r.Index, FieldConversions::Integer("LevelUpExperience", r.LevelUpExperience), r.MaxBuilding,
                FieldConversions::Integer("LevelUpRewardCoins", r.LevelUpRewardCoins),
                FieldConversions::Integer("LevelUpRewardBucks", r.LevelUpRewardBucks),
                r.MinescreenBuildingLevelA, r.MinescreenBuildingLevelB, r.MinescreenBuildingWeightA,
                r.MinescreenBuildingWeightB,
                FieldConversions::Integer("MaximumToursistsCount", r.MaximumToursistsCount),
                FieldConversions::CityOrNewYork("City", r.City, FieldConversions::Blank::IsNewYork));
        } catch (const ConfigError& error) {
            // Only a ConfigError gets the row number put in front; it counts from 0.
            throw ConfigError("ModelExperiences[" + std::to_string(i) + "]: " + error.what());
        }
    }
    return Models::Normalize(models);
}

} // namespace Game::Services::RemoteConfigModels
