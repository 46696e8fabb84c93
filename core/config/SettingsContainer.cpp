/*
 * Parses container text into two optional version lists, one per environment. The text becomes a
 * JSON value, must be an object, and each list is then built row by row through
 * SettingsVersion::FromJson, which reads the nested settings in turn.
 */
#include "core/config/SettingsContainer.h"

#include "core/config/ConfigError.h"
#include "core/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Game::Services::RemoteConfigModels {

namespace {

void ReadVersions(const nlohmann::json& value, std::string_view name,
                  std::optional<std::vector<SettingsVersion>>& list) {
    std::vector<SettingsVersion> versions;
    if (JsonFields::ReadRows(value, name, [&versions](const nlohmann::json& row) {
            versions.push_back(SettingsVersion::FromJson(row));
        })) {
        // Assigned after a successful read, so an absent list stays none instead of becoming an
        // empty vector.
        list = std::move(versions);
    }
}

} // namespace

SettingsContainer SettingsContainer::Parse(std::string_view text) {
    nlohmann::json value;
    // Parse errors of the library become ConfigError, so callers handle one type for bad syntax
    // and bad rows.
    try {
        value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw ConfigError(std::string("not valid JSON: ") + error.what());
    }
    JsonFields::RequireObject(value, "the settings container");
    SettingsContainer container;
    ReadVersions(value, "Production", container.Production);
    ReadVersions(value, "Development", container.Development);
    return container;
}

} // namespace Game::Services::RemoteConfigModels
