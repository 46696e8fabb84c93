#pragma once

#include "core/config/RemoteModelTask.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// The text of the remote key "tasks": {"TasksList":[...]}.
struct Tasks {
    // Throws ConfigError for malformed rows.
    static Tasks FromJson(const nlohmann::json& value);

    // None when the text has no "TasksList".
    std::optional<std::vector<RemoteModelTask>> TasksList;
};

} // namespace Game::Services::RemoteConfigModels
