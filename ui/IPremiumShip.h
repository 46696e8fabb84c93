#pragma once

namespace Game::UI {

// What the premium tourists' offer does to the ship: it freezes the trip
// while it is shown, and a rewarded video brings the ship back at once. The
// tourist ship service implements it through an adapter.
class IPremiumShip {
public:
    virtual ~IPremiumShip() = default;

    virtual void SetIsShipArrivalTimerPaused(bool paused) = 0;
    virtual void ForceShipReturn() = 0;
};

} // namespace Game::UI
