#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelExperience.h"

namespace Game::Views {

class ViewBuilding;

// The board's view of the window manager: the three windows the field opens.
class IFieldWindows {
public:
    virtual ~IFieldWindows() = default;

    // The level-up window with the new user level's row, blocking.
    virtual void ShowLevelUp(const Models::ModelExperience& row) = 0;
    // The new-building window for a level the city reached for the first
    // time, blocking.
    virtual void ShowNewBuilding(const Models::ModelBuilding& model) = 0;
    // The upgrade offer for a box being opened, last in, alone, with the
    // window before it shown again afterwards. The window ends in the
    // building's Upgrade or CancelUpgrade; it outlives this call, so it holds
    // the building by handle (Engine::Scene::HandleOf).
    virtual void ShowUpgrade(ViewBuilding& building) = 0;
};

} // namespace Game::Views
