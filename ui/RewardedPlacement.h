#pragma once

#include "ui/IShopRewardedAd.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Advertise {
class AdMediator;
class IAdAnalytics;
} // namespace Platform::Advertise

namespace Game::UI {

// One window's rewarded video over its ad mediator, as every window that
// offers a video uses it: a video is offered while one is available, and
// once it has played "rewarded_watched" goes out with the window's source
// and, when a reward came among the results, "ce_watchend". True then, and
// only then: an error and a skipped video are alike and pay nothing. The
// window grants the reward and counts "video" itself.
class RewardedPlacement final : public IShopRewardedAd {
public:
    RewardedPlacement(std::shared_ptr<Platform::Advertise::AdMediator> mediator,
                      std::shared_ptr<Platform::Advertise::IAdAnalytics> analytics, std::string_view source);

    const std::string& Source() const { return mSource; }
    const Platform::Advertise::AdMediator* Mediator() const { return mMediator.get(); }

    bool IsRewardedCanShow() const override;
    Utils::Task<bool> RewardableShow() override;

private:
    std::shared_ptr<Platform::Advertise::AdMediator> mMediator;
    std::shared_ptr<Platform::Advertise::IAdAnalytics> mAnalytics;
    std::string mSource;
};

} // namespace Game::UI
