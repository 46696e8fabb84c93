/*
 * Reads generator rows from JSON and copies them into models. The fields are ints from the start,
 * so the second step parses no text and adds no row number to errors; it passes the fields on in
 * order and normalises the list.
 */
#include "core/config/RemoteModelGenerator.h"

#include "core/config/JsonFields.h"

namespace Game::Services::RemoteConfigModels {

RemoteModelGenerator RemoteModelGenerator::FromJson(const nlohmann::json& row) {
    RemoteModelGenerator r;
    // These three count from 1 and go through ReadLevel; the weights and time gaps are not levels
    // and may take the whole int range.
    JsonFields::ReadLevel(row, "MaxBuildingLevel", r.MaxBuildingLevel);
    JsonFields::ReadLevel(row, "RandomLevelBuildingA", r.RandomLevelBuildingA);
    JsonFields::ReadLevel(row, "RandomLevelBuildingB", r.RandomLevelBuildingB);
    JsonFields::Read(row, "RandomWeightA", r.RandomWeightA);
    JsonFields::Read(row, "RandomWeightB", r.RandomWeightB);
    JsonFields::Read(row, "RandomTimeGapSecMin", r.RandomTimeGapSecMin);
    JsonFields::Read(row, "RandomTimeGapSecMax", r.RandomTimeGapSecMax);
    return r;
}

std::vector<Models::ModelGenerator> ToModelGenerators(const std::vector<RemoteModelGenerator>& rows) {
    std::vector<Models::ModelGenerator> models;
    models.reserve(rows.size());
    for (const RemoteModelGenerator& r : rows) {
        models.emplace_back(r.MaxBuildingLevel, r.RandomLevelBuildingA, r.RandomLevelBuildingB,
                            r.RandomWeightA, r.RandomWeightB, r.RandomTimeGapSecMin, r.RandomTimeGapSecMax);
    }
    return Models::Normalize(models);
}

} // namespace Game::Services::RemoteConfigModels
