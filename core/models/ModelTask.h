#pragma once

#include "framework/BigInteger.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Services {

// One row of the task catalogue: a daily quest, one step of an achievement
// chain, or one day of the login reward.
class ModelTask {
public:
    static constexpr int TaskTypeQuest = 1;
    static constexpr int TaskTypeAchievement = 2;
    static constexpr int TaskTypeDailyReward = 4;
    static constexpr int RewardTypeCoins = 1;
    static constexpr int RewardTypeBucks = 2;
    // A quest of this weight is drawn every day.
    static constexpr int InfiniteWeight = 2147483647;

    // "index|value" or "value", read.
    struct ParseResult {
        bool operator==(const ParseResult&) const = default;

        int Index = 0;
        Utils::BigInteger Value;
    };

    ModelTask() = default;
    ModelTask(int id, std::string param, int taskType, int taskSubtype, std::string taskName,
              std::string taskDescription, int acceptLevel, std::string completeCondition, int weight,
              std::string reward);

    // Split at "|", dropping empty parts. Two parts: the first as an int and the
    // second as a big integer; one part: index 0 and the part as a big integer;
    // any other count: 0 and 0. A part that does not read stays 0.
    static ParseResult Parse(std::string_view text);

    // The condition and the reward are read on first use and kept, so the
    // catalogue must be normalised before anything asks.
    int CompleteConditionIndex() const;
    const Utils::BigInteger& CompleteConditionValue() const;
    int RewardType() const;
    const Utils::BigInteger& RewardValue() const;
    bool IsWeightInfinite() const { return Weight == InfiniteWeight; }

    // Compares the data, not what has been read from it.
    bool operator==(const ModelTask& other) const;

    // The row's own number; the analytics hooks report it.
    int Id = 0;
    // The counter ("merge", ...) or counter set ("get") the row counts.
    std::string Param;
    int TaskType = 0;
    // The engine task the row belongs to: all steps of a chain share it.
    int TaskSubtype = 0;
    std::string TaskName;
    std::string TaskDescription;
    // 1-based in the data, 0-based after Normalize.
    int AcceptLevel = 0;
    // A target value, or for a counter set "index|value" (index 1-based in
    // the data, 0-based after Normalize).
    std::string CompleteCondition;
    int Weight = 0;
    // "type|amount": type 1 pays coins, 2 buks.
    std::string Reward;

private:
    const ParseResult& CompleteConditionParse() const;
    const ParseResult& RewardParse() const;

    mutable std::optional<ParseResult> mCompleteConditionParse;
    mutable std::optional<ParseResult> mRewardParse;
};

// Every AcceptLevel minus 1, and the index of every "index|value" condition
// minus 1 (written back as "{index}|{value}" with the text after the last
// "|"), in place. Run exactly once, before any condition is read. Throws
// std::invalid_argument, naming the row, when the text before the first "|" is
// not an integer; the rows before it are then already changed, so callers
// normalise rows they can throw away.
std::vector<ModelTask>& Normalize(std::vector<ModelTask>& rows);

} // namespace Game::Services
