#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Game::Services::RemoteConfigModels {

// Reads the members of a configuration record by name. A missing (or null)
// member leaves the field as it was, so the record's default stands; a member
// of the wrong type throws ConfigError naming it.
class JsonFields {
public:
    // A JSON integer, or a number with no fraction, inside the int range.
    static void Read(const nlohmann::json& object, std::string_view name, int& field);
    // A level counted from 1, read as Read(int) does, and above the lowest
    // int: the 0-based level it becomes must be an int too.
    static void ReadLevel(const nlohmann::json& object, std::string_view name, int& field);
    // A JSON number a 32-bit float holds: finite, its size at most the
    // float's largest (1e39 is out of range, 1e-50 reads as 0).
    static void Read(const nlohmann::json& object, std::string_view name, float& field);
    static void Read(const nlohmann::json& object, std::string_view name, bool& field);
    // A JSON string.
    static void Read(const nlohmann::json& object, std::string_view name, std::string& field);

    // Calls readRow for each element of the array member `name`, and returns
    // false when the member is missing. A row that throws is reported as a
    // ConfigError "name[i]: ...", so one message says where the fault is.
    static bool ReadRows(const nlohmann::json& object, std::string_view name,
                         const std::function<void(const nlohmann::json& row)>& readRow);

    // An object member for a nested record; false when it is missing.
    static bool ReadObject(const nlohmann::json& object, std::string_view name,
                           const std::function<void(const nlohmann::json& value)>& read);

    // Throws ConfigError unless `value` is a JSON object.
    static void RequireObject(const nlohmann::json& value, std::string_view what);
};

} // namespace Game::Services::RemoteConfigModels
