#pragma once

#include "field/ICityLayouts.h"
#include "field/IFieldWorld.h"

#include <memory>

namespace Game::Services {
class WorldService;
}

namespace Game::Scenes {

// The board's view of the world service, and where it keeps each city's
// layout: the world's saved layouts by city alias.
class FieldWorldAdapter final : public Views::IFieldWorld, public Views::ICityLayouts {
public:
    explicit FieldWorldAdapter(std::shared_ptr<Services::WorldService> world) : mWorld(std::move(world)) {}

    Models::ModelCity* ActiveCity() const override;
    const std::vector<Models::ModelBuilding>& ModelBuildings() const override;
    void SetGlobalBuildingLevel(int level) override;
    void TryActivateNextCity(const Models::ModelBuilding& model) override;

    std::vector<Models::ViewLevelState> GetLayout(const Models::ModelCity& city) const override;
    void SetLayout(Models::ModelCity& city, std::vector<Models::ViewLevelState> layout) override;

private:
    std::shared_ptr<Services::WorldService> mWorld;
};

} // namespace Game::Scenes
