#pragma once

#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

namespace Platform::Analytics::AnalyticsEvents {

// What the offline-income window paid out.
struct OfflineEarning {
    Utils::BigDecimal OfflineCoinsAmount;
    float OfflineCoinsCoefficient = 1.f;
    Game::Utils::BigInteger OfflineTouristCoinsAmount;
};

} // namespace Platform::Analytics::AnalyticsEvents
