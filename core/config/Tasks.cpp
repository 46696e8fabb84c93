/*
 * Reads the task list object. Rows gather in a local vector that moves into the result once
 * ReadRows returns true, so a row that throws yields no partial list.
 */
#include "core/config/Tasks.h"

#include "core/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Game::Services::RemoteConfigModels {

Tasks Tasks::FromJson(const nlohmann::json& value) {
    JsonFields::RequireObject(value, "the task list");
    Tasks tasks;
    std::vector<RemoteModelTask> rows;
    if (JsonFields::ReadRows(value, "TasksList", [&rows](const nlohmann::json& row) {
            rows.push_back(RemoteModelTask::FromJson(row));
        })) {
        tasks.TasksList = std::move(rows);
    }
    return tasks;
}

} // namespace Game::Services::RemoteConfigModels
