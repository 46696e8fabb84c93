#pragma once

#include "framework/BigInteger.h"
#include "framework/DateTime.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Services {

// The task engine's record of the save, "ServiceTasksState": its counters,
// counter sets and tasks in the order they were added, and three moments.
// Dates are written as "yyyy-MM-ddTHH:mm:ss" whatever the device's language,
// so a save moved between machines reads the same.
struct ServiceTasksState {
    struct Parameter {
        bool operator==(const Parameter&) const = default;
        // 0 when the text is not a decimal integer.
        Utils::BigInteger ParseValue() const;

        std::string Name;
        std::string Value;
    };

    struct ParameterSet {
        bool operator==(const ParameterSet&) const = default;

        std::string Name;
        std::vector<Parameter> Parameters;
    };

    struct Task {
        bool operator==(const Task&) const = default;
        // 0 when the text is not a decimal integer.
        Utils::BigInteger ParseActivationOffset() const;

        int Id = 0;
        int ClaimedSteps = 0;
        bool IsActivated = false;
        std::string ActivationOffset;
    };

    bool operator==(const ServiceTasksState&) const = default;

    // The earliest date when a text does not read.
    Utils::DateTime ParsedUpdateTime() const { return ParseDateTime(UpdateTime); }
    Utils::DateTime ParsedRewardTime() const { return ParseDateTime(RewardTime); }
    Utils::DateTime ParsedQuestsTime() const { return ParseDateTime(QuestsTime); }

    static std::string FormatDateTime(const Utils::DateTime& time);
    // The form FormatDateTime writes and a real date, else the earliest date.
    static Utils::DateTime ParseDateTime(std::string_view text);

    std::vector<Parameter> Parameters;
    std::vector<ParameterSet> ParameterSets;
    std::vector<Task> Tasks;
    // The snapshot's moment, in UTC.
    std::string UpdateTime;
    // Local time at which the current login-reward run started.
    std::string RewardTime;
    // Local time at which the day's quests were drawn. A save only says when
    // it was written, and a session that runs past midnight writes the next
    // day onto yesterday's quests; the draw's own moment decides whether a
    // launch keeps them. Empty in saves that predate it: UpdateTime stands in.
    std::string QuestsTime;
};

// By field name; a missing member keeps its default.
void to_json(nlohmann::json& out, const ServiceTasksState::Parameter& value);
void from_json(const nlohmann::json& in, ServiceTasksState::Parameter& value);
void to_json(nlohmann::json& out, const ServiceTasksState::ParameterSet& value);
void from_json(const nlohmann::json& in, ServiceTasksState::ParameterSet& value);
void to_json(nlohmann::json& out, const ServiceTasksState::Task& value);
void from_json(const nlohmann::json& in, ServiceTasksState::Task& value);
void to_json(nlohmann::json& out, const ServiceTasksState& value);
void from_json(const nlohmann::json& in, ServiceTasksState& value);

} // namespace Game::Services
