// The composition root's ads: the service and its SDK, the mediators of every
// placement, and the windows' rewarded videos.
#include "main/MainAds.h"
#include "main/GameAnalytics.h"
#include "ui/UIShop.h"
#include "ui/UIPremiumTourists.h"
#include "ui/UINotEnoughCoins.h"
#include "ui/UINewCityReward.h"

#include "core/Container.h"
#include "core/MainFields.h"
#include "core/PauseDetector.h"
#include "core/config/ServiceConf.h"
#include "core/models/City.h"
#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "field/plugins/AdPlugin.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "main/MainReferences.h"
#include "platform/ads/AdMediator.h"
#include "platform/ads/AdMediatorFactory.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/ads/LoggingAdAnalytics.h"
#include "scene/FieldInterstitialAnalytics.h"
#include "scene/FieldInterstitialMediator.h"
#include "scene/TaskCountersAdapter.h"
#include "services/WorldService.h"
#include "ui/AdEscBlockStrategy.h"
#include "ui/AdOverlay.h"
#include "ui/RewardedPlacement.h"
#include "ui/UIEarnings.h"
#include "ui/UIShopService.h"
#include "ui/UISpeed.h"

#include <cstdlib>
#include <optional>

namespace Game {

namespace {

using Platform::Advertise::AdMediatorFactory;
using Platform::Advertise::AdvertiseService;

// A setting from the environment; none when it is not set.
std::optional<std::string> Setting(const char* name) {
    // getenv answers null for a name that is not set, and a std::string must not be built from
    // null, so that case becomes nullopt.
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

// The pause hook comes last because it needs the finished factory. `references` is kept by
// reference, so it must outlive this object.
MainAds::MainAds(AdvertiseService& service, Container& c, const MainReferences& references,
                 std::shared_ptr<Platform::Advertise::IAdAnalytics> analytics)
    : mService(&service), mReferences(references),
      mAnalytics(analytics ? std::move(analytics) : std::make_shared<Platform::Advertise::LoggingAdAnalytics>()),
      mRandom(references.RandomSeed) {
    mService->SetDesktopKey(Setting("QUAYVALE_AD_KEY").value_or(""));
    mService->Initialize(Setting("QUAYVALE_AD_KEY_ANDROID").value_or(""),
                         Setting("QUAYVALE_AD_KEY_IOS").value_or(""), false,
                         Platform::Advertise::BannerPosition::None);
    mService->InterstitialLoad();

    const Engine::Clock* clock = references.Clock;
    // The factory asks for the time through this call, so it gets the current moment rather than
    // that of construction. The clock is used unchecked and must outlive the factory.
    mFactory = std::make_unique<AdMediatorFactory>([clock] { return clock->Now(); });
    const Services::ServiceConf& conf = *c.Resolve<Services::ServiceConf>();
    mFactory->Service = mService;
    mFactory->Analytics = mAnalytics;
    // The factory gets these two as parameters, but TimeoutBetweenAds below as a plain number read
    // once: a later change of that parameter does not reach the factory.
    mFactory->LastAdWatchedAt = c.Resolve<Utils::Parameter<std::string>>(MainFields::LastAdWatchedAtField);
    mFactory->InterStartLevel = c.Resolve<Utils::Parameter<int>>(MainFields::InterStartLevelField);
    mFactory->TimeoutBetweenAds =
        c.Resolve<Utils::Parameter<int>>(MainFields::TimeoutBetweenAdsField)->Value();
    mFactory->TimeoutAdsFromStart = conf.TimeoutAdsFromStart();
    // The factory keeps a pointer to this member. That holds because MainAds cannot be copied and
    // mRandom is declared before mFactory, so it is destroyed after it.
    mFactory->Random = &mRandom;
    mFactory->IsEditor = references.Device != nullptr && references.Device->IsEditor();
    // The world lives for the whole run.
    std::shared_ptr<Services::WorldService> world = c.Resolve<Services::WorldService>();
    // Asked anew at each call, so it follows the player: in New York at level 7 it gives 7, and in
    // another city, or without a level, it gives none.
    mFactory->StartCityUserLevel = [world]() -> std::optional<int> {
        const std::shared_ptr<Utils::Parameter<int>> level = world->GetCurrentUserLevel();
        if (!world->IsActiveCity(Config::City::NewYork) || !level) {
            return std::nullopt;
        }
        return level->Value();
    };
    // Pause subscriber 2: every return to the game starts the ad session again.
    AdMediatorFactory* factory = mFactory.get();
    // The callback holds a bare factory pointer. mSessionRestart is declared last in the class, so
    // it is destroyed before mFactory.
    mSessionRestart = c.Resolve<Services::PauseDetector>()->OnPausedChanged([factory](bool isPaused) {
        if (!isPaused) {
            factory->RestartSession();
        }
    });
}

// Defined here because the header only forward-declares AdMediatorFactory, and unique_ptr needs
// the complete type to delete it.
MainAds::~MainAds() = default;

// The map owns the placement, so the returned pointer is good only while this MainAds lives.
// Asking for the same source twice gives the same object. The map's std::less<> lets the lookup
// run on the string_view without building a string.
UI::IShopRewardedAd* MainAds::Rewarded(std::string_view source) {
    auto found = mRewarded.find(source);
    if (found == mRewarded.end()) {
        found = mRewarded
                    .emplace(std::string(source), std::make_shared<UI::RewardedPlacement>(
                                                      mFactory->RewardedAdMediator(), mAnalytics, source))
                    .first;
    }
    return found->second.get();
}

std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> MainAds::Interstitial(Container& c,
                                                                                 const char* chanceField) {
    // Unlike Rewarded, nothing is cached here: two calls with the same field make two mediators,
    // owned by whoever keeps the results.
    const std::shared_ptr<Utils::Parameter<float>> chance = c.Resolve<Utils::Parameter<float>>(chanceField);
    return std::make_shared<Scenes::FieldInterstitialMediator>(mFactory->InterstitialAdMediator(*chance));
}

std::shared_ptr<Plugins::ViewLevel::AdPlugin> MainAds::MakeAdPlugin(Container& c) {
    // The three interstitials share one type, so the compiler cannot notice a swap: box opening,
    // merge, delete.
    return std::make_shared<Plugins::ViewLevel::AdPlugin>(
        Interstitial(c, MainFields::InterBoxOpenChanceField), Interstitial(c, MainFields::InterMergeChanceField),
        Interstitial(c, MainFields::InterDeleteChanceField),
        std::make_shared<Scenes::FieldInterstitialAnalytics>(mAnalytics));
}

std::shared_ptr<UI::Windows::IEscBlockStrategy>
MainAds::EscBlocker(std::shared_ptr<UI::Windows::IEscBlockStrategy> inner) const {
    return std::make_shared<UI::AdEscBlockStrategy>(std::move(inner), mReferences.AdOverlay);
}

// Must run after PrepareAnalytics, as Analytics() resolves what that method registers, and before
// RegisterBuildingWindows, which uses mAds unchecked.
void Main::PrepareAds() {
    Container& c = *mContainer;
    mAds = std::make_unique<MainAds>(Hub().Advertise(), c, mReferences, Analytics());
    // Every video a window offers goes through the one rewarded contract.
    c.Resolve<UI::UIShopService>()->SetAdMediator(mAds->Rewarded("shop"));
    if (mReferences.Speed != nullptr) {
        // The source text is the key of the placement in mAds, so two windows given the same text
        // would share one placement.
        mReferences.Speed->SetRewardedAd(mAds->Rewarded("x100"));
    }
    if (mReferences.Earnings != nullptr) {
        mReferences.Earnings->SetRewardedAd(mAds->Rewarded("offline_erning"));
        mReferences.Earnings->SetTasks(TaskCounters());
    }
    if (mReferences.Shop != nullptr) {
        // The shop window takes an interstitial here; the rewarded video for "shop" went to
        // UIShopService above.
        mReferences.Shop->SetAdMediator(mAds->Interstitial(c, InterShopChanceField));
    }
    if (mReferences.NewCityReward != nullptr) {
        mReferences.NewCityReward->SetRewardedAd(mAds->Rewarded("london_timer"));
    }
    if (mReferences.NotEnoughCoins != nullptr) {
        mReferences.NotEnoughCoins->SetRewardedAd(mAds->Rewarded("not_enough_coins"));
    }
    if (mReferences.PremiumTourists != nullptr) {
        mReferences.PremiumTourists->SetRewardedAd(mAds->Rewarded("tourist_boat"));
    }
}

} // namespace Game
