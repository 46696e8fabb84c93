/*
 * Turns one JSON object into five optional tables, each read by the same template, so a row type
 * needs just a static FromJson. Rows gather in a local vector and reach the settings when ReadRows
 * returns true; otherwise that table stays none.
 */
#include "core/config/Settings.h"

#include "core/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Game::Services::RemoteConfigModels {

namespace {

template <class Row>
void ReadList(const nlohmann::json& value, std::string_view name, std::optional<std::vector<Row>>& list) {
    std::vector<Row> rows;
    // A row that throws leaves the target list untouched, because the move comes after the whole
    // read.
    if (JsonFields::ReadRows(value, name,
                             [&rows](const nlohmann::json& row) { rows.push_back(Row::FromJson(row)); })) {
        list = std::move(rows);
    }
}

} // namespace

Settings Settings::FromJson(const nlohmann::json& value) {
    JsonFields::RequireObject(value, "the settings");
    Settings settings;
    ReadList(value, "ModelBuildings", settings.ModelBuildings);
    ReadList(value, "ModelEarningses", settings.ModelEarningses);
    ReadList(value, "ModelGenerators", settings.ModelGenerators);
    ReadList(value, "ModelExperiences", settings.ModelExperiences);
    ReadList(value, "ModelShips", settings.ModelShips);
    return settings;
}

} // namespace Game::Services::RemoteConfigModels
