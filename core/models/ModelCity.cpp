/*
 * Constructs a city from its configuration and creates the shared objects for its progress, so
 * bindings can be made before progress is loaded. The field layout, ladder slice and user-level
 * rows start empty.
 */
#include "core/models/ModelCity.h"

#include <utility>

namespace Game::Models {

// The activateTimeSpan argument is stored as configuration; the TimeSpan parameter starts at its
// default and is not derived from it.
ModelCity::ModelCity(Config::City cityAlias, std::string spriteForMap, std::string spriteBackground,
                     std::string spriteUILocked, std::string name,
                     Config::CityAvailableState cityAvailableState, Utils::TimeSpan activateTimeSpan)
    : CityAlias(cityAlias), SpriteForMap(std::move(spriteForMap)),
      SpriteBackground(std::move(spriteBackground)), SpriteUILocked(std::move(spriteUILocked)),
      Name(std::move(name)), ActivateTimeSpan(activateTimeSpan), CityAvailableState(cityAvailableState),
      UserLevel(std::make_shared<Utils::Parameter<int>>()),
      ExpAmount(std::make_shared<Utils::Parameter<Utils::BigInteger>>()),
      UserLevelMax(std::make_shared<Utils::Parameter<int>>()),
      BuildingCountMax(std::make_shared<Utils::Parameter<int>>()),
      UserBuildingLevelMax(std::make_shared<Utils::Parameter<int>>()),
      TimeSpan(std::make_shared<Utils::Parameter<Utils::TimeSpan>>()),
      Tourists(std::make_shared<TouristModel>()) {}

} // namespace Game::Models
