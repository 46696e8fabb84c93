#pragma once

#include "core/models/ModelTask.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// One catalogue row as the remote key "tasks" carries it: the ten fields of
// ModelTask under the same names.
struct RemoteModelTask {
    static RemoteModelTask FromJson(const nlohmann::json& row);

    int Id = 0;
    std::string Param;
    int TaskType = 0;
    int TaskSubtype = 0;
    std::string TaskName;
    std::string TaskDescription;
    int AcceptLevel = 0;
    std::string CompleteCondition;
    int Weight = 0;
    std::string Reward;
};

// New rows in input order, copied; not yet normalised. Throws ConfigError
// "TasksList[i]: ..." for a condition level whose 0-based value is no int.
std::vector<ModelTask> ToModelTasks(const std::vector<RemoteModelTask>& rows);

} // namespace Game::Services::RemoteConfigModels
