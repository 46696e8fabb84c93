#include "platform/ads/AdMediator.h"

#include "framework/Log.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/ads/IAdAnalytics.h"

namespace Platform::Advertise {

AdMediator::AdMediator(Parts parts, AdBlocker blocker)
    : mParts(std::move(parts)), mBlocker(std::move(blocker)) {}

bool AdMediator::IsRewardedCanShow() const {
    return mParts.Service != nullptr && mParts.Service->IsRewardedCanShow();
}

Game::Utils::Task<bool> AdMediator::InterstitialShow() {
    if (!mBlocker.IsAllowed()) {
        co_return false;
    }
    AdvertiseService* service = mParts.Service;
    if (service == nullptr || service->IsInterstitialPending() || service->IsRewardedPending()) {
        co_return false;
    }
    if (mParts.IsEditor) {
        Game::Utils::Log::Info("Interstitial shown!");
        StampLastAd();
        co_return true;
    }
    if (mParts.Analytics) {
        mParts.Analytics->OnInterstitialStarted();
    }
    const bool shown = co_await service->InterstitialShow();
    service->InterstitialLoad();
    StampLastAd();
    co_return shown;
}

Game::Utils::Task<std::vector<RewardInfo>> AdMediator::RewardableShow() {
    AdvertiseService* service = mParts.Service;
    if (service == nullptr || service->IsRewardedPending() || service->IsInterstitialPending()) {
        co_return std::vector<RewardInfo>{RewardInfo(RewardInfoType::Error)};
    }
    if (mParts.Analytics) {
        mParts.Analytics->OnRewardedStarted();
    }
    std::vector<RewardInfo> results = co_await service->RewardableShow();
    StampLastAd();
    service->InterstitialLoad();
    co_return results;
}

void AdMediator::StampLastAd() {
    if (mParts.LastAdWatchedAt && mParts.Now) {
        mParts.LastAdWatchedAt->SetValue(AdBlocker::Stamp(mParts.Now()));
    }
}

} // namespace Platform::Advertise
