#pragma once

#include "framework/Task.h"

namespace Game::Plugins::ViewLevel {

// An interstitial ad broker as the field's ad plugin uses it: one per board
// event, each made by the ad mediator factory with that event's chance. The
// broker applies the chance and its other rules itself. The ad layer sits
// below the field, so the composition root hands its mediators in through
// this.
class IInterstitialMediator {
public:
    virtual ~IInterstitialMediator() = default;

    // Shows an interstitial if its rules allow one now; true once one was
    // shown and closed, false when none was allowed, ready or shown.
    virtual Utils::Task<bool> InterstitialShow() = 0;
};

} // namespace Game::Plugins::ViewLevel
