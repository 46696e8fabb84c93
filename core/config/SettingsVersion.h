#pragma once

#include "core/config/Settings.h"

#include <nlohmann/json_fwd.hpp>

namespace Game::Services::RemoteConfigModels {

// One version of the settings in a container; the game reads the version it
// was built for.
struct SettingsVersion {
    static SettingsVersion FromJson(const nlohmann::json& value);

    int Version = 0;
    Settings Value;
};

} // namespace Game::Services::RemoteConfigModels
