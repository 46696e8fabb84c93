#pragma once

#include "framework/BigInteger.h"

namespace Game::Views {

// The level statistics as the board's plugins write them through the board.
class IPlayerStatLevel {
public:
    virtual ~IPlayerStatLevel() = default;

    // Coins a building paid out.
    virtual void AddReceivedCoinsBuilding(const Utils::BigInteger& coins) = 0;
};

} // namespace Game::Views
