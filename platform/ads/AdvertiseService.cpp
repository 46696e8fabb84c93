/*
 * Starts the ad SDK once and then passes each request on to one of three managers added to the
 * same game object. The manager pointers stay null until Initialize has run, and every forwarding
 * method checks its own, so calls made earlier do nothing or answer that no ad came. The managers
 * share the service's SDK object, and pending state lives in them, not here.
 */
#include "platform/ads/AdvertiseService.h"

#include "engine/GameObject.h"
#include "framework/Log.h"
#include "platform/ads/IAdSdk.h"
#include "platform/ads/MediationManagerBanner.h"
#include "platform/ads/MediationManagerInterstitial.h"
#include "platform/ads/MediationManagerRewarded.h"

namespace Platform::Advertise {

namespace {

constexpr const char* Tag = "[MediationService] ";

// A coroutine that finishes with false, so a caller can await the result in the same way whether
// or not a manager exists.
Game::Utils::Task<bool> NoInterstitial() {
    co_return false;
}

// The rewarded counterpart holds one Error entry rather than an empty list, the same shape a
// refused show gives.
Game::Utils::Task<std::vector<RewardInfo>> NoVideo() {
    co_return std::vector<RewardInfo>{RewardInfo(RewardInfoType::Error)};
}

} // namespace

AdvertiseService::AdvertiseService(std::shared_ptr<IAdSdk> sdk, Engine::DevicePlatform platform)
    : mSdk(std::move(sdk)), mPlatform(platform) {}

// The SDK is configured first, then given its user id and started, and the managers come last.
// Since IsInitialized tests mInterstitial, the guard closes only once that manager has been added.
void AdvertiseService::Initialize(std::string_view androidKey, std::string_view iosKey, bool debug,
                                  BannerPosition bannerPosition) {
    if (IsInitialized()) {
        Game::Utils::Log::Warning(std::string(Tag) + "Already initialised; the second call changes nothing");
        return;
    }
    Game::Utils::Log::Info(std::string(Tag) + "Initialization started");
    mSdk->SetAdaptersDebug(debug);
    mSdk->CreateEventReceiverOnce();
    mSdk->SetClientSideCallbacks(true);
    // The advertiser id names the device: only a debug run may write it down.
    if (debug) {
        Game::Utils::Log::Info(std::string(Tag) + "Advertiser id: " + mSdk->AdvertiserId());
    }
    Game::Utils::Log::Info(std::string(Tag) + "Validating the integration");
    if (debug) {
        mSdk->ValidateIntegration();
    }
    Game::Utils::Log::Info(std::string(Tag) + "Starting the SDK");
    mSdk->SetUserId(UserId);
    // Only a missing key skips Init; an empty string still counts as a key and is passed on. The
    // managers are added either way, so the service counts as initialised even on an unknown
    // platform.
    if (const std::optional<std::string> key = ChooseKey(androidKey, iosKey)) {
        mSdk->Init(*key, {"rewardedvideo", "interstitial", "offerwall", "banner"});
    } else {
        Game::Utils::Log::Info(std::string(Tag) + "Unknown platform");
    }
    Engine::GameObject& object = GetGameObject();
    mInterstitial = &object.AddComponent<MediationManagerInterstitial>(mSdk);
    mRewardable = &object.AddComponent<MediationManagerRewarded>(mSdk);
    mBanner = &object.AddComponent<MediationManagerBanner>(mSdk);
    if (bannerPosition != BannerPosition::None) {
        mBanner->SetBannerPosition(bannerPosition);
        // The handler captures this, which relies on the service living beside the banner manager
        // on the same object. Without a position no handler is set, so OnBannerClicked is not
        // raised.
        mBanner->SetOnClick([this] {
            if (OnBannerClicked.Count() > 0) {
                OnBannerClicked.Invoke();
            }
        });
    }
}

// On the desktop the result is mDesktopKey itself, so SetDesktopKey has to be called before
// Initialize to have an effect.
std::optional<std::string> AdvertiseService::ChooseKey(std::string_view androidKey,
                                                       std::string_view iosKey) const {
    switch (mPlatform) {
    case Engine::DevicePlatform::IOS:
        return std::string(iosKey);
    case Engine::DevicePlatform::Android:
        return std::string(androidKey);
    case Engine::DevicePlatform::Other:
        return mDesktopKey;
    }
    return std::nullopt;
}

void AdvertiseService::OnApplicationPause(bool paused) {
    mSdk->OnApplicationPause(paused);
}

void AdvertiseService::InterstitialLoad() {
    if (mInterstitial != nullptr) {
        mInterstitial->Load();
    }
}

Game::Utils::Task<bool> AdvertiseService::InterstitialShow() {
    return mInterstitial != nullptr ? mInterstitial->Show() : NoInterstitial();
}

// False before Initialize; afterwards the manager asks the SDK anew on each call, so the answer
// can change between two calls.
bool AdvertiseService::IsRewardedCanShow() const {
    return mRewardable != nullptr && mRewardable->CanShow();
}

Game::Utils::Task<std::vector<RewardInfo>> AdvertiseService::RewardableShow() {
    return mRewardable != nullptr ? mRewardable->Show() : NoVideo();
}

bool AdvertiseService::IsInterstitialPending() const {
    return mInterstitial != nullptr && mInterstitial->IsShowPending();
}

bool AdvertiseService::IsRewardedPending() const {
    return mRewardable != nullptr && mRewardable->IsShowPending();
}

void AdvertiseService::BannerLoad() {
    if (mBanner != nullptr) {
        mBanner->Load();
    }
}

void AdvertiseService::BannerShow() {
    if (mBanner != nullptr) {
        mBanner->Show();
    }
}

void AdvertiseService::BannerHide() {
    if (mBanner != nullptr) {
        mBanner->Hide();
    }
}

} // namespace Platform::Advertise
