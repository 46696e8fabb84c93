/*
 * Maps availability states to names and back through a single table, which also sets the range
 * that IsDefined accepts. A new state therefore needs its row here and the next free number.
 */
#include "core/models/CityAvailableState.h"

#include <array>
#include <utility>

namespace Game::Config {

namespace {

constexpr std::array<std::pair<CityAvailableState, std::string_view>, 5> Names{{
    {CityAvailableState::NotSet, "NotSet"},
    {CityAvailableState::NotAvailable, "NotAvailable"},
    {CityAvailableState::Pending, "Pending"},
    {CityAvailableState::Available, "Available"},
    {CityAvailableState::InDevelopment, "InDevelopment"},
}};

} // namespace

std::string_view EnumName(CityAvailableState value) {
    for (const auto& [candidate, text] : Names) {
        if (candidate == value) {
            return text;
        }
    }
    return "?";
}

// Unknown text gives nullopt, not NotSet, so a caller can tell a bad name from a stored NotSet.
std::optional<CityAvailableState> ParseCityAvailableState(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Five rows accept 0 to 4.
bool IsDefined(CityAvailableState value) {
    const int n = static_cast<int>(value);
    return n >= 0 && n < static_cast<int>(Names.size());
}

} // namespace Game::Config
