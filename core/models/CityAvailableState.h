#pragma once

#include <optional>
#include <string_view>

namespace Game::Config {

// Whether a city can be played: locked, counting down its opening wait,
// open, or not built yet. Saved by number in the world record.
enum class CityAvailableState { NotSet = 0, NotAvailable = 1, Pending = 2, Available = 3, InDevelopment = 4 };

// The value's name; "?" for a number outside the enumeration.
std::string_view EnumName(CityAvailableState value);
// Exact-case names only.
std::optional<CityAvailableState> ParseCityAvailableState(std::string_view name);
// True for the declared values (saved and remote data may hold any number).
bool IsDefined(CityAvailableState value);

} // namespace Game::Config
