#pragma once

#include "framework/BigInteger.h"

namespace Game::UI {

// The analytics event of the HUD.
class IHudAnalytics {
public:
    virtual ~IHudAnalytics() = default;

    // A building bought with the quick-build button: its global level and the
    // price paid.
    virtual void OnBuildingPurchasedButton(int level, const Utils::BigInteger& cost) = 0;
};

} // namespace Game::UI
