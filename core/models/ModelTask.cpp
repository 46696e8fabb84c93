/*
 * Reads the compact "index|value" texts of task rows and shifts their 1-based numbers. Normalize
 * rewrites AcceptLevel and CompleteCondition first; the accessors then parse CompleteCondition and
 * Reward on first use and keep the result, so a later change to either text goes unseen. Both
 * texts share Parse, whose Index is the counter index of a condition and the type of a reward.
 */
#include "core/models/ModelTask.h"

#include "framework/InvariantNumber.h"

#include <stdexcept>
#include <utility>

namespace Game::Services {

ModelTask::ModelTask(int id, std::string param, int taskType, int taskSubtype, std::string taskName,
                     std::string taskDescription, int acceptLevel, std::string completeCondition, int weight,
                     std::string reward)
    : Id(id), Param(std::move(param)), TaskType(taskType), TaskSubtype(taskSubtype),
      TaskName(std::move(taskName)), TaskDescription(std::move(taskDescription)), AcceptLevel(acceptLevel),
      CompleteCondition(std::move(completeCondition)), Weight(weight), Reward(std::move(reward)) {}

ModelTask::ParseResult ModelTask::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t bar = text.find('|');
        // Without a bar, npos makes substr take the whole rest, which is then the last part.
        const std::string_view part = text.substr(0, bar);
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (bar == std::string_view::npos) {
            break;
        }
        text.remove_prefix(bar + 1);
    }
    ParseResult result;
    // "1|500" gives 1 and 500, "500" and "|500" give 0 and 500, and "1|2|3" matches neither branch
    // and gives 0 and 0.
    if (parts.size() == 2) {
        result.Index = Utils::InvariantNumber::ParseInt(parts[0]).value_or(0);
        result.Value = Utils::BigInteger::Parse(parts[1]).value_or(Utils::BigInteger());
    } else if (parts.size() == 1) {
        result.Value = Utils::BigInteger::Parse(parts[0]).value_or(Utils::BigInteger());
    }
    return result;
}

const ModelTask::ParseResult& ModelTask::CompleteConditionParse() const {
    if (!mCompleteConditionParse) {
        mCompleteConditionParse = Parse(CompleteCondition);
    }
    return *mCompleteConditionParse;
}

const ModelTask::ParseResult& ModelTask::RewardParse() const {
    if (!mRewardParse) {
        mRewardParse = Parse(Reward);
    }
    return *mRewardParse;
}

int ModelTask::CompleteConditionIndex() const {
    return CompleteConditionParse().Index;
}
const Utils::BigInteger& ModelTask::CompleteConditionValue() const {
    return CompleteConditionParse().Value;
}
int ModelTask::RewardType() const {
    return RewardParse().Index;
}
const Utils::BigInteger& ModelTask::RewardValue() const {
    return RewardParse().Value;
}

bool ModelTask::operator==(const ModelTask& other) const {
    return Id == other.Id && Param == other.Param && TaskType == other.TaskType &&
           TaskSubtype == other.TaskSubtype && TaskName == other.TaskName &&
           TaskDescription == other.TaskDescription && AcceptLevel == other.AcceptLevel &&
           CompleteCondition == other.CompleteCondition && Weight == other.Weight && Reward == other.Reward;
}

std::vector<ModelTask>& Normalize(std::vector<ModelTask>& rows) {
    for (ModelTask& row : rows) {
        row.AcceptLevel -= 1;
        const std::size_t first = row.CompleteCondition.find('|');
        // A plain value has no index to shift.
        if (first == std::string::npos) {
            continue;
        }
        const std::optional<int> index =
            Utils::InvariantNumber::ParseInt(std::string_view(row.CompleteCondition).substr(0, first));
        // Parse would read such an index as 0; here it stops the load with the row's Id instead.
        if (!index) {
            throw std::invalid_argument("task " + std::to_string(row.Id) + ": the condition '" +
                                        row.CompleteCondition + "' has no integer before '|'");
        }
        const std::size_t last = row.CompleteCondition.rfind('|');
        // "3|100" becomes "2|100". With more bars the middle is dropped, so "3|x|100" becomes
        // "2|100" too.
        row.CompleteCondition = std::to_string(*index - 1) + "|" + row.CompleteCondition.substr(last + 1);
    }
    return rows;
}

} // namespace Game::Services
