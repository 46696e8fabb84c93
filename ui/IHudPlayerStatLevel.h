#pragma once

#include "framework/BigInteger.h"

namespace Game::UI {

// The per-level statistics as the HUD writes them.
class IHudPlayerStatLevel {
public:
    virtual ~IHudPlayerStatLevel() = default;

    // Coins spent on a building bought from the HUD or the shop.
    virtual void AddSpentCoinsBuilding(const Utils::BigInteger& coins) = 0;
    // The revenue of a ship unloaded from the HUD.
    virtual void AddReceivedCoinsTourist(const Utils::BigInteger& coins) = 0;
};

} // namespace Game::UI
