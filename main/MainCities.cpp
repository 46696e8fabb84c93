// The composition root's part for the cities and the offers around them:
// the city map, the city-completed and new-city windows, the
// not-enough-coins offer and the premium tourists, with the hook that
// celebrates a completed city.
#include "core/config/ServiceConf.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelPacking.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "main/GameAnalytics.h"
#include "ui/ICityAnalytics.h"
#include "platform/haptics/VibrationService.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/TaskCountersAdapter.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "ui/IHudPremiumTourists.h"
#include "ui/IPremiumShip.h"
#include "ui/UICityCompleted.h"
#include "ui/UIHud.h"
#include "ui/UIMap.h"
#include "ui/UINewCityReward.h"
#include "ui/UINotEnoughCoins.h"
#include "ui/UIPremiumTourists.h"
#include "ui/UIShop.h"
#include "ui/windows/AfterPresentationStrategy.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <algorithm>
#include <memory>

namespace Game {

namespace {

// The ship as the premium offer freezes and recalls it.
class PremiumShip final : public UI::IPremiumShip {
public:
    // Shares ownership of the ship, so the service lives at least as long as this adapter. Both
    // calls use the pointer unchecked, so it must not be null.
    explicit PremiumShip(std::shared_ptr<Services::ServiceTourist> ship) : mShip(std::move(ship)) {}
    void SetIsShipArrivalTimerPaused(bool paused) override { mShip->SetIsShipArrivalTimerPaused(paused); }
    void ForceShipReturn() override { mShip->ForceShipReturn(); }

private:
    std::shared_ptr<Services::ServiceTourist> mShip;
};

// The countdown button's premium offer, over the HUD, which stays visible.
class PremiumTouristsOpener final : public UI::IHudPremiumTourists {
public:
    // Keeps only a reference, and the HUD's ship controls receive this object, so the popups must
    // outlive their use of it.
    explicit PremiumTouristsOpener(UI::Windows::Popups& popups) : mPopups(popups) {}
    void Open(const Utils::BigInteger& offered) override {
        mPopups.Show<UI::UIPremiumTourists>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, true),
                                            offered);
    }

private:
    UI::Windows::Popups& mPopups;
};

} // namespace

// The callers unpack the result by position, as sounds, coins, bucks, atlas, world. Reordering the
// fields of SharedByWindows would break those bindings or silently swap the coins with the bucks,
// which have the same type.
Main::SharedByWindows Main::WindowsShare() {
    Container& c = *mContainer;
    SharedByWindows shared;
    // Only the bare pointer is kept, here and for World. The temporary shared_ptr ends with the
    // statement, so the object must have another owner; the sounds belong to the hub.
    shared.Sounds = c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get();
    shared.Coins = c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField);
    shared.Bucks = c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField);
    // The atlas is resolved only when the scene gave one. Otherwise the windows receive null, so a
    // window that takes it has to cope without it.
    shared.Atlas = mReferences.AtlasMega ? c.Resolve<const Engine::SpriteAtlas>(AtlasMegaField) : nullptr;
    shared.World = c.Resolve<Services::WorldService>().get();
    return shared;
}

