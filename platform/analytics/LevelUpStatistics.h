#pragma once

#include "framework/BigInteger.h"

namespace Platform::Analytics::AnalyticsEvents {

// The sums of the level just left, as the level-up event reports them.
struct LevelUpStatistics {
    Game::Utils::BigInteger ReceivedCoinsBuilding;
    Game::Utils::BigInteger ReceivedCoinsLevel;
    Game::Utils::BigInteger SpentCoinsBuilding;
    Game::Utils::BigInteger ReceivedBuksLevel;
    Game::Utils::BigInteger ReceivedCoinsTourist;
};

} // namespace Platform::Analytics::AnalyticsEvents
