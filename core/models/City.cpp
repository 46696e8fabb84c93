/*
 * Converts cities to and from their text names through one table, searched linearly in both
 * directions.
 */
#include "core/models/City.h"

#include <array>
#include <utility>

namespace Game::Config {

namespace {

// Needs a row for each enumerator: IsDefined also takes its upper bound from the size.
constexpr std::array<std::pair<City, std::string_view>, 4> Names{{
    {City::NewYork, "NewYork"},
    {City::London, "London"},
    {City::Tokyo, "Tokyo"},
    {City::ComingSoon, "ComingSoon"},
}};

} // namespace

std::string_view EnumName(City city) {
    for (const auto& [value, name] : Names) {
        if (value == city) {
            return name;
        }
    }
    return "?";
}

std::optional<City> ParseCity(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Relies on enumerators numbered from 0 without gaps: with four rows, 3 passes while 4 and -1
// fail.
bool IsDefined(City city) {
    const int n = static_cast<int>(city);
    return n >= 0 && n < static_cast<int>(Names.size());
}

} // namespace Game::Config
