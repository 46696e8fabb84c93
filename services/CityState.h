#pragma once

#include "core/models/City.h"
#include "core/models/CityAvailableState.h"
#include "core/models/ModelCity.h"
#include "core/models/ViewLevelState.h"
#include "core/storage/ReadReport.h"
#include "services/TouristState.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Game::Services {

// The saved form of one city inside the world record "WorldState": its
// availability, field layout and progress. Big integers are decimal text and
// the remaining opening wait is time-span text ("[-][d.]hh:mm:ss[.fffffff]").
struct CityState {
    // The record of `city`, with `layout` as its field layout (the live board
    // for the active city, the stored layout for the others).
    static CityState Of(const Models::ModelCity& city, std::vector<Models::ViewLevelState> layout);

    // Restores `city` from the record, writing into its own parameters (the
    // HUD, the field and the ship bind to those objects before the load).
    // A damaged record never leaves a value the game would index with out of
    // its tables: the user levels are kept inside the city's experience rows,
    // the highest building level inside its slice of the ladder, the wait and
    // the counts at zero or above; an availability that is no state of a city
    // keeps the configured one, and a city still in development stays so.
    // Each correction is logged.
    void RestoreTo(Models::ModelCity& city) const;

    bool operator==(const CityState&) const = default;

    // A record read without an "Alias" names no city, so it is skipped
    // rather than taken for New York.
    Config::City Alias = Config::City::NewYork;
    Config::CityAvailableState AvailableState = Config::CityAvailableState::NotSet;
    std::vector<Models::ViewLevelState> LevelState;
    int UserLevel = 0;
    std::string ExpAmount;
    int UserLevelMax = 0;
    int BuildingCountMax = 0;
    int UserBuildingLevelMax = 0;
    // The remaining wait, not the configured one.
    std::string ActivateTimeSpan;
    TouristState TouristsState;
};

// The alias a record without one reads as: a number no city has.
inline constexpr Config::City NoCityAlias = static_cast<Config::City>(-1);

// By field name, enumerations as their numbers. A record with a member of
// the wrong kind cannot be read (it throws, and the save leaves that city
// out); a damaged placement of its layout is left out alone, noted in `report`.
void to_json(nlohmann::json& out, const CityState& state);
void ReadSaved(const nlohmann::json& in, CityState& state, Storage::ReadReport& report);

} // namespace Game::Services