// Windows the scene lacks are skipped, and the rest are still wired. mPopups must exist before
// this runs: its bare pointer goes into callbacks that run later, and one opener takes it by
// reference.
void Main::RegisterCityWindows() {
    Container& c = *mContainer;
    const auto [sounds, coins, bucks, atlas, world] = WindowsShare();
    // None without an analytics service: the windows report nothing.
    const std::shared_ptr<UI::ICityAnalytics> analytics = Analytics();

    if (UI::UINotEnoughCoins* offer = mReferences.NotEnoughCoins) {
        offer->SetSoundsPlayer(sounds);
        offer->SetAnalytics(analytics);
        offer->SetUserRevenueCoins(coins);
        offer->SetUserRevenueBucks(bucks);
        offer->SetMessages(mReferences.Messages);
        offer->SetTasks(TaskCounters());
        offer->SetBuksGoldenBoxesCost(c.Resolve<Utils::Parameter<int>>(BuksGoldenBoxesCostField));
        if (mReferences.ViewLevel != nullptr) {
            // By handle: nothing is placed once the board is gone.
            Engine::Scene* scene = &GetScene();
            const Engine::ComponentHandle<Views::ViewLevel> level = Engine::Scene::HandleOf(*mReferences.ViewLevel);
            // The callback looks the board up again on each call instead of keeping the pointer
            // from registration. Without a board at registration, no generator is set at all.
            offer->SetBoxGenerator([scene, level](const Models::ModelBuilding& model) {
                if (Views::ViewLevel* board = scene->Resolve(level)) {
                    board->GenerateBuilding(model, Models::ModelPacking::ShopPacking(), true);
                }
            });
        }
        // Nested under the offer on purpose: the shop gets this opener only if there is a window
        // for it to show.
        if (mReferences.Shop != nullptr) {
            UI::Windows::Popups* popups = mPopups.get();
            mReferences.Shop->SetNotEnoughCoins([popups](const Models::ModelBuilding& model) {
                popups->Show<UI::UINotEnoughCoins>(
                    std::make_shared<UI::Windows::LastPresentationStrategy>(false, false), model);
            });
        }
    }
    if (UI::UIMap* map = mReferences.Map) {
        map->SetSoundsPlayer(sounds);
        map->SetAnalytics(analytics);
        map->SetWorldService(world);
        map->SetFirstTimeLondonOpened(c.Resolve<Utils::Parameter<bool>>(FirstTimeLondonOpenedField));
        map->SetFirstTimeTokyoOpened(c.Resolve<Utils::Parameter<bool>>(FirstTimeTokyoOpenedField));
        map->SetNewCityRewards(mServiceConf->NewCityRewards().Rewards);
        map->SetMessages(mReferences.Messages);
        map->SetPopups(mPopups.get());
        map->SetAtlasMega(atlas);
    }
    if (UI::UINewCityReward* reward = mReferences.NewCityReward) {
        reward->SetSoundsPlayer(sounds);
        reward->SetAnalytics(analytics);
        reward->SetUserRevenueCoins(coins);
        reward->SetUserRevenueBucks(bucks);
        reward->SetMessages(mReferences.Messages);
        reward->SetTasks(TaskCounters());
        // The map may be null here, when the scene has none; the same holds for the city-completed
        // window below.
        reward->SetMap(mReferences.Map);
        reward->SetAtlasMega(atlas);
    }
    if (UI::UIPremiumTourists* premium = mReferences.PremiumTourists) {
        premium->SetSoundsPlayer(sounds);
        premium->SetAnalytics(analytics);
        premium->SetUserRevenueBucks(bucks);
        premium->SetMessages(mReferences.Messages);
        premium->SetShip(std::make_shared<PremiumShip>(c.Resolve<Services::ServiceTourist>()));
        premium->SetTouristsUnloadRevenue(c.Resolve<Utils::Parameter<Utils::BigInteger>>(TouristsUnloadRevenueField));
        premium->SetTouristUnloadMultiplier(mServiceConf->TouristUnloadVIPMultiplier());
        // The opener needs both sides: the HUD that calls it and the premium window it shows. If
        // either is missing, the HUD's ship controls get neither the opener nor the multiplier
        // from here.
        if (mReferences.Hud != nullptr) {
            mReferences.Hud->Ship.SetPremiumTourists(std::make_shared<PremiumTouristsOpener>(*mPopups));
            // The same configuration value as the window got above. Change the two together, or
            // the HUD and the offer would work with different multipliers.
            mReferences.Hud->Ship.SetTouristUnloadMultiplier(mServiceConf->TouristUnloadVIPMultiplier());
        }
    }
    if (UI::UICityCompleted* completed = mReferences.CityCompleted) {
        completed->SetSoundsPlayer(sounds);
        completed->SetAnalytics(analytics);
        completed->SetWorldService(world);
        completed->SetPopups(mPopups.get());
        completed->SetMap(mReferences.Map);
        completed->SetAtlasMega(atlas);
        completed->SetVibration(c.Resolve<Platform::VibrationService>().get());
        // The new-city walkthrough after OK joins in PrepareTutorial.
        // After the analytics integration's subscriber, which joins with it:
        // the completed city is celebrated right behind the HUD.
        UI::Windows::Popups* popups = mPopups.get();
        // The callback goes into the world's own event, so it holds the world by bare pointer; a
        // shared_ptr there would make the world keep itself alive. The popups must last as long as
        // the event can fire. Running this method again would add a second subscriber.
        world->OnCityCompleted.Subscribe([popups, world](const Models::ModelCity& city) {
            const std::vector<std::shared_ptr<Models::ModelCity>>& cities = world->Cities();
            // The event gives a reference, but the window is shown with the shared_ptr from the
            // world's list, so the owner is searched for by address. With two cities listed and
            // the second completed, the search stops at the second entry. A copy of a city would
            // not match, even with equal contents.
            const auto found = std::find_if(cities.begin(), cities.end(),
                                            [&city](const auto& listed) { return listed.get() == &city; });
            // A city outside the list opens no window, and the end iterator is not dereferenced.
            if (found != cities.end()) {
                popups->Show<UI::UICityCompleted>(
                    std::make_shared<UI::Windows::AfterPresentationStrategy<UI::UIHud>>(), *found);
            }
        });
    }
}

} // namespace Game
