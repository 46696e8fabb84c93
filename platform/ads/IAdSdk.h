#pragma once

#include "engine/HookConnection.h"
#include "platform/ads/AdSdkEvent.h"
#include "platform/ads/BannerPosition.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Advertise {

// The ad-mediation SDK as the game calls it. Every call is made on the main
// thread; the callbacks may come on any thread the SDK likes, so a listener
// does no more than take a lock and note what came.
class IAdSdk {
public:
    using Listener = std::function<void(const AdSdkEvent&)>;

    virtual ~IAdSdk() = default;

    virtual void SetAdaptersDebug(bool debug) = 0;
    // The SDK's receiver of callbacks; a second call keeps the first.
    virtual void CreateEventReceiverOnce() = 0;
    virtual void SetClientSideCallbacks(bool clientSide) = 0;
    virtual std::string AdvertiserId() const = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void Init(std::string_view appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // The SDK's adaptive size, at the top or the bottom.
    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // The callbacks of one kind of ad, for as long as the connection lives.
    virtual Engine::HookConnection Subscribe(AdUnit unit, Listener listener) = 0;
};

} // namespace Platform::Advertise
