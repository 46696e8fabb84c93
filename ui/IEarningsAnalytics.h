#pragma once

#include "framework/BigDecimal.h"

namespace Game::UI {

// The analytics events of the offline-income window.
class IEarningsAnalytics {
public:
    virtual ~IEarningsAnalytics() = default;

    // "offline_earning": paid out, plain or tripled; the buildings' revenue
    // before the band's coefficient and any tripling, and the coefficient.
    virtual void OnOfflineEarning(const Platform::Utils::BigDecimal& buildingsRevenue, float coefficient) = 0;
    // "offline_earning_x3": the income tripled for buks.
    virtual void OnOfflineEarningX3(int buksSpent) = 0;
};

} // namespace Game::UI
