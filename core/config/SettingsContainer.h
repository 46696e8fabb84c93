#pragma once

#include "core/config/SettingsVersion.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// The built-in resource "Config/DefaultConfig" and the remote key
// "common_settings": versions of the settings per environment.
struct SettingsContainer {
    // Parses the JSON text; throws ConfigError for malformed JSON or rows.
    static SettingsContainer Parse(std::string_view text);

    // None when the text has no such list.
    std::optional<std::vector<SettingsVersion>> Production;
    std::optional<std::vector<SettingsVersion>> Development;
};

} // namespace Game::Services::RemoteConfigModels
