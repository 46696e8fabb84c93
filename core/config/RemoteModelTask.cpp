/*
 * Reads task rows from JSON and builds the tasks in the same order. CompleteCondition goes on to
 * the model as raw text; ToModelTasks parses it beforehand only to refuse an index that could not
 * be lowered by 1, the same limit ReadLevel sets for AcceptLevel.
 */
#include "core/config/RemoteModelTask.h"

#include "core/config/ConfigError.h"
#include "core/config/JsonFields.h"

#include <climits>

namespace Game::Services::RemoteConfigModels {

RemoteModelTask RemoteModelTask::FromJson(const nlohmann::json& row) {
    RemoteModelTask r;
    JsonFields::Read(row, "Id", r.Id);
    JsonFields::Read(row, "Param", r.Param);
    JsonFields::Read(row, "TaskType", r.TaskType);
    JsonFields::Read(row, "TaskSubtype", r.TaskSubtype);
    JsonFields::Read(row, "TaskName", r.TaskName);
    JsonFields::Read(row, "TaskDescription", r.TaskDescription);
    JsonFields::ReadLevel(row, "AcceptLevel", r.AcceptLevel);
    JsonFields::Read(row, "CompleteCondition", r.CompleteCondition);
    JsonFields::Read(row, "Weight", r.Weight);
    JsonFields::Read(row, "Reward", r.Reward);
    return r;
}

std::vector<ModelTask> ToModelTasks(const std::vector<RemoteModelTask>& rows) {
    std::vector<ModelTask> models;
    models.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RemoteModelTask& r = rows[i];
        // The index before "|" is a level counted from 1, like AcceptLevel.
        if (r.CompleteCondition.find('|') != std::string::npos &&
            ModelTask::Parse(r.CompleteCondition).Index == INT_MIN) {
            // Rows count from 0, so the first task is TasksList[0]. A condition of "-2147483648|5"
            // ends here, while one without "|" is not parsed in this loop at all.
            throw ConfigError("TasksList[" + std::to_string(i) + "]: 'CompleteCondition' is out of range: '" +
                              r.CompleteCondition + "'");
        }
        models.emplace_back(r.Id, r.Param, r.TaskType, r.TaskSubtype, r.TaskName, r.TaskDescription,
                            r.AcceptLevel, r.CompleteCondition, r.Weight, r.Reward);
    }
    return models;
}

} // namespace Game::Services::RemoteConfigModels
