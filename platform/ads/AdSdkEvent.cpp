/*
 * Turns SDK callbacks into names for the log: the two ToString overloads supply the parts and Name
 * joins them.
 */
#include "platform/ads/AdSdkEvent.h"

namespace Platform::Advertise {

std::string_view ToString(AdUnit unit) {
    switch (unit) {
    case AdUnit::RewardedVideo:
        return "RewardedVideo";
    case AdUnit::Interstitial:
        return "Interstitial";
    case AdUnit::Banner:
        return "Banner";
    }
    // The switch has no default, so a compiler can warn when an enumerator is added without a
    // name. This line only answers values outside the enum.
    return "RewardedVideo";
}

std::string_view ToString(AdSdkEventType type) {
    switch (type) {
    case AdSdkEventType::Ready:
        return "Ready";
    case AdSdkEventType::LoadFailed:
        return "LoadFailed";
    case AdSdkEventType::Loaded:
        return "Loaded";
    case AdSdkEventType::Opened:
        return "Opened";
    case AdSdkEventType::Started:
        return "Started";
    case AdSdkEventType::Ended:
        return "Ended";
    case AdSdkEventType::ShowSucceeded:
        return "ShowSucceeded";
    case AdSdkEventType::ShowFailed:
        return "ShowFailed";
    case AdSdkEventType::Clicked:
        return "Clicked";
    case AdSdkEventType::Rewarded:
        return "Rewarded";
    case AdSdkEventType::Closed:
        return "Closed";
    case AdSdkEventType::AvailabilityChanged:
        return "AvailabilityChanged";
    case AdSdkEventType::LeftApplication:
        return "LeftApplication";
    case AdSdkEventType::ScreenPresented:
        return "ScreenPresented";
    case AdSdkEventType::ScreenDismissed:
        return "ScreenDismissed";
    }
    return "Ready";
}

// Builds "on", the unit, "Instance" when an id is set, the type and "Event". Banner with Clicked
// and no id gives "onBannerClickedEvent"; RewardedVideo with Closed and an id gives
// "onRewardedVideoInstanceClosedEvent".
std::string AdSdkEvent::Name() const {
    return "on" + std::string(ToString(Unit)) + (InstanceId.empty() ? "" : "Instance") +
           std::string(ToString(Type)) + "Event";
}

} // namespace Platform::Advertise
