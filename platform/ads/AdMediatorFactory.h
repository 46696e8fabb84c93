#pragma once

#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "platform/ads/AdBlocker.h"

#include <memory>
#include <string>

namespace Game::Utils {
class IRandom;
}

namespace Platform::Advertise {

class AdMediator;
class AdvertiseService;
class IAdAnalytics;

// Builds every placement's mediator over the same service, analytics and
// "LastAdWatchedAt". The composition root sets the parts first, once the
// remote configuration is in: the values a mediator's rules take are read
// when it is built and stay.
class AdMediatorFactory {
public:
    AdvertiseService* Service = nullptr;
    std::shared_ptr<IAdAnalytics> Analytics;
    std::shared_ptr<Game::Utils::Parameter<std::string>> LastAdWatchedAt;
    // New York's user level, while New York is the active city.
    AdBlocker::CityUserLevel StartCityUserLevel;
    std::shared_ptr<Game::Utils::Parameter<int>> InterStartLevel;
    int TimeoutBetweenAds = 0;
    int TimeoutAdsFromStart = 60;
    // Must outlive the factory's mediators.
    Game::Utils::IRandom* Random = nullptr;
    bool IsEditor = false;

    // The session starts now; RestartSession moves it on.
    explicit AdMediatorFactory(AdBlocker::Now now);

    // When the game comes back: no interstitial for TimeoutAdsFromStart from now.
    void RestartSession();
    const std::shared_ptr<Game::Utils::Parameter<std::string>>& SessionStartAt() const {
        return mSessionStartAt;
    }

    // Chance, New York level, time since the last ad, time since the session
    // began: in that order.
    std::shared_ptr<AdMediator> InterstitialAdMediator(const Game::Utils::Parameter<float>& chance) const;
    std::shared_ptr<AdMediator> RewardedAdMediator() const;

private:
    AdBlocker::Now mNow;
    std::shared_ptr<Game::Utils::Parameter<std::string>> mSessionStartAt;
};

} // namespace Platform::Advertise
