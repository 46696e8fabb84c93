/*
 * Forwards the board's calls to the world service, and translates a city into its alias where
 * layouts are read or stored.
 */
#include "scene/FieldWorldAdapter.h"

#include "framework/Parameter.h"
#include "services/WorldService.h"

namespace Game::Scenes {

Models::ModelCity* FieldWorldAdapter::ActiveCity() const {
    return mWorld->ActiveCity();
}

const std::vector<Models::ModelBuilding>& FieldWorldAdapter::ModelBuildings() const {
    return mWorld->ModelBuildings();
}

// The parameter can be null, in which case the level is dropped silently.
void FieldWorldAdapter::SetGlobalBuildingLevel(int level) {
    if (const std::shared_ptr<Utils::Parameter<int>>& global = mWorld->GlobalBuildingLevel()) {
        global->SetValue(level);
    }
}

void FieldWorldAdapter::TryActivateNextCity(const Models::ModelBuilding& model) {
    mWorld->TryActivateNextCity(model);
}

std::vector<Models::ViewLevelState> FieldWorldAdapter::GetLayout(const Models::ModelCity& city) const {
    return mWorld->GetCityLayout(city.CityAlias);
}

// The layout is taken by value and moved on, so a caller that moves it in avoids a copy.
void FieldWorldAdapter::SetLayout(Models::ModelCity& city, std::vector<Models::ViewLevelState> layout) {
    mWorld->SetCityLayout(city.CityAlias, std::move(layout));
}

} // namespace Game::Scenes
