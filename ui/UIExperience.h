#pragma once

#include "core/models/ModelExperience.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/OfferWindow.h"

#include <memory>
#include <optional>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Game::Services {
class ModelPlayerStatLevel;
class WorldService;
} // namespace Game::Services

namespace Game::UI {

class IHudTaskCounters;
class ILevelUpAnalytics;
class ILevelUpTutorial;

// The "New level" window (the data: the experience row of the level just
// reached in the active city). It shows the level, its coin and buks reward,
// the plots it opens and the growth of the tourist capacity, and pays the
// reward on the exit the player takes: plain by OK, the close button or the
// back key; times five for a rewarded video or, in New York below
// "RewLevelUpStartLevel", for the free button. The reward and the new plot
// count are paid once: exits are ignored once one was taken and while a
// video plays, and a video's end after the window has gone pays nothing.
// When the window has gone the level-up event reports the statistics of the
// level left, and the new level's statistics start with the reward paid.
//
// A level without coins and buks has nothing to multiply: it offers OK only.
// The board is frozen by the window manager while this window is on top.
class UIExperience : public OfferWindow {
public:
    static constexpr int RewardMultiplier = 5;

    struct Reward {
        Engine::ObjectHandle Panel;
        Engine::ComponentHandle<Engine::Label> Text;
    };

    using OfferWindow::OfferWindow;

    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetWorldService(const Services::WorldService* world) { mWorld = world; }
    const Services::WorldService* WorldService() const { return mWorld; }
    void SetPlayerStatLevel(std::shared_ptr<Services::ModelPlayerStatLevel> stats) {
        mPlayerStatLevel = std::move(stats);
    }
    const std::shared_ptr<Services::ModelPlayerStatLevel>& PlayerStatLevel() const {
        return mPlayerStatLevel;
    }
    // "RewLevelUpStartLevel": the first shown level in New York whose
    // reward is multiplied by a video rather than for free.
    void SetRewLevelUpStartLevel(std::shared_ptr<Utils::Parameter<int>> level) {
        mRewLevelUpStartLevel = std::move(level);
    }
    const std::shared_ptr<Utils::Parameter<int>>& RewLevelUpStartLevel() const {
        return mRewLevelUpStartLevel;
    }
    // A video that multiplied the reward counts "video"; none: nothing is counted.
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    void SetAnalytics(std::shared_ptr<ILevelUpAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ILevelUpAnalytics* Analytics() const { return mAnalytics.get(); }
    // None until the tutorial director exists: the second level starts nothing.
    void SetTutorial(ILevelUpTutorial* tutorial) { mTutorial = tutorial; }
    ILevelUpTutorial* Tutorial() const { return mTutorial; }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> Title;
    Engine::ComponentHandle<Engine::Label> LevelText;
    Engine::ObjectHandle TextReward;
    Engine::ComponentHandle<Engine::Label> TextMaxTouristCount;
    Engine::ComponentHandle<Engine::Label> TextTouristCountAddon;
    // The tourist capacity's row: its icon and the two labels.
    Engine::ObjectHandle IconTourists;
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ObjectHandle PanelLevel;
    Engine::ObjectHandle PanelRevenueCoins;
    Engine::ObjectHandle PanelRevenueBucks;
    Engine::ComponentHandle<Engine::Button> ButtonX2;
    Engine::ComponentHandle<Engine::Button> ButtonOk;
    Reward RewardCoins;
    Reward RewardBucks;
    Reward RewardField;

    // Binds the free button and OK (the video's is AddVideoButton).
    void AddRewardButtons(Engine::Button& x2, Engine::Button& ok);

    // The video button or, in New York below "RewLevelUpStartLevel", the free one.
    void PrepareXButtons(const Models::ModelExperience& experience);

    void ClickOk();
    void ClickClose() override;
    void ClickX2();
    void ClickVideo() override;
    // Nothing is sold for buks here.
    void ClickBucks() override {}

    // The reward as the next exit pays it.
    const Utils::BigInteger& RewardCoinsValue() const { return mRewardCoinsValue; }
    const Utils::BigInteger& RewardBucksValue() const { return mRewardBucksValue; }

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;
    void OnDisappeared() override;

private:
    void ShowLevel(const Models::ModelExperience& experience);
    void ShowReward(const Reward& reward, const Utils::BigInteger& amount);
    void ShowTourists(const Models::ModelExperience& experience);
    void SetButton(Engine::ComponentHandle<Engine::Button> button, bool active);
    bool IsButtonActive(Engine::ComponentHandle<Engine::Button> button);
    void GetRevenueByVideo();
    // Pays the pending reward and the plot count and closes; false, paying
    // nothing, once an exit was taken or while a video plays.
    bool CreditAndClose();

    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    const Services::WorldService* mWorld = nullptr;
    std::shared_ptr<Services::ModelPlayerStatLevel> mPlayerStatLevel;
    std::shared_ptr<Utils::Parameter<int>> mRewLevelUpStartLevel;
    std::shared_ptr<IHudTaskCounters> mTasks;
    std::shared_ptr<ILevelUpAnalytics> mAnalytics;
    ILevelUpTutorial* mTutorial = nullptr;

    std::optional<Models::ModelExperience> mReward;
    Utils::BigInteger mRewardCoinsValue;
    Utils::BigInteger mRewardBucksValue;
    int mMaxBuildings = 0;
    // Set by the first exit of a showing.
    bool mCredited = false;
};

} // namespace Game::UI
