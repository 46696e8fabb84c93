#pragma once

#include "platform/ads/IAdAnalytics.h"

namespace Platform::Advertise {

// Stands in for the analytics integration's ad events: each is one line
// "[AdAnalytics] rewarded_watched rewarded_source=shop", so a run shows what
// would have been reported.
class LoggingAdAnalytics final : public IAdAnalytics {
public:
    void OnInterstitialStarted() override;
    void OnRewardedStarted() override;
    void OnRewardedWatched(std::string_view source) override;
    void OnRewardedWatchEnd() override;
    void OnInterstitialWatched(std::string_view source) override;
};

} // namespace Platform::Advertise
