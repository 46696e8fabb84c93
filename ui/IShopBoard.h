#pragma once

#include "core/models/ModelBuilding.h"

namespace Game::UI {

// What the shop asks of the playing field: the field sits below the windows,
// and tests hand the shop a programmatic board instead of a scene.
class IShopBoard {
public:
    virtual ~IShopBoard() = default;

    // A plot that takes a building now.
    virtual bool FieldsAvailable() const = 0;
    // A bought building, unpacked and animated, on a free plot now. False,
    // and nothing queued, when no plot takes it: a purchase that reports
    // failure must have handed out nothing.
    virtual bool PlaceBuilding(const Models::ModelBuilding& model) = 0;
    // A granted building, unpacked and animated; without a free plot the
    // field keeps it in its build queue.
    virtual void GrantBuilding(const Models::ModelBuilding& model) = 0;
    // The box generator goes on once the shop is no longer over the board.
    virtual void ResumeGenerator() = 0;
};

} // namespace Game::UI
