/*
 * Converts the task engine's record to JSON and back, and its dates and big integers to text and
 * back. Loading is lenient: an absent or null list leaves its field as it was, and number or date
 * text that does not parse gives 0 or the earliest date instead of an error. The record holds
 * plain text, which is parsed only when a caller asks. The JSON library finds the to_json and
 * from_json overloads by argument type, so converting the whole record reaches the nested types
 * through their vectors.
 */
#include "services/tasks/ServiceTasksState.h"

#include "services/SavedFields.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Services {

namespace {

// A list that is present replaces the whole field, it does not append. A member of another JSON
// type makes get throw, and that exception passes to the caller.
template <class T> void ReadList(const nlohmann::json& in, const char* name, std::vector<T>& field) {
    const auto it = in.find(name);
    if (it != in.end() && !it->is_null()) {
        field = it->get<std::vector<T>>();
    }
}

// Reads exactly `count` digits at `at`; false when one is not a digit.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    // The loop does not check the text's length, so the caller must know that at + count lies
    // within it.
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        // "12" goes 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12.
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

Utils::BigInteger ServiceTasksState::Parameter::ParseValue() const {
    return Utils::BigInteger::Parse(Value).value_or(Utils::BigInteger());
}

Utils::BigInteger ServiceTasksState::Task::ParseActivationOffset() const {
    return Utils::BigInteger::Parse(ActivationOffset).value_or(Utils::BigInteger());
}

std::string ServiceTasksState::FormatDateTime(const Utils::DateTime& time) {
    char text[32];
    // Zero padding keeps every field at a fixed place, as ParseDateTime requires: 5 March 2024,
    // 7:08:09 gives "2024-03-05T07:08:09", 19 characters.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

Utils::DateTime ServiceTasksState::ParseDateTime(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return Utils::DateTime::MinValue();
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
        !ReadDigits(text, 17, 2, second)) {
        return Utils::DateTime::MinValue();
    }
    try {
        // Digits in the right places need not make a real date: "2024-13-01T00:00:00" gets this
        // far with month 13. An out_of_range thrown here becomes the earliest date.
        return Utils::DateTime::FromParts(year, month, day, hour, minute, second);
    } catch (const std::out_of_range&) {
        return Utils::DateTime::MinValue();
    }
}

void to_json(nlohmann::json& out, const ServiceTasksState::Parameter& value) {
    out = nlohmann::json{{"Name", value.Name}, {"Value", value.Value}};
}

void from_json(const nlohmann::json& in, ServiceTasksState::Parameter& value) {
    SavedFields::Read(in, "Name", value.Name);
    SavedFields::Read(in, "Value", value.Value);
}

void to_json(nlohmann::json& out, const ServiceTasksState::ParameterSet& value) {
    out = nlohmann::json{{"Name", value.Name}, {"Parameters", value.Parameters}};
}

void from_json(const nlohmann::json& in, ServiceTasksState::ParameterSet& value) {
    SavedFields::Read(in, "Name", value.Name);
    ReadList(in, "Parameters", value.Parameters);
}

void to_json(nlohmann::json& out, const ServiceTasksState::Task& value) {
    out = nlohmann::json{{"Id", value.Id},
                         {"ClaimedSteps", value.ClaimedSteps},
                         {"IsActivated", value.IsActivated},
                         {"ActivationOffset", value.ActivationOffset}};
}

void from_json(const nlohmann::json& in, ServiceTasksState::Task& value) {
    SavedFields::Read(in, "Id", value.Id);
    SavedFields::Read(in, "ClaimedSteps", value.ClaimedSteps);
    // Tolerates an absent or null flag as ReadList does for lists, leaving the value as it was.
    const auto activated = in.find("IsActivated");
    if (activated != in.end() && !activated->is_null()) {
        value.IsActivated = activated->get<bool>();
    }
    SavedFields::Read(in, "ActivationOffset", value.ActivationOffset);
}

// These member names are the save's format. from_json looks up the same ones, so a name changed on
// one side only leaves that field at its default on load.
void to_json(nlohmann::json& out, const ServiceTasksState& value) {
    out = nlohmann::json::object();
    out["Parameters"] = value.Parameters;
    out["ParameterSets"] = value.ParameterSets;
    out["Tasks"] = value.Tasks;
    out["UpdateTime"] = value.UpdateTime;
    out["RewardTime"] = value.RewardTime;
    out["QuestsTime"] = value.QuestsTime;
}

void from_json(const nlohmann::json& in, ServiceTasksState& value) {
    ReadList(in, "Parameters", value.Parameters);
    ReadList(in, "ParameterSets", value.ParameterSets);
    ReadList(in, "Tasks", value.Tasks);
    SavedFields::Read(in, "UpdateTime", value.UpdateTime);
    SavedFields::Read(in, "RewardTime", value.RewardTime);
    SavedFields::Read(in, "QuestsTime", value.QuestsTime);
}

} // namespace Game::Services
