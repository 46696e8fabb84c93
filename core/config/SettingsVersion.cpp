/*
 * Reads one version row: a number and a nested settings object, which the callback hands to
 * Settings::FromJson. The defaults beforehand are 0 and five absent tables.
 */
#include "core/config/SettingsVersion.h"

#include "core/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Game::Services::RemoteConfigModels {

SettingsVersion SettingsVersion::FromJson(const nlohmann::json& value) {
    SettingsVersion version;
    JsonFields::Read(value, "Version", version.Version);
    JsonFields::ReadObject(value, "Value", [&version](const nlohmann::json& settings) {
        version.Value = Settings::FromJson(settings);
    });
    return version;
}

} // namespace Game::Services::RemoteConfigModels
