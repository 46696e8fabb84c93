/*
 * Builds mediators that share one service, one analytics object and one LastAdWatchedAt parameter.
 * An interstitial mediator gets four rules in a fixed order, while a rewarded one gets an empty
 * AdBlocker and no chance.
 */
#include "platform/ads/AdMediatorFactory.h"

#include "framework/Log.h"
#include "platform/ads/AdMediator.h"

namespace Platform::Advertise {

AdMediatorFactory::AdMediatorFactory(AdBlocker::Now now)
    : mNow(std::move(now)),
      mSessionStartAt(std::make_shared<Game::Utils::Parameter<std::string>>(AdBlocker::Stamp(mNow()))) {}

// Writes into the existing Parameter instead of replacing the pointer, because the session rule of
// each interstitial mediator was given that same object.
void AdMediatorFactory::RestartSession() {
    mSessionStartAt->SetValue(AdBlocker::Stamp(mNow()));
}

std::shared_ptr<AdMediator>
AdMediatorFactory::InterstitialAdMediator(const Game::Utils::Parameter<float>& chance) const {
    AdBlocker blocker;
    if (Random != nullptr) {
        blocker.Rules.push_back(AdBlocker::Possibility(chance.Value(), *Random));
    } else {
        // The constant false takes the place of the chance rule, and the other three are still
        // added behind it.
        Game::Utils::Log::Error("[AdMediatorFactory] No random source: interstitials are never shown");
        blocker.Rules.push_back([] { return false; });
    }
    // A null InterStartLevel counts as level 0.
    blocker.Rules.push_back(
        AdBlocker::Level(StartCityUserLevel, InterStartLevel ? InterStartLevel->Value() : 0));
    blocker.Rules.push_back(AdBlocker::WatchAdTimeout(LastAdWatchedAt, TimeoutBetweenAds, mNow));
    blocker.Rules.push_back(AdBlocker::WatchAdTimeout(mSessionStartAt, TimeoutAdsFromStart, mNow));
    return std::make_shared<AdMediator>(
        AdMediator::Parts{Service, Analytics, LastAdWatchedAt, mNow, IsEditor, chance.Value()},
        std::move(blocker));
}

std::shared_ptr<AdMediator> AdMediatorFactory::RewardedAdMediator() const {
    return std::make_shared<AdMediator>(
        AdMediator::Parts{Service, Analytics, LastAdWatchedAt, mNow, IsEditor, std::nullopt}, AdBlocker());
}

} // namespace Platform::Advertise
