#pragma once

#include "core/models/TouristModel.h"
#include "framework/BigInteger.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Game::Services {

// The saved form of a city's tourists, inside its CityState: both counts as
// decimal integer text.
struct TouristState {
    // Reads the counts of `tourists`.
    static TouristState Of(const Models::TouristModel& tourists);

    // Writes the counts into `tourists` (its own parameters, which others
    // bind to). An empty or unreadable text reads as 0; a capacity of 0 takes
    // `defaultMaximum` (the capacity of the city's first user level).
    void RestoreTo(Models::TouristModel& tourists, const Utils::BigInteger& defaultMaximum) const;

    bool operator==(const TouristState&) const = default;

    std::string TouristsCurrentAmount;
    std::string TouristsMaximumAmount;
};

// By field name; a missing member keeps its default, a member that is not
// text makes the record unreadable.
void to_json(nlohmann::json& out, const TouristState& state);
void from_json(const nlohmann::json& in, TouristState& state);

} // namespace Game::Services
