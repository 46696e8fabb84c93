#pragma once

#include "engine/Component.h"
#include "engine/DeviceInfo.h"
#include "framework/Event.h"
#include "framework/Task.h"
#include "platform/ads/BannerPosition.h"
#include "platform/ads/RewardInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Advertise {

class IAdSdk;
class MediationManagerBanner;
class MediationManagerInterstitial;
class MediationManagerRewarded;

// The game's one way to the ad SDK, on the platform's persistent object.
// Initialize starts the SDK and adds the three managers beside it; the game's
// placements reach it only through their AdMediator. Main thread only.
//
// The platform picks the application key: iOS its key, Android its key, and
// the desktop the desktop key when one is given (the stand-in needs none, so
// an empty key starts it); anything else logs "Unknown platform", leaves the
// SDK unstarted and every show finds no ad. The keys are settings, never
// logged.
class AdvertiseService final : public Engine::Component {
public:
    static constexpr const char* UserId = "uniqueUserId";

    AdvertiseService(std::shared_ptr<IAdSdk> sdk, Engine::DevicePlatform platform);

    // The desktop's key; none: the desktop counts as an unknown platform.
    void SetDesktopKey(std::optional<std::string> key) { mDesktopKey = std::move(key); }

    // Once: a second call (the test panel can ask again, the object outlives
    // scenes) is logged and changes nothing, so there is never a second set
    // of managers answering the same callbacks.
    void Initialize(std::string_view androidKey, std::string_view iosKey, bool debug,
                    BannerPosition bannerPosition);
    bool IsInitialized() const { return mInterstitial != nullptr; }

    void InterstitialLoad();
    Game::Utils::Task<bool> InterstitialShow();
    bool IsRewardedCanShow() const;
    Game::Utils::Task<std::vector<RewardInfo>> RewardableShow();
    // A show of that kind is out and its outcome has not come yet.
    bool IsInterstitialPending() const;
    bool IsRewardedPending() const;

    void BannerLoad();
    void BannerShow();
    void BannerHide();
    // A click on the banner, when Initialize was given a position.
    Game::Utils::Event<> OnBannerClicked;

protected:
    void OnApplicationPause(bool paused) override;

private:
    std::optional<std::string> ChooseKey(std::string_view androidKey, std::string_view iosKey) const;

    std::shared_ptr<IAdSdk> mSdk;
    Engine::DevicePlatform mPlatform;
    std::optional<std::string> mDesktopKey;
    MediationManagerRewarded* mRewardable = nullptr;
    MediationManagerInterstitial* mInterstitial = nullptr;
    MediationManagerBanner* mBanner = nullptr;
};

} // namespace Platform::Advertise
