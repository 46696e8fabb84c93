#pragma once

#include "framework/BigInteger.h"

#include <string_view>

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
    // "building_bought_shop" paid by video: one for each building the video granted.
    virtual void OnBuildingBoughtShopByVideo(int level) = 0;
    // "interstitial_watched" with "shop": the interstitial of the shop's
    // opening was shown.
    virtual void OnInterstitialWatched(std::string_view source) = 0;
};

} // namespace Game::UI
