#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"

#include <vector>

namespace Game::Views {

// The board's view of the world service: the city being played, the global
// building ladder, and the two things a merge tells the world. The world
// service sits below the field and implements this (or an adapter does).
class IFieldWorld {
public:
    virtual ~IFieldWorld() = default;

    // The city being played; none while the world knows no city.
    virtual Models::ModelCity* ActiveCity() const = 0;
    // The whole ladder: the model of global level L at index L.
    virtual const std::vector<Models::ModelBuilding>& ModelBuildings() const = 0;
    // A merge reached a level no building of the city had before.
    virtual void SetGlobalBuildingLevel(int level) = 0;
    // After every merge, with the new building's model: the world completes
    // the city when that is the city's top level.
    virtual void TryActivateNextCity(const Models::ModelBuilding& model) = 0;
};

} // namespace Game::Views
