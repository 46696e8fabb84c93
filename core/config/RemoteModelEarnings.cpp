/*
 * Reads an hours band and its multiplier from a JSON row and copies such rows into models. The
 * fields have their number types from the start, so the second step parses nothing, and HoursMin
 * is not compared with HoursMax here.
 */
#include "core/config/RemoteModelEarnings.h"

#include "core/config/JsonFields.h"

namespace Game::Services::RemoteConfigModels {

RemoteModelEarnings RemoteModelEarnings::FromJson(const nlohmann::json& row) {
    RemoteModelEarnings r;
    JsonFields::Read(row, "HoursMin", r.HoursMin);
    JsonFields::Read(row, "HoursMax", r.HoursMax);
    JsonFields::Read(row, "RevenueMultiplier", r.RevenueMultiplier);
    return r;
}

std::vector<Models::ModelEarnings> ToModelEarningses(const std::vector<RemoteModelEarnings>& rows) {
    std::vector<Models::ModelEarnings> models;
    models.reserve(rows.size());
    for (const RemoteModelEarnings& r : rows) {
        models.emplace_back(r.HoursMin, r.HoursMax, r.RevenueMultiplier);
    }
    return models;
}

} // namespace Game::Services::RemoteConfigModels
