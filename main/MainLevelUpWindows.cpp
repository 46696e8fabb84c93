// The composition root's part for the rewards of progress on the board: the
// level-up window the board opens at a new user level, the upgraded-house
// offer a box asks when it is opened, and the upgrade window that sells it.
#include "core/config/ServiceConf.h"
#include "core/models/ModelExperience.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "field/ServiceUpgrade.h"
#include "field/ViewBuilding.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/SystemRandom.h"
#include "main/GameAnalytics.h"
#include "main/Main.h"
#include "main/MainAds.h"
#include "platform/ads/AdBlocker.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/FieldWindows.h"
#include "scene/TaskCountersAdapter.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/WorldService.h"
#include "ui/UIExperience.h"
#include "ui/UIUpgrade.h"
#include "ui/windows/BlockPresentationStrategy.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <memory>
#include <string>
#include <string_view>

namespace Game {

namespace {

// What both windows take as windows with a video: the sounds, the buks, the
// toast and their video with its source.
void PrepareVideoWindow(UI::OfferWindow& window, Container& c, const MainReferences& references, MainAds* ads,
                        std::string_view source) {
    window.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    window.SetUserRevenueBucks(
        c.Resolve<Utils::Parameter<Utils::BigInteger>>(MainFields::UserRevenueBucksField));
    window.SetMessages(references.Messages);
    if (ads != nullptr) {
        window.SetRewardedAd(ads->Rewarded(source));
    }
}

} // namespace

void Main::RegisterLevelUpWindow() {
    UI::UIExperience* window = mReferences.LevelUp;
    if (window == nullptr) {
        return;
    }
    Container& c = *mContainer;
    PrepareVideoWindow(*window, c, mReferences, mAds.get(), "levle_up");
    window->SetAnalytics(Analytics());
    window->SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    window->SetWorldService(c.Resolve<Services::WorldService>().get());
    window->SetPlayerStatLevel(c.Resolve<Services::ModelPlayerStatLevel>());
    window->SetRewLevelUpStartLevel(c.Resolve<Utils::Parameter<int>>(RewLevelUpStartLevelField));
    window->SetTasks(TaskCounters());
    // The visitors' tutorial at level 2 joins in PrepareTutorial.
    UI::Windows::Popups* popups = mPopups.get();
    mFieldWindows->SetLevelUp([popups](const Models::ModelExperience& row) {
        popups->Show<UI::UIExperience>(std::make_shared<UI::Windows::BlockPresentationStrategy>(), row);
    });
}

void Main::RegisterUpgradeWindow() {
    UI::UIUpgrade* window = mReferences.Upgrade;
    if (window == nullptr) {
        return;
    }
    Container& c = *mContainer;
    PrepareVideoWindow(*window, c, mReferences, mAds.get(), "building_upgrade");
    window->SetAnalytics(Analytics());
    window->SetWorldService(c.Resolve<Services::WorldService>().get());
    if (mReferences.AtlasMega) {
        window->SetAtlasMega(c.Resolve<const Engine::SpriteAtlas>(AtlasMegaField));
    }
    window->SetTasks(TaskCounters());
    UI::Windows::Popups* popups = mPopups.get();
    // By handle: the window outlives the call, and the box may be pooled
    // away under it.
    mFieldWindows->SetUpgrade([popups](Views::ViewBuilding& building) {
        popups->Show<UI::UIUpgrade>(std::make_shared<UI::Windows::LastPresentationStrategy>(true, true),
                                    Engine::Scene::HandleOf(building));
    });
}

void Main::PrepareUpgradeOffer(Views::ViewLevel& level) {
    Container& c = *mContainer;
    auto offer = std::make_shared<Views::ServiceUpgrade>();
    offer->SetWorldService(c.Resolve<Services::WorldService>().get());
    offer->SetRandom(std::make_shared<Utils::SystemRandom>(mReferences.RandomSeed));
    // The time between ads is read once, as the service is built.
    Platform::Advertise::AdBlocker blocker;
    blocker.Rules.push_back(Platform::Advertise::AdBlocker::WatchAdTimeout(
        c.Resolve<Utils::Parameter<std::string>>(LastAdWatchedAtField),
        c.Resolve<Utils::Parameter<int>>(TimeoutBetweenAdsField)->Value(), LocalNow()));
    offer->SetAdBlocker(std::move(blocker));
    offer->SetHouseUpgradeStartLevel(mServiceConf->HouseUpgradeStartLevel());
    offer->SetHouseUpgradeChance(mServiceConf->HouseUpgradeChance());
    level.SetServiceUpgrade(std::move(offer));
}

} // namespace Game
