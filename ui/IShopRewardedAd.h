#pragma once

#include "framework/Task.h"

namespace Game::UI {

// The rewarded video the shop grants buildings for. The ad mediator
// implements it; until then the shop has none and grants nothing by video.
class IShopRewardedAd {
public:
    virtual ~IShopRewardedAd() = default;

    virtual bool IsRewardedCanShow() const = 0;
    // Shows a video; true when one of its results was a reward.
    virtual Utils::Task<bool> RewardableShow() = 0;
};

} // namespace Game::UI
