#pragma once

#include "core/models/City.h"

namespace Game::UI {

// The analytics events of the city map, the city windows and the two offer
// windows. The analytics integration implements it; a window without one
// sends nothing.
class ICityAnalytics {
public:
    virtual ~ICityAnalytics() = default;

    // map_ui_opened.
    virtual void OnMapOpened() {}
    // london_opened / tokyo_opened, the first time the player plays there.
    virtual void OnCityOpened(Config::City) {}
    // city_complete_shown.
    virtual void OnCityCompletePopupShown() {}
    // london_timer_ui_shown / tokyo_timer_ui_shown.
    virtual void OnNewCityTimerShown(Config::City) {}
    // not_enough_coins, and box_purchased_not_enough_coins with the buks spent.
    virtual void OnNotEnoughCoins() {}
    virtual void OnBoxPurchasedNotEnoughCoins(int) {}
    // vip_service_shown.
    virtual void OnPremiumTouristsPopupShown() {}
};

} // namespace Game::UI
