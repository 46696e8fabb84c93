#pragma once

#include "framework/BigInteger.h"

namespace Game::UI {

// The premium tourists' offer the countdown button opens while the ship is
// out. Until the game has one the button says nothing is on offer.
class IHudPremiumTourists {
public:
    virtual ~IHudPremiumTourists() = default;

    // Opens the offer over the HUD with the amount it would pay.
    virtual void Open(const Utils::BigInteger& offered) = 0;
};

} // namespace Game::UI
