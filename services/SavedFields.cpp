/*
 * Reads ints, texts and counts from saved records. Both Read overloads look the member up through
 * Member and write the field only after its kind has been checked, so a throw leaves the field as
 * it was. ReadCount works later, on text already read, and answers bad text with 0 instead of an
 * exception.
 */
#include "services/SavedFields.h"

#include "framework/Log.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace Game::Services {

namespace {

// Compares before casting, because converting a double outside the int range is undefined. A saved
// 3000000000 gives 2147483647.
template <class N> int Clamped(N value) {
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    // Unsigned types skip the lower test: the lowest int cast to an unsigned 64-bit type is a huge
    // number, and a value such as 5 would pass as below it.
    if constexpr (std::is_signed_v<N>) {
        if (value <= static_cast<N>(low)) {
            return low;
        }
    }
    if (value >= static_cast<N>(high)) {
        return high;
    }
    return static_cast<int>(value);
}

// Returns null for an absent or null member. The pointer refers into `object`, so it is valid only
// while that stays alive and unchanged.
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) {
        throw std::invalid_argument(std::string("a record holding \"") + name + "\" is not an object");
    }
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

} // namespace

void SavedFields::Read(const nlohmann::json& object, const char* name, int& field) {
    const nlohmann::json* member = Member(object, name);
    if (member == nullptr) {
        return;
    }
    // Must come before the integer test, which is true for unsigned numbers as well; a value above
    // the signed 64-bit range would otherwise turn negative and clamp to the wrong end.
    if (member->is_number_unsigned()) {
        field = Clamped(member->get<std::uint64_t>());
    } else if (member->is_number_integer()) {
        field = Clamped(member->get<std::int64_t>());
    } else if (member->is_number_float()) {
        field = Clamped(member->get<double>());
    } else {
        throw std::invalid_argument(std::string("\"") + name + "\" is not a number");
    }
}

void SavedFields::Read(const nlohmann::json& object, const char* name, std::string& field) {
    const nlohmann::json* member = Member(object, name);
    if (member == nullptr) {
        return;
    }
    if (!member->is_string()) {
        throw std::invalid_argument(std::string("\"") + name + "\" is not text");
    }
    field = member->get<std::string>();
}

Utils::BigInteger SavedFields::ReadCount(const std::string& text, const char* name) {
    if (text.empty()) {
        return Utils::BigInteger(0);
    }
    const std::optional<Utils::BigInteger> count = Utils::BigInteger::Parse(text);
    if (!count || count->Sign() < 0) {
        Utils::Log::Warning(std::string("[WorldService] The saved ") + name + " \"" + text +
                            "\" is not a count; it reads as 0");
        return Utils::BigInteger(0);
    }
    return *count;
}

} // namespace Game::Services
