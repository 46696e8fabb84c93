#pragma once

#include <string_view>

namespace Platform::Advertise {

// The analytics events of the ads, as the mediators and the rewarded
// placements send them. The analytics integration implements it; until then
// LoggingAdAnalytics writes them to the log.
class IAdAnalytics {
public:
    virtual ~IAdAnalytics() = default;

    // "interstitial_started": an interstitial the rules allowed is asked of the SDK.
    virtual void OnInterstitialStarted() = 0;
    // "rewarded_started": a video is asked of the SDK.
    virtual void OnRewardedStarted() = 0;
    // "rewarded_watched" with "rewarded_source", and the attribution "ce_watch":
    // a placement's video ended, rewarded or not.
    virtual void OnRewardedWatched(std::string_view source) = 0;
    // The attribution "ce_watchend": that video paid its reward.
    virtual void OnRewardedWatchEnd() = 0;
    // "interstitial_watched" with its source, and the attribution "ce_inters".
    virtual void OnInterstitialWatched(std::string_view source) = 0;
};

} // namespace Platform::Advertise
