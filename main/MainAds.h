#pragma once

#include "engine/HookConnection.h"
#include "framework/SystemRandom.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Advertise {
class AdMediatorFactory;
class AdvertiseService;
class IAdAnalytics;
} // namespace Platform::Advertise

namespace Game::Plugins::ViewLevel {
class AdPlugin;
class IInterstitialMediator;
}

namespace Game::UI {
class IShopRewardedAd;
namespace Windows {
class IEscBlockStrategy;
}
} // namespace Game::UI

namespace Game {

class Container;
struct MainReferences;

// The composition root's ads: the platform hub's ad service, started here
// (the keys come from the environment: QUAYVALE_AD_KEY_ANDROID,
// QUAYVALE_AD_KEY_IOS and, on the desktop, QUAYVALE_AD_KEY, none needed),
// the mediator factory over the
// remote configuration's values, and every placement's mediator, kept for
// the whole run. Built in step 4, after the world service, so the session's
// restart on every resume is the second pause subscriber.
class MainAds {
public:
    // Starts `service`; `analytics` hears the ads' events; none: they are logged.
    MainAds(Platform::Advertise::AdvertiseService& service, Container& container,
            const MainReferences& references, std::shared_ptr<Platform::Advertise::IAdAnalytics> analytics);
    ~MainAds();
    MainAds(const MainAds&) = delete;
    MainAds& operator=(const MainAds&) = delete;

    // A window's rewarded video for `source`, made on first use.
    UI::IShopRewardedAd* Rewarded(std::string_view source);
    // The board's interstitials: on opening a box, a merge and a trash.
    std::shared_ptr<Plugins::ViewLevel::AdPlugin> MakeAdPlugin(Container& container);
    // An interstitial placement with the chance of the named value `chanceField`.
    std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> Interstitial(Container& container,
                                                                            const char* chanceField);
    // The back key waits while an ad plays, and while `inner` holds it.
    std::shared_ptr<UI::Windows::IEscBlockStrategy>
    EscBlocker(std::shared_ptr<UI::Windows::IEscBlockStrategy> inner) const;

    Platform::Advertise::AdvertiseService& Service() const { return *mService; }

private:
    Platform::Advertise::AdvertiseService* mService = nullptr;
    const MainReferences& mReferences;
    std::shared_ptr<Platform::Advertise::IAdAnalytics> mAnalytics;
    Utils::SystemRandom mRandom;
    std::unique_ptr<Platform::Advertise::AdMediatorFactory> mFactory;
    std::map<std::string, std::shared_ptr<UI::IShopRewardedAd>, std::less<>> mRewarded;
    Engine::HookConnection mSessionRestart;
};

} // namespace Game
