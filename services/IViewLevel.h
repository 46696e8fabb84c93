#pragma once

#include "core/models/ViewLevelState.h"

#include <vector>

namespace Game::Services {

// What the world service asks of the field (ViewLevel): the field sits above
// the services, so it implements this and the composition root hands it to
// the world as its Level.
class IViewLevel {
public:
    virtual ~IViewLevel() = default;

    // The world's active city changed (or was set again): once initialised,
    // the board keeps the outgoing city's layout (WorldService::SetCityLayout)
    // and lays out the active one from its saved layout.
    virtual void ChangeCity() = 0;
    // The board's live layout: one entry per plot holding a building or a box,
    // in plot order.
    virtual std::vector<Models::ViewLevelState> GetState() const = 0;
};

} // namespace Game::Services
