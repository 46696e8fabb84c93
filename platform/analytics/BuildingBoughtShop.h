#pragma once

#include "framework/BigInteger.h"

#include <string_view>

namespace Platform::Analytics::AnalyticsEvents {

// A building bought in the shop: its global level counted from 0, its price
// and what it was paid with.
struct BuildingBoughtShop {
    enum class Currencies { Coins = 0, Buks = 1, Video = 2 };

    // A building a shop video granted: cost 1, paid by video.
    static BuildingBoughtShop CreateForVideo(int level) { return {level, 1, Currencies::Video}; }

    int BuildingLevel = 0;
    Game::Utils::BigInteger BuildingCost;
    Currencies Currency = Currencies::Coins;
};

// The name as reported, in lower case: "coins", "buks", "video".
std::string_view EnumName(BuildingBoughtShop::Currencies currency);

} // namespace Platform::Analytics::AnalyticsEvents
