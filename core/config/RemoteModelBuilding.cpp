/*
 * Loads building rows in two steps. FromJson checks JSON types and keeps the big numbers and the
 * city as text; ToModelBuildings later parses those texts, builds the models and passes the whole
 * list through Normalize. A MergeExp of "abc" therefore passes the first step and fails in the
 * second, where the row number is known.
 */
#include "core/config/RemoteModelBuilding.h"

#include "core/config/ConfigError.h"
#include "core/config/FieldConversions.h"
#include "core/config/JsonFields.h"

namespace Game::Services::RemoteConfigModels {

RemoteModelBuilding RemoteModelBuilding::FromJson(const nlohmann::json& row) {
    RemoteModelBuilding r;
    // ReadLevel, not Read, because this level is later lowered by 1 and INT_MIN has no int below
    // it.
    JsonFields::ReadLevel(row, "Level", r.Level);
    JsonFields::Read(row, "Name", r.Name);
    JsonFields::Read(row, "SpriteBuilding", r.SpriteBuilding);
    JsonFields::Read(row, "SpriteShadow", r.SpriteShadow);
    JsonFields::Read(row, "SpriteBuildingUI", r.SpriteBuildingUI);
    JsonFields::Read(row, "SpriteLocked", r.SpriteLocked);
    JsonFields::Read(row, "Timer", r.Timer);
    JsonFields::Read(row, "ProfitPerSec", r.ProfitPerSec);
    JsonFields::Read(row, "MergeExp", r.MergeExp);
    JsonFields::Read(row, "BuildingPrice", r.BuildingPrice);
    JsonFields::Read(row, "CostCoef", r.CostCoef);
    JsonFields::Read(row, "GoldenBoxesAvailable", r.GoldenBoxesAvailable);
    JsonFields::Read(row, "City", r.City);
    return r;
}

std::vector<Models::ModelBuilding> ToModelBuildings(const std::vector<RemoteModelBuilding>& rows) {
    std::vector<Models::ModelBuilding> models;
    models.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RemoteModelBuilding& r = rows[i];
        try {
            // C++ leaves the order of these arguments open, so in a row with two bad texts either
            // may be the one reported.
            models.emplace_back(
                r.Level, r.Name, r.SpriteBuilding, r.SpriteShadow, r.SpriteBuildingUI, r.SpriteLocked,
                r.Timer, FieldConversions::Decimal("ProfitPerSec", r.ProfitPerSec),
                FieldConversions::Integer("MergeExp", r.MergeExp),
                FieldConversions::Integer("BuildingPrice", r.BuildingPrice), r.CostCoef,
                r.GoldenBoxesAvailable,
                FieldConversions::CityOrNewYork("City", r.City, FieldConversions::Blank::IsError));
        } catch (const ConfigError& error) {
            // The fourth row is reported as ModelBuildings[3], and no list is returned.
            throw ConfigError("ModelBuildings[" + std::to_string(i) + "]: " + error.what());
        }
    }
    return Models::Normalize(models);
}

} // namespace Game::Services::RemoteConfigModels
