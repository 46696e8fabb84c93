#pragma once

#include "core/models/ModelBuilding.h"

#include <optional>

namespace Game::Views {

// The upgraded-house offer a box asks for when it is opened.
class IUpgradeOffer {
public:
    virtual ~IUpgradeOffer() = default;

    // The building offered instead of the box's own; none for no offer.
    virtual std::optional<Models::ModelBuilding> GetUpgrade() = 0;
};

} // namespace Game::Views
