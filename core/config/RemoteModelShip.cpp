/*
 * Reads ship rows from JSON and builds models in the same order. HornSound is the one text that
 * must be parsed, so it is the only field ToModelShips checks itself; left out of the JSON it
 * stays empty and is refused there. The list is returned without a Normalize step.
 */
#include "core/config/RemoteModelShip.h"

#include "core/config/ConfigError.h"
#include "core/config/FieldConversions.h"
#include "core/config/JsonFields.h"

namespace Game::Services::RemoteConfigModels {

RemoteModelShip RemoteModelShip::FromJson(const nlohmann::json& row) {
    RemoteModelShip r;
    JsonFields::Read(row, "Level", r.Level);
    JsonFields::Read(row, "Name", r.Name);
    JsonFields::Read(row, "UISprite", r.UISprite);
    // LevelId is kept as given, so it needs no ReadLevel check.
    JsonFields::Read(row, "LevelId", r.LevelId);
    JsonFields::Read(row, "TouristsCount", r.TouristsCount);
    JsonFields::Read(row, "TripTime", r.TripTime);
    JsonFields::Read(row, "TripTimeCoef", r.TripTimeCoef);
    JsonFields::Read(row, "HornSound", r.HornSound);
    JsonFields::Read(row, "GameSprite", r.GameSprite);
    return r;
}

std::vector<Models::ModelShip> ToModelShips(const std::vector<RemoteModelShip>& rows) {
    std::vector<Models::ModelShip> models;
    models.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RemoteModelShip& r = rows[i];
        try {
            // GameSprite moves up to fourth place here; it and UISprite are both strings, so
            // swapping them would still compile.
            models.emplace_back(r.Level, r.Name, r.UISprite, r.GameSprite, r.LevelId, r.TouristsCount,
                                r.TripTime, r.TripTimeCoef,
                                FieldConversions::RequiredSound("HornSound", r.HornSound));
        } catch (const ConfigError& error) {
            throw ConfigError("ModelShips[" + std::to_string(i) + "]: " + error.what());
        }
    }
    return models;
}

} // namespace Game::Services::RemoteConfigModels
