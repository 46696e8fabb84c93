#pragma once

#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"
#include "ui/IShopRewardedAd.h"

#include <optional>

namespace Testing {

// A rewarded video that plays until the test ends it with Finish, or none
// to show while Available is off.
struct PendingRewardedAd final : Game::UI::IShopRewardedAd {
    bool IsRewardedCanShow() const override { return Available; }
    Game::Utils::Task<bool> RewardableShow() override {
        End.emplace();
        return End->GetTask();
    }
    // The window's continuation may start the next video at once.
    void Finish(bool rewarded) {
        Game::Utils::TaskCompletionSource<bool> end = *End;
        End.reset();
        end.SetResult(rewarded);
    }
    bool Available = true;
    std::optional<Game::Utils::TaskCompletionSource<bool>> End;
};

} // namespace Testing
