// The composition root's part for the windows that celebrate a new building
// level: the new-building window the board opens after a record merge, and
// the building-level reward window it offers as it closes.
#include "core/config/ServiceConf.h"
#include "engine/DeviceInfo.h"
#include "engine/SpriteAtlas.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "main/GameAnalytics.h"
#include "main/Main.h"
#include "main/MainAds.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/FieldLevelAdapter.h"
#include "scene/FieldWindows.h"
#include "scene/TaskCountersAdapter.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "ui/BuildingBoard.h"
#include "ui/UIBuilding.h"
#include "ui/UIBuildingLevelReward.h"
#include "ui/windows/BlockPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game {

void Main::RegisterBuildingWindows() {
    UI::UIBuilding* building = mReferences.Building;
    UI::UIBuildingLevelReward* reward = mReferences.BuildingLevelReward;
    if (building == nullptr && reward == nullptr) {
        return;
    }
    Container& c = *mContainer;
    const auto [sounds, coins, bucks, atlas, world] = WindowsShare();
    // None without an analytics service: the windows report nothing.
    const std::shared_ptr<GameAnalytics> analytics = Analytics();
    // The board lives as long as the windows; without one no box is given.
    const std::shared_ptr<UI::IBuildingBoard> board =
        mReferences.ViewLevel != nullptr ? std::make_shared<UI::BuildingBoard>(*mReferences.ViewLevel)
                                         : nullptr;

    if (reward != nullptr) {
        reward->SetSoundsPlayer(sounds);
        reward->SetAnalytics(analytics);
        reward->SetUserRevenueCoins(coins);
        reward->SetUserRevenueBucks(bucks);
        reward->SetAtlasMega(atlas);
        reward->SetWorldService(world);
        reward->SetLevel(board);
        if (mReferences.ViewLevel != nullptr) {
            reward->SetOfflineField(std::make_shared<Scenes::FieldLevelAdapter>(*mReferences.ViewLevel));
        }
        reward->SetMessages(mReferences.Messages);
        reward->SetTasks(TaskCounters());
        reward->SetPopups(mPopups.get());
        reward->SetModelBuildingLevelRewards(mServiceConf->ModelBuildingLevelRewards());
        reward->SetIsEditor(mReferences.Device != nullptr && mReferences.Device->IsEditor());
        // The window sends its own "rewarded_watched", before the video.
        reward->SetRewardedAd(mAds->RewardedReportedByWindow());
    }

    // The reward window opens only as this one closes.
    if (building == nullptr) {
        return;
    }
    building->SetSoundsPlayer(sounds);
    building->SetAnalytics(analytics);
    building->SetUserRevenueCoins(coins);
    building->SetUserRevenueBucks(bucks);
    building->SetAtlasMega(atlas);
    building->SetWorldService(world);
    building->SetLevel(board);
    building->SetServiceTourist(c.Resolve<Services::ServiceTourist>().get());
    building->SetBuildingLevel(c.Resolve<Utils::Parameter<int>>(BuildingLevelField));
    building->SetAdMediator(mAds->Interstitial(c, InterNewHouseChanceField));
    building->SetBuildingLevelReward(reward);
    // The first-boat and new-boat tutorials join in PrepareTutorial.
    // Each record merge waits its turn: quick merges bring one window after
    // another, in their order.
    UI::Windows::Popups* popups = mPopups.get();
    mFieldWindows->SetNewBuilding([popups](const Models::ModelBuilding& model) {
        popups->Show<UI::UIBuilding>(std::make_shared<UI::Windows::BlockPresentationStrategy>(), model);
    });
}

} // namespace Game
