#pragma once

#include <optional>
#include <string_view>

namespace Game::Config {

// The cities in unlock order. Configuration data names a city by these exact
// names, so they are part of the data format.
enum class City { NewYork = 0, London = 1, Tokyo = 2, ComingSoon = 3 };

// "NewYork", ...; the number for a value outside the enumeration.
std::string_view EnumName(City city);
// Exact-case names only.
std::optional<City> ParseCity(std::string_view name);
// True for the four declared values (saved data may hold any number).
bool IsDefined(City city);

} // namespace Game::Config
