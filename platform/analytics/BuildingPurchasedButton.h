#pragma once

#include "framework/BigInteger.h"

namespace Platform::Analytics::AnalyticsEvents {

// A building bought with the HUD's build button: its global level counted
// from 0 and what it cost.
struct BuildingPurchasedButton {
    int BuildingLevel = 0;
    Game::Utils::BigInteger BuildingCost;
};

} // namespace Platform::Analytics::AnalyticsEvents
