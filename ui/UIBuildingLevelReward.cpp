/*
 * Picks the reward row for a building level, opens this window with it and pays it after a
 * rewarded video. CheckIfRewardAvailable finds the row and hands it to the popups, and
 * OnInitialize receives it as data and fixes the three amounts in members. GetRevenueByVideo later
 * pays exactly those members. mReward is the gate for paying: it is set on opening and cleared in
 * OnDisappeared, so payment has to happen before the window is gone.
 */
#include "ui/UIBuildingLevelReward.h"

#include "core/models/ModelCity.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "services/ServiceOfflineEarning.h"
#include "services/WorldService.h"
#include "ui/AtlasPicture.h"
#include "ui/IBuildingAnalytics.h"
#include "ui/IBuildingBoard.h"
#include "ui/IHudTaskCounters.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <algorithm>

namespace Game::UI {

using Scripts::Utils::NumericsExtension;

bool UIBuildingLevelReward::CheckIfRewardAvailable(const Models::ModelBuilding& model,
                                                   int maxBuildingsLevel) {
    if (!mRewards) {
        return false;
    }
    const Models::ModelCity* city = mWorldService != nullptr ? mWorldService->ActiveCity() : nullptr;
    // Building levels run on across cities, while the table counts from zero within one. With a
    // shift of 20, model level 29 becomes city level 9, the tenth building. Without an active city
    // the shift is 0.
    const int cityLevel = model.Level - (city != nullptr ? city->BuildingLevelShift : 0);
    // Never for the city's last building: that one completes the city, which
    // has a celebration of its own.
    if (cityLevel >= maxBuildingsLevel - 1) {
        return false;
    }
    const auto row =
        std::find_if(mRewards->begin(), mRewards->end(), [&](const Models::ModelBuildingLevelReward& r) {
            // Both parts must match, since the same level number occurs in several cities.
            return r.Level == cityLevel && r.City == model.City;
        });
    if (row == mRewards->end()) {
        return false;
    }
    // Checked only after a row has matched, so the warning appears just for a reward that is
    // really lost.
    if (mPopups == nullptr) {
        Utils::Log::Warning("[UIBuildingLevelReward] No window manager: the reward of level " +
                            std::to_string(cityLevel + 1) + " is not offered");
        return false;
    }
    mPopups->Show<UIBuildingLevelReward>(std::make_shared<Windows::LastPresentationStrategy>(false, false),
                                         *row);
    return true;
}

void UIBuildingLevelReward::OnInitialize(const std::any& data) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, and
    // mReward then stays empty.
    if (const auto* reward = std::any_cast<Models::ModelBuildingLevelReward>(&data); reward != nullptr) {
        mReward = *reward;
    }
    // Bound before the check for a row, so the balances show even when there is nothing to offer.
    BindBalances(mUserRevenueCoins, RevenueCoins, RevenueBucks);
    if (!mReward) {
        SetOffersInteractable(false);
        return;
    }
    const Models::ModelBuildingLevelReward& r = *mReward;
    SetOffersInteractable(!IsVideoRunning());
    Engine::Scene& scene = GetScene();
    const Models::ModelCity* city = mWorldService != nullptr ? mWorldService->ActiveCity() : nullptr;
    if (Engine::Label* level = scene.Resolve(TextLevel)) {
        // Level counts from zero, hence the extra one: in a city of 20 buildings, level 9 leaves
        // 20 - 9 - 1 = 10.
        const int more = (city != nullptr ? city->BuildingsLevel() : 0) - r.Level - 1;
        level->SetText("Unlock " + std::to_string(more) + " more new buildings");
    }
    if (mAnalytics) {
        if (r.Level == 14) {
            mAnalytics->OnWelldoneUI15Shown();
        } else if (r.Level == 9) {
            mAnalytics->OnWelldoneUI10Shown();
        }
    }
    const Models::ModelCity* next = mWorldService != nullptr ? mWorldService->GetNextCity() : nullptr;
    AtlasPicture::Show(scene.Resolve(CityImage), mAtlasMega, next != nullptr ? next->SpriteUILocked : "");
    if (Engine::Label* name = scene.Resolve(CityName)) {
        name->SetText(next != nullptr ? next->Name : "");
    }
    mRewardBucksValue = r.LevelUpRewardBucks;
    mRewardGoldenBoxesValue = r.LevelUpRewardGoldenBoxes;
    // What the board earns now: a video watched later pays this very amount.
    mRewardCoinsValue = mField ? Services::ServiceOfflineEarning::GetOfflineEarningCoinsAmount(
                                     r.LevelUpRewardOfflineDelay, *mField)
                               : Utils::BigInteger(0);
    // The coin panel depends on the row's delay and not on the amount, so a board that earns
    // nothing still shows a zero here. The other two panels hide when their amount is zero.
    ShowReward(RewardCoins, r.LevelUpRewardOfflineDelay != 0, NumericsExtension::FormatM(mRewardCoinsValue));
    ShowReward(RewardBucks, mRewardBucksValue != Utils::BigInteger(0),
               NumericsExtension::FormatM(mRewardBucksValue));
    ShowReward(RewardGoldenBoxes, mRewardGoldenBoxesValue != 0, std::to_string(mRewardGoldenBoxesValue));
}

void UIBuildingLevelReward::ShowReward(const Reward& reward, bool shown, const std::string& text) {
    Engine::Scene& scene = GetScene();
    if (Engine::GameObject* panel = scene.Resolve(reward.Panel)) {
        panel->SetActive(shown);
    }
    if (Engine::Label* label = scene.Resolve(reward.Text)) {
        label->SetText(text);
    }
}

void UIBuildingLevelReward::OnAppearing() {
    PlaySoundEffect(Config::SoundType::OnAchieve);
}

// The window object can be shown again; without this reset, a later showing with unusable data
// would still offer the old row.
void UIBuildingLevelReward::OnDisappeared() {
    mReward.reset();
}

void UIBuildingLevelReward::ClickVideo() {
    if (!mReward || IsVideoRunning()) {
        return;
    }
    // Shared by the video and the editor path. An unrewarded end pays nothing but still closes the
    // window, so the offer cannot be tried again.
    const auto settle = [this](bool rewarded) {
        if (rewarded && mReward) {
            GetRevenueByVideo();
            if (mTasks) {
                mTasks->Video();
            }
        }
        SetOffersInteractable(false);
        Close();
    };
    if (mIsEditor) {
        settle(true);
        return;
    }
    // Worked out now and captured by value, so the report does not depend on mReward still being
    // set when it is made.
    const std::string source = mReward->Level == 9 ? SourceTen : SourceTwenty;
    PlayVideo(settle, [this, source] {
        if (mAnalytics) {
            mAnalytics->OnRewardedWatched(source);
        }
    });
}

void UIBuildingLevelReward::GetRevenueByVideo() {
    if (!mReward) {
        return;
    }
    // The three payments are independent: a missing board or balance drops its own part and leaves
    // the others.
    if (mBoard) {
        mBoard->GenerateGoldenBoxes(mRewardGoldenBoxesValue);
    }
    if (UserRevenueBucks()) {
        UserRevenueBucks()->SetValue(UserRevenueBucks()->Value() + mRewardBucksValue);
    }
    if (mUserRevenueCoins) {
        mUserRevenueCoins->SetValue(mUserRevenueCoins->Value() + mRewardCoinsValue);
    }
}

void UIBuildingLevelReward::ClickClose() {
    if (IsVideoRunning()) {
        return;
    }
    Close();
}

} // namespace Game::UI
