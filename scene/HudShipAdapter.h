/*
 * Passes the HUD's ship calls straight on to the shared tourist service, so the ship's state stays
 * there and the adapter holds none.
 */
#pragma once

#include "ui/IHudShip.h"

#include <memory>

namespace Game::Scenes {

// The harbour as the HUD's ship controls use it.
class HudShipAdapter final : public UI::IHudShip {
public:
    // `ship` must not be null: the calls below dereference it without a check.
    explicit HudShipAdapter(std::shared_ptr<Services::ServiceTourist> ship) : mShip(std::move(ship)) {}

    Services::ServiceTourist::Results ClickOnShip() override { return mShip->ClickOnShip(); }
    Services::ServiceTourist::ShipStates PreviousState() const override { return mShip->PreviousState(); }
    void SetPreviousState(Services::ServiceTourist::ShipStates state) override {
        mShip->SetPreviousState(state);
    }

private:
    std::shared_ptr<Services::ServiceTourist> mShip;
};

} // namespace Game::Scenes
