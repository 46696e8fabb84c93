#pragma once

#include "framework/BigInteger.h"

namespace Game::UI {

// The analytics events of the building shop.
class IShopAnalytics {
public:
    virtual ~IShopAnalytics() = default;

    // "building_shop_shown": the shop opened.
    virtual void OnBuildingShopShown() = 0;
    // "building_bought_shop": a row bought for coins; the building's global
    // level counted from 0 and the price paid.
    virtual void OnBuildingBoughtShop(int level, const Utils::BigInteger& cost) = 0;
};

} // namespace Game::UI
