#pragma once

#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "platform/ads/AdBlocker.h"
#include "platform/ads/RewardInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Advertise {

class AdvertiseService;
class IAdAnalytics;

// One placement's way to the ads: the ad service, the placement's rules
// (none for a rewarded one), the analytics, and the shared "LastAdWatchedAt"
// it stamps after every ad, so one time-out spaces interstitials and the
// upgrade offer alike. Built by AdMediatorFactory, always shared: a show
// keeps its mediator alive until it has ended.
class AdMediator : public std::enable_shared_from_this<AdMediator> {
public:
    struct Parts {
        AdvertiseService* Service = nullptr;
        std::shared_ptr<IAdAnalytics> Analytics;
        std::shared_ptr<Game::Utils::Parameter<std::string>> LastAdWatchedAt;
        AdBlocker::Now Now;
        // Inside the editor an allowed interstitial is only logged.
        bool IsEditor = false;
        // The chance its interstitials are drawn at; none for a rewarded one.
        std::optional<float> Chance;
    };

    AdMediator(Parts parts, AdBlocker blocker);

    const AdBlocker& Blocker() const { return mBlocker; }
    std::optional<float> Chance() const { return mParts.Chance; }

    bool IsRewardedCanShow() const;
    // False when the rules say no, when another ad is still on, or when no
    // ad came; true once one was shown and closed. A refusal sends and
    // stamps nothing. Stamped after the ad: while one is on, the others
    // are refused by the service's pending mark rather than by the time-out.
    Game::Utils::Task<bool> InterstitialShow();
    // The SDK's results, unchanged; one Error when another video is still on
    // (nothing sent or stamped then).
    Game::Utils::Task<std::vector<RewardInfo>> RewardableShow();

private:
    static Game::Utils::Task<bool> RunInterstitial(std::shared_ptr<AdMediator> self);
    static Game::Utils::Task<std::vector<RewardInfo>> RunRewardable(std::shared_ptr<AdMediator> self);
    void StampLastAd();

    Parts mParts;
    AdBlocker mBlocker;
};

} // namespace Platform::Advertise
