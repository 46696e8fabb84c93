/*
 * Shows a rewarded video through the ad mediator and returns whether it earned a reward.
 * RewardableShow starts a free coroutine with its own copies of the placement's pointers and
 * source; that coroutine awaits the mediator, reports to analytics and returns the verdict. With
 * no mediator, a coroutine that yields false takes its place.
 */
#include "ui/RewardedPlacement.h"

#include "platform/ads/AdMediator.h"
#include "platform/ads/IAdAnalytics.h"
#include "platform/ads/RewardInfo.h"

#include <vector>

namespace Game::UI {

namespace {

// The parts are held by the coroutine, so a show outlives whatever started it.
Utils::Task<bool> Play(std::shared_ptr<Platform::Advertise::AdMediator> mediator,
                       std::shared_ptr<Platform::Advertise::IAdAnalytics> analytics, std::string source) {
    const std::vector<Platform::Advertise::RewardInfo> results = co_await mediator->RewardableShow();
    const bool rewarded = Platform::Advertise::RewardInfo::HasReward(results);
    // Analytics is optional and never changes the verdict: without it the reward is still
    // returned, just unreported.
    if (analytics) {
        analytics->OnRewardedWatched(source);
        if (rewarded) {
            analytics->OnRewardedWatchEnd();
        }
    }
    co_return rewarded;
}

// A finished task, not a null one, so callers can await the result either way.
Utils::Task<bool> NoVideo() {
    co_return false;
}

} // namespace

RewardedPlacement::RewardedPlacement(std::shared_ptr<Platform::Advertise::AdMediator> mediator,
                                     std::shared_ptr<Platform::Advertise::IAdAnalytics> analytics,
                                     std::string_view source)
    : mMediator(std::move(mediator)), mAnalytics(std::move(analytics)), mSource(source) {}

bool RewardedPlacement::IsRewardedCanShow() const {
    return mMediator != nullptr && mMediator->IsRewardedCanShow();
}

Utils::Task<bool> RewardedPlacement::RewardableShow() {
    if (mMediator == nullptr) {
        return NoVideo();
    }
    return Play(mMediator, mAnalytics, mSource);
}

} // namespace Game::UI
