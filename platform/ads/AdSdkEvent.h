#pragma once

#include <string>
#include <string_view>

namespace Platform::Advertise {

// The SDK's three kinds of ad, each with its own callbacks.
enum class AdUnit { RewardedVideo, Interstitial, Banner };

// What the SDK calls back with. The game reads only a few (the managers say
// which); the rest are logged.
enum class AdSdkEventType {
    Ready,
    LoadFailed,
    Loaded,
    Opened,
    Started,
    Ended,
    ShowSucceeded,
    ShowFailed,
    Clicked,
    Rewarded,
    Closed,
    AvailabilityChanged,
    LeftApplication,
    ScreenPresented,
    ScreenDismissed,
};

std::string_view ToString(AdUnit unit);
std::string_view ToString(AdSdkEventType type);

// One callback of the SDK, with what it carries: an instance id for the
// per-instance variants, an error, a reward's placement, availability.
struct AdSdkEvent {
    AdUnit Unit = AdUnit::RewardedVideo;
    AdSdkEventType Type = AdSdkEventType::Ready;
    // Empty for the plain callbacks; the per-instance ones name their instance.
    std::string InstanceId;
    int ErrorCode = 0;
    std::string ErrorDescription;
    std::string RewardName;
    int RewardAmount = 0;
    std::string PlacementName;
    bool Available = false;

    // The callback's name as the log shows it ("onInterstitialAdClosedEvent").
    std::string Name() const;
};

} // namespace Platform::Advertise
