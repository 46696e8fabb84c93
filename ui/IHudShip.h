#pragma once

#include "services/ServiceTourist.h"

namespace Game::UI {

// What the HUD's ship controls use of the harbour: the click that sends or
// unloads the ship, and the last state the HUD handled, which the harbour
// keeps so a state published again is handled once.
class IHudShip {
public:
    virtual ~IHudShip() = default;

    virtual Services::ServiceTourist::Results ClickOnShip() = 0;
    virtual Services::ServiceTourist::ShipStates PreviousState() const = 0;
    virtual void SetPreviousState(Services::ServiceTourist::ShipStates state) = 0;
};

} // namespace Game::UI
