/*
 * Shows the reward for a reached level and pays it once. OnInitialize copies the experience row
 * into pending amounts and a pending plot count, and ShowLevel draws them and picks which buttons
 * are offered. The click handlers may multiply the pending amounts, but all of them pay through
 * CreditAndClose, which raises mCredited so that a second exit does nothing. OnDisappeared comes
 * last and relies on that flag and the same amounts to start the next level's statistics, so both
 * must stay untouched between the payment and that call.
 */
#include "ui/UIExperience.h"

#include "core/models/City.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/WorldService.h"
#include "ui/IHudTaskCounters.h"
#include "ui/ILevelUpAnalytics.h"
#include "ui/ILevelUpTutorial.h"

#include <string>

namespace Game::UI {

using Scripts::Utils::NumericsExtension;
using Utils::BigInteger;

namespace {

void SetObjectActive(Engine::Scene& scene, Engine::ObjectHandle handle, bool active) {
    if (Engine::GameObject* object = scene.Resolve(handle)) {
        object->SetActive(active);
    }
}

void SetLabel(Engine::Scene& scene, Engine::ComponentHandle<Engine::Label> handle, const std::string& text) {
    if (Engine::Label* label = scene.Resolve(handle)) {
        label->SetText(text);
    }
}

} // namespace

void UIExperience::AddRewardButtons(Engine::Button& x2, Engine::Button& ok) {
    ButtonX2 = Engine::Scene::HandleOf(x2);
    ButtonOk = Engine::Scene::HandleOf(ok);
    AddClickHandler(x2, [this] { ClickX2(); });
    AddClickHandler(ok, [this] { ClickOk(); });
}

// The plot count is read afresh from the world on each showing. An unpaid level shown again
// therefore starts from the old capacity and announces its new plots again.
void UIExperience::OnInitialize(const std::any& data) {
    const std::shared_ptr<Utils::Parameter<int>> capacity = mWorld ? mWorld->GetBuildingCountMax() : nullptr;
    mMaxBuildings = capacity ? capacity->Value() : 0;
    // The pointer form of any_cast yields null for an empty or differently typed value instead of
    // throwing, which leads to the branch without a level.
    if (const auto* row = std::any_cast<Models::ModelExperience>(&data)) {
        // Sighted again with the level still unpaid (a window above it
        // closed): the same level, not a second celebration of it.
        const bool again = mReward && *mReward == *row && !mCredited;
        // Replaced only after the comparison above, which needs the row of the previous showing.
        mReward = *row;
        mCredited = false;
        // Index counts from zero, so the row with Index 1 is the one shown as level 2.
        if (!again && row->Index + 1 == 2 && mWorld && mWorld->IsActiveCity(Config::City::NewYork)) {
            if (mAnalytics) {
                mAnalytics->OnTutorialTourist1();
            }
            if (mTutorial != nullptr) {
                mTutorial->RunTutorialLevel2();
            }
        }
        ShowLevel(*row);
    } else {
        Utils::Log::Error("[UIExperience] Shown without a level; it pays nothing");
        mReward.reset();
        mRewardCoinsValue = BigInteger(0);
        mRewardBucksValue = BigInteger(0);
        mCredited = false;
        // OK stays as the way out. Taking it adds zero to both balances and writes back the
        // capacity read above.
        SetButton(ButtonVideo, false);
        SetButton(ButtonX2, false);
        SetButton(ButtonOk, true);
    }
    BindBalances(mUserRevenueCoins, RevenueCoins, RevenueBucks);
}

void UIExperience::ShowLevel(const Models::ModelExperience& experience) {
    Engine::Scene& scene = GetScene();
    SetLabel(scene, Title, "New level");
    SetLabel(scene, LevelText, std::to_string(experience.Index + 1));
    mRewardCoinsValue = experience.LevelUpRewardCoins;
    mRewardBucksValue = experience.LevelUpRewardBucks;
    const bool coins = mRewardCoinsValue > BigInteger(0);
    const bool bucks = mRewardBucksValue > BigInteger(0);
    ShowReward(RewardCoins, mRewardCoinsValue);
    ShowReward(RewardBucks, mRewardBucksValue);
    if (coins || bucks) {
        PrepareXButtons(experience);
    } else {
        // Nothing to multiply: OK is the only way on.
        SetButton(ButtonVideo, false);
        SetButton(ButtonX2, false);
    }
    // With a capacity of 10 and a row allowing 12, the pending count becomes 12 and the panel
    // shows; with 12 and 12 it stays hidden. A row with a smaller number never lowers the count.
    // The world's own value changes only in CreditAndClose.
    const bool field = mMaxBuildings < experience.MaxBuilding;
    if (field) {
        mMaxBuildings = experience.MaxBuilding;
    }
    SetObjectActive(scene, RewardField.Panel, field);
    SetObjectActive(scene, TextReward, coins || bucks || field);
    // Reads the state the two multiplier buttons were just given, so it must follow
    // PrepareXButtons. If neither button exists in the scene, both count as inactive and OK
    // appears, leaving the player an exit.
    SetButton(ButtonOk, !IsButtonActive(ButtonVideo) && !IsButtonActive(ButtonX2));
    for (Engine::ObjectHandle panel : {PanelLevel, PanelRevenueCoins, PanelRevenueBucks}) {
        SetObjectActive(scene, panel, true);
    }
    ShowTourists(experience);
}

void UIExperience::ShowReward(const Reward& reward, const BigInteger& amount) {
    Engine::Scene& scene = GetScene();
    const bool shown = amount > BigInteger(0);
    SetObjectActive(scene, reward.Panel, shown);
    if (shown) {
        SetLabel(scene, reward.Text, NumericsExtension::Format(amount));
    }
}

// Compares the row with the one before it in the world's table. If the maximum rises from 50 to
// 65, the labels read "50+" and "15". The first level has no predecessor, and without a world
// service the table is empty; in both cases the row is hidden.
void UIExperience::ShowTourists(const Models::ModelExperience& experience) {
    Engine::Scene& scene = GetScene();
    const std::vector<Models::ModelExperience> none;
    const std::vector<Models::ModelExperience>& rows = mWorld ? mWorld->GetModelExperiences() : none;
    const int previous = experience.Index - 1;
    bool grows = false;
    if (previous >= 0 && previous < static_cast<int>(rows.size())) {
        const BigInteger& before = rows[static_cast<std::size_t>(previous)].MaximumToursistsCount;
        const BigInteger increase = experience.MaximumToursistsCount - before;
        grows = increase > BigInteger(0);
        if (grows) {
            SetLabel(scene, TextMaxTouristCount, before.ToString() + "+");
            SetLabel(scene, TextTouristCountAddon, increase.ToString());
        }
    }
    // Without growth the row would show the last level's numbers.
    SetObjectActive(scene, IconTourists, grows);
}

// Shows exactly one of the two multiplier buttons. With a start level of 5, New York's levels 1 to
// 4 get the free button and level 5 onwards the video; other cities get the video at any level. An
// unset start level counts as 0, so New York gets the video too.
void UIExperience::PrepareXButtons(const Models::ModelExperience& experience) {
    const int startLevel = mRewLevelUpStartLevel ? mRewLevelUpStartLevel->Value() : 0;
    const bool inNewYork = mWorld && mWorld->IsActiveCity(Config::City::NewYork);
    const bool video = experience.Index + 1 >= startLevel || !inNewYork;
    SetButton(ButtonVideo, video);
    SetButton(ButtonX2, !video);
    // Comes after SetButton, which has just made the shown button interactable, so that a running
    // video has the last word.
    SetOffersInteractable(!IsVideoRunning());
}

void UIExperience::SetButton(Engine::ComponentHandle<Engine::Button> handle, bool active) {
    if (Engine::Button* button = GetScene().Resolve(handle)) {
        button->GetGameObject().SetActive(active);
        // CreditAndClose leaves the free button disabled, so showing a button again must also
        // enable it.
        if (active) {
            button->SetInteractable(true);
        }
    }
}

bool UIExperience::IsButtonActive(Engine::ComponentHandle<Engine::Button> handle) {
    const Engine::Button* button = GetScene().Resolve(handle);
    return button != nullptr && button->GetGameObject().ActiveSelf();
}

void UIExperience::OnAppearing() {
    PlaySoundEffect(Config::SoundType::OnLevelUp);
    PlaySoundEffect(Config::SoundType::LevelUpConfeti);
}

// Changes the pending amounts in place: 100 becomes 500, and a second call would make it 2500.
// Callers must let it run at most once per showing; ShowLevel sets the plain amounts again.
void UIExperience::GetRevenueByVideo() {
    mRewardCoinsValue = mRewardCoinsValue * BigInteger(RewardMultiplier);
    mRewardBucksValue = mRewardBucksValue * BigInteger(RewardMultiplier);
}

bool UIExperience::CreditAndClose() {
    if (mCredited || IsVideoRunning()) {
        return false;
    }
    // Raised before any balance is written, so an exit arriving from within those writes or from
    // Close is already refused.
    mCredited = true;
    if (mUserRevenueCoins) {
        mUserRevenueCoins->SetValue(mUserRevenueCoins->Value() + mRewardCoinsValue);
    }
    if (UserRevenueBucks()) {
        UserRevenueBucks()->SetValue(UserRevenueBucks()->Value() + mRewardBucksValue);
    }
    if (const std::shared_ptr<Utils::Parameter<int>> capacity =
            mWorld ? mWorld->GetBuildingCountMax() : nullptr) {
        capacity->SetValue(mMaxBuildings);
    }
    // Drawn again because the amounts may have been multiplied since ShowLevel: a reward shown as
    // 200 now reads as the 1000 paid.
    ShowReward(RewardCoins, mRewardCoinsValue);
    ShowReward(RewardBucks, mRewardBucksValue);
    SetOffersInteractable(false);
    if (Engine::Button* x2 = GetScene().Resolve(ButtonX2)) {
        x2->SetInteractable(false);
    }
    Close();
    return true;
}

void UIExperience::ClickOk() {
    CreditAndClose();
}

void UIExperience::ClickClose() {
    CreditAndClose();
}

void UIExperience::ClickX2() {
    // CreditAndClose makes similar checks, but only after the multiplication. Without these, a
    // late press would alter the amounts that OnDisappeared records.
    if (mCredited || IsVideoRunning() || !mReward) {
        return;
    }
    GetRevenueByVideo();
    CreditAndClose();
    if (mAnalytics) {
        mAnalytics->OnLevelUpX2();
    }
}

void UIExperience::ClickVideo() {
    if (mCredited || !mReward) {
        return;
    }
    // A video that ends without a reward still pays the plain amount and closes the window; only a
    // rewarded one multiplies and is counted.
    PlayVideo([this](bool rewarded) {
        if (rewarded) {
            GetRevenueByVideo();
            if (mTasks) {
                mTasks->Video();
            }
        }
        CreditAndClose();
    });
}

void UIExperience::OnDisappeared() {
    if (mReward) {
        const int level = mReward->Index + 1;
        if (mAnalytics) {
            // Must precede the Reset below, which would wipe the finished level's statistics
            // before they are reported.
            mAnalytics->OnLevelUp(mPlayerStatLevel ? *mPlayerStatLevel : Services::ModelPlayerStatLevel{},
                                  level);
        }
        if (mPlayerStatLevel) {
            // The new level's statistics start with the reward just paid,
            // and with none when the window went without an exit.
            mPlayerStatLevel->Reset();
            mPlayerStatLevel->ReceivedCoinsLevel = mCredited ? mRewardCoinsValue : BigInteger(0);
            mPlayerStatLevel->ReceivedBuksLevel = mCredited ? mRewardBucksValue : BigInteger(0);
        }
    }
    // Forgetting the row makes the next showing count as a new level, even if its data is equal.
    mReward.reset();
}

} // namespace Game::UI
