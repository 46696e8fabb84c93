/*
 * Runs interstitial and rewarded showings as coroutines over one ad service. Either kind is
 * refused while any showing is pending, but only interstitials ask the blocker. After a showing
 * both paths stamp the time and load the next interstitial.
 */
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

// The coroutine holds this shared pointer in its frame, so the mediator survives the wait even if
// its owner lets go. The mediator must therefore already be owned by a shared_ptr.
Game::Utils::Task<bool> AdMediator::InterstitialShow() {
    return RunInterstitial(shared_from_this());
}

Game::Utils::Task<std::vector<RewardInfo>> AdMediator::RewardableShow() {
    return RunRewardable(shared_from_this());
}

Game::Utils::Task<bool> AdMediator::RunInterstitial(std::shared_ptr<AdMediator> self) {
    const Parts& parts = self->mParts;
    // Asked before the service is looked at, so a chance rule may use up a draw even when the
    // service is busy.
    if (!self->mBlocker.IsAllowed()) {
        co_return false;
    }
    AdvertiseService* service = parts.Service;
    if (service == nullptr || service->IsInterstitialPending() || service->IsRewardedPending()) {
        co_return false;
    }
    // The editor reports success without touching the SDK or analytics, but still stamps the time.
    if (parts.IsEditor) {
        Game::Utils::Log::Info("Interstitial shown!");
        self->StampLastAd();
        co_return true;
    }
    if (parts.Analytics) {
        parts.Analytics->OnInterstitialStarted();
    }
    const bool shown = co_await service->InterstitialShow();
    service->InterstitialLoad();
    self->StampLastAd();
    co_return shown;
}

Game::Utils::Task<std::vector<RewardInfo>> AdMediator::RunRewardable(std::shared_ptr<AdMediator> self) {
    const Parts& parts = self->mParts;
    AdvertiseService* service = parts.Service;
    if (service == nullptr || service->IsRewardedPending() || service->IsInterstitialPending()) {
        // A refusal comes back as a list with one error entry, not as an empty list.
        co_return std::vector<RewardInfo>{RewardInfo(RewardInfoType::Error)};
    }
    if (parts.Analytics) {
        parts.Analytics->OnRewardedStarted();
    }
    std::vector<RewardInfo> results = co_await service->RewardableShow();
    self->StampLastAd();
    service->InterstitialLoad();
    co_return results;
}

void AdMediator::StampLastAd() {
    // Without a parameter or a clock, no time is recorded.
    if (mParts.LastAdWatchedAt && mParts.Now) {
        mParts.LastAdWatchedAt->SetValue(AdBlocker::Stamp(mParts.Now()));
    }
}

} // namespace Platform::Advertise
