/*
 * Names plot states and reads them back from one table, whose size doubles as the limit for valid
 * numbers.
 */
#include "core/models/FieldState.h"

#include <array>
#include <utility>

namespace Game::Models {

namespace {

// The declared size must equal the row count: a spare slot would hold value 0 and make IsDefined
// accept 3.
constexpr std::array<std::pair<FieldState, std::string_view>, 3> Names{{
    {FieldState::Unavailable, "Unavailable"},
    {FieldState::Available, "Available"},
    {FieldState::Locked, "Locked"},
}};

} // namespace

std::string_view EnumName(FieldState value) {
    for (const auto& [candidate, text] : Names) {
        if (candidate == value) {
            return text;
        }
    }
    return "?";
}

std::optional<FieldState> ParseFieldState(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool IsDefined(FieldState value) {
    const int n = static_cast<int>(value);
    return n >= 0 && n < static_cast<int>(Names.size());
}

} // namespace Game::Models
