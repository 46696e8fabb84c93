/*
 * Copies members of a JSON object into typed fields, checking type and range before it assigns, so
 * a field keeps its old value when a read throws. Member treats absent and null alike, and the
 * readers build on it. ReadRows and ReadObject hand nested objects to a callback and put the list
 * or member name in front of an error on its way out, which gives nested failures a path to the
 * fault.
 */
#include "core/config/JsonFields.h"

#include "core/config/ConfigError.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace Game::Services::RemoteConfigModels {

namespace {

// The member, or nullptr when it is missing or null.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    // The pointer leads into object and is good only while object lives unchanged. On a value that
    // is not an object find returns end, so its members all count as missing.
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

[[noreturn]] void WrongType(std::string_view name, std::string_view wanted, const nlohmann::json& value) {
    throw ConfigError("'" + std::string(name) + "' must be " + std::string(wanted) + ", not " +
                      value.type_name());
}

[[noreturn]] void OutOfRange(std::string_view name, const nlohmann::json& value) {
    throw ConfigError("'" + std::string(name) + "' is out of range: " + value.dump());
}

} // namespace

void JsonFields::Read(const nlohmann::json& object, std::string_view name, int& field) {
    const nlohmann::json* value = Member(object, name);
    if (!value) {
        return;
    }
    if (value->is_number_integer()) {
        // Unsigned and signed JSON integers both arrive as 64-bit.
        const bool isUnsigned = value->is_number_unsigned();
        // Each sort is compared in its own type. Read as signed, the unsigned 18446744073709551615
        // would become -1 and pass.
        if (isUnsigned ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                       : (value->get<std::int64_t>() >= INT_MIN && value->get<std::int64_t>() <= INT_MAX)) {
            field = static_cast<int>(value->get<std::int64_t>());
            return;
        }
        OutOfRange(name, *value);
    }
    if (value->is_number_float()) {
        const double number = value->get<double>();
        // 3.0 is stored as 3 and 2.5 is refused. The limits are tested before the cast, as casting
        // a double outside the int range is undefined.
        if (std::trunc(number) == number && number >= INT_MIN && number <= INT_MAX) {
            field = static_cast<int>(number);
            return;
        }
        throw ConfigError("'" + std::string(name) + "' must be a whole number, not " + value->dump());
    }
    WrongType(name, "a number", *value);
}

void JsonFields::ReadLevel(const nlohmann::json& object, std::string_view name, int& field) {
    // The local copy starts from the default, so a missing member changes nothing and a refused
    // one never reaches field.
    int level = field;
    Read(object, name, level);
    // Taking 1 from -2147483648 would overflow, while -2147483647 still becomes a valid int.
    if (level == INT_MIN) {
        OutOfRange(name, *Member(object, name));
    }
    field = level;
}

void JsonFields::Read(const nlohmann::json& object, std::string_view name, float& field) {
    const nlohmann::json* value = Member(object, name);
    if (!value) {
        return;
    }
    if (!value->is_number()) {
        WrongType(name, "a number", *value);
    }
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) {
        OutOfRange(name, *value);
    }
    field = static_cast<float>(number);
}

void JsonFields::Read(const nlohmann::json& object, std::string_view name, bool& field) {
    const nlohmann::json* value = Member(object, name);
    if (!value) {
        return;
    }
    if (!value->is_boolean()) {
        WrongType(name, "true or false", *value);
    }
    field = value->get<bool>();
}

void JsonFields::Read(const nlohmann::json& object, std::string_view name, std::string& field) {
    const nlohmann::json* value = Member(object, name);
    if (!value) {
        return;
    }
    if (!value->is_string()) {
        WrongType(name, "a text", *value);
    }
    field = value->get<std::string>();
}

bool JsonFields::ReadRows(const nlohmann::json& object, std::string_view name,
                          const std::function<void(const nlohmann::json& row)>& readRow) {
    const nlohmann::json* rows = Member(object, name);
    if (!rows) {
        return false;
    }
    if (!rows->is_array()) {
        WrongType(name, "a list", *rows);
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        try {
            // Without this a row such as 5 would look like an object with no members and keep all
            // its defaults.
            RequireObject((*rows)[i], "a row");
            readRow((*rows)[i]);
        } catch (const std::exception& error) {
            // Rows before the faulty one have already gone to readRow. With the name "Rows", a
            // text in Level of the third row gives "Rows[2]: 'Level' must be a number, not
            // string".
            throw ConfigError(std::string(name) + "[" + std::to_string(i) + "]: " + error.what());
        }
    }
    // An empty list counts as present: true, with no call to readRow.
    return true;
}

bool JsonFields::ReadObject(const nlohmann::json& object, std::string_view name,
                            const std::function<void(const nlohmann::json& value)>& read) {
    const nlohmann::json* value = Member(object, name);
    if (!value) {
        return false;
    }
    try {
        RequireObject(*value, "it");
        read(*value);
    } catch (const std::exception& error) {
        throw ConfigError(std::string(name) + ": " + error.what());
    }
    return true;
}

void JsonFields::RequireObject(const nlohmann::json& value, std::string_view what) {
    if (!value.is_object()) {
        throw ConfigError(std::string(what) + " must be an object, not " + value.type_name());
    }
}

} // namespace Game::Services::RemoteConfigModels
