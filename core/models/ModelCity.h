#pragma once

#include "core/models/City.h"
#include "core/models/CityAvailableState.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelExperience.h"
#include "core/models/TouristModel.h"
#include "core/models/ViewLevelState.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Models {

// One city: its configuration from the city table and its progress. The
// progress values are shared observable values that windows bind to; the world
// service fills the slices of the ladder and the user-level rows. One object
// per city for the whole run, shared by the configuration and the world
// service, so it is neither copied nor moved.
class ModelCity {
public:
    ModelCity(Config::City cityAlias, std::string spriteForMap, std::string spriteBackground,
              std::string spriteUILocked, std::string name, Config::CityAvailableState cityAvailableState,
              Utils::TimeSpan activateTimeSpan);

    ModelCity(const ModelCity&) = delete;
    ModelCity& operator=(const ModelCity&) = delete;

    // The number of buildings in the city's slice of the ladder.
    int BuildingsLevel() const { return static_cast<int>(ModelBuildings.size()); }

    Config::City CityAlias;
    // Sprite of the city on the map and in the city windows.
    std::string SpriteForMap;
    // Resource name of the field background, under "Sprites/".
    std::string SpriteBackground;
    // Sprite of the locked picture; empty for New York.
    std::string SpriteUILocked;
    std::string Name;
    // The opening wait the city gets when it is unlocked.
    Utils::TimeSpan ActivateTimeSpan;
    Config::CityAvailableState CityAvailableState;
    // The city's saved field layout; empty for a city never played.
    std::vector<ViewLevelState> State;
    // 0-based user level in this city; the HUD derives it from ExpAmount.
    std::shared_ptr<Utils::Parameter<int>> UserLevel;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> ExpAmount;
    // The city's slice of the global ladder, in ladder order.
    std::vector<ModelBuilding> ModelBuildings;
    // Buildings of all earlier cities: global level minus this is the level
    // shown inside the city.
    int BuildingLevelShift = 0;
    // The highest user level already celebrated (the level-up window opens once).
    std::shared_ptr<Utils::Parameter<int>> UserLevelMax;
    // The city's user-level rows, in configuration order.
    std::vector<ModelExperience> ModelExperiences;
    // Plots open at the current user level.
    std::shared_ptr<Utils::Parameter<int>> BuildingCountMax;
    // The highest global building level obtained in this city.
    std::shared_ptr<Utils::Parameter<int>> UserBuildingLevelMax;
    // The remaining opening wait; zero when none.
    std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> TimeSpan;
    std::shared_ptr<TouristModel> Tourists;
};

} // namespace Game::Models
