/*
 * Shows a waiting city's countdown and reward, and lets a rewarded video open the city early.
 * OnInitialize copies the reward it is handed into mReward, which the later steps work from, and
 * OnDisappeared clears it. A rewarded video pays both amounts, activates the city and has the map
 * switch to it, after which the window closes.
 */
#include "ui/UINewCityReward.h"

#include "core/models/ModelCity.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "services/WorldService.h"
#include "ui/AtlasPicture.h"
#include "ui/ICityAnalytics.h"
#include "ui/IHudTaskCounters.h"
#include "ui/UIMap.h"

#include <cstdio>

namespace Game::UI {

using Scripts::Utils::NumericsExtension;

// A negative wait counts as zero and fractions of a second are cut, so 125.9 seconds gives
// "02:05". The remainders keep both fields to two digits, which bounds the text to the buffer.
std::string UINewCityReward::FormatTimer(Utils::TimeSpan wait) {
    const std::int64_t seconds = std::max<std::int64_t>(0, wait.Ticks() / Utils::TimeSpan::TicksPerSecond);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

void UINewCityReward::OnInitialize(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so wrong data simply assigns no reward.
    if (const auto* reward = std::any_cast<Models::ModelNewCityReward>(&data); reward != nullptr) {
        if (reward->ModelCity()) {
            mReward = *reward;
        } else {
            Utils::Log::Error("[UINewCityReward] A reward without its city; nothing to open");
        }
    }
    // Done before the early return, so the balances are bound even when there is no reward to
    // show.
    BindBalances(mUserRevenueCoins, RevenueCoins, RevenueBucks);
    if (!mReward) {
        SetOffersInteractable(false);
        return;
    }
    Engine::Scene& scene = GetScene();
    const Models::ModelCity& city = *mReward->ModelCity();
    SetOffersInteractable(!IsVideoRunning());
    if (mAnalytics && (city.CityAlias == Config::City::London || city.CityAlias == Config::City::Tokyo)) {
        mAnalytics->OnNewCityTimerShown(city.CityAlias);
    }
    AtlasPicture::Show(scene.Resolve(CityImage), mAtlasMega, city.SpriteUILocked);
    if (Engine::Label* name = scene.Resolve(CityName)) {
        name->SetText(city.Name);
    }
    if (city.TimeSpan) {
        Bindings().Add(
            Utils::Bind<Utils::TimeSpan>(city.TimeSpan, [this](const Utils::TimeSpan& wait) { ShowWait(wait); }));
    }
    ShowReward(RewardCoins, mReward->LevelUpRewardCoins);
    ShowReward(RewardBucks, mReward->LevelUpRewardBucks);
}

// Called through the binding on the city's TimeSpan. A wait of zero or less takes the video button
// away but leaves the window itself open.
void UINewCityReward::ShowWait(Utils::TimeSpan wait) {
    Engine::Scene& scene = GetScene();
    if (Engine::Label* timer = scene.Resolve(TextTimer)) {
        timer->SetText(FormatTimer(wait));
    }
    // The wait ran out by itself: the city is open, and a video would only pay.
    const bool open = wait <= Utils::TimeSpan::Zero();
    if (Engine::Button* video = scene.Resolve(ButtonVideo)) {
        video->GetGameObject().SetActive(!open);
    }
}

// A zero amount hides its panel, so the map's fallback row, with both amounts 0, shows no reward
// panel at all.
void UINewCityReward::ShowReward(const Reward& reward, const Utils::BigInteger& amount) {
    Engine::Scene& scene = GetScene();
    const bool shown = amount > Utils::BigInteger(0);
    if (Engine::GameObject* panel = scene.Resolve(reward.Panel)) {
        panel->SetActive(shown);
    }
    if (Engine::Label* text = scene.Resolve(reward.Text)) {
        text->SetText(NumericsExtension::FormatM(amount));
    }
}

void UINewCityReward::OnAppearing() {
    PlaySoundEffect(Config::SoundType::OnAchieve);
}

// Once the reward is cleared, a video result that arrives late finds mReward empty and grants
// nothing.
void UINewCityReward::OnDisappeared() {
    mReward.reset();
}

void UINewCityReward::ClickVideo() {
    if (!mReward) {
        return;
    }
    const Utils::TimeSpan wait = mReward->ModelCity()->TimeSpan->Value();
    // The wait is tested only before the video starts. If it runs out during playback, the reward
    // is still paid.
    if (wait <= Utils::TimeSpan::Zero()) {
        return;
    }
    PlayVideo([this](bool rewarded) {
        if (rewarded && mReward) {
            Grant();
            if (mTasks) {
                mTasks->Video();
            }
        }
        // Reached with or without a reward, so a video that earned nothing closes the window too.
        SetOffersInteractable(false);
        Close();
    });
}

// Needs mReward to be set, which the video callback checks first. Each balance is raised on its
// own and skipped if absent: 500 coins and a reward of 200 become 700.
void UINewCityReward::Grant() {
    if (UserRevenueBucks()) {
        UserRevenueBucks()->SetValue(UserRevenueBucks()->Value() + mReward->LevelUpRewardBucks);
    }
    if (mUserRevenueCoins) {
        mUserRevenueCoins->SetValue(mUserRevenueCoins->Value() + mReward->LevelUpRewardCoins);
    }
    Models::ModelCity* city = mReward->ModelCity().get();
    // Activation does not depend on the map: with no map set, the city is still activated but not
    // switched to.
    Services::WorldService::ActivateCity(city);
    if (mMap != nullptr) {
        mMap->SwitchCity(city->CityAlias);
    }
}

void UINewCityReward::ClickClose() {
    Close();
}

} // namespace Game::UI
