#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelBuildingLevelReward.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/OfferWindow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class SpriteAtlas;
} // namespace Engine

namespace Game::Services {
class IOfflineField;
class WorldService;
} // namespace Game::Services

namespace Game::UI {

class IBuildingAnalytics;
class IBuildingBoard;
class IHudTaskCounters;

namespace Windows {
class Popups;
}

// "Unlock {0} more new buildings": the reward of a rewarded building level
// of the city (the data: its row of the reward table), coins worth some
// seconds of the board's income as it stands when the window opens, buks and
// golden boxes, all paid only by a rewarded video. The new-building window
// asks for it as it closes. Once the video has started the window waits for
// its end: neither its close button nor the back key takes it away, so the
// reward it pays is the one the player watched for, and only once.
class UIBuildingLevelReward : public OfferWindow {
public:
    struct Reward {
        Engine::ObjectHandle Panel;
        Engine::ComponentHandle<Engine::Label> Text;
    };

    static constexpr const char* SourceTen = "welldone_10";
    static constexpr const char* SourceTwenty = "welldone_20";

    using OfferWindow::OfferWindow;

    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetAnalytics(std::shared_ptr<IBuildingAnalytics> analytics) { mAnalytics = std::move(analytics); }
    IBuildingAnalytics* Analytics() const { return mAnalytics.get(); }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    void SetWorldService(Services::WorldService* world) { mWorldService = world; }
    Services::WorldService* WorldService() const { return mWorldService; }
    void SetLevel(std::shared_ptr<IBuildingBoard> board) { mBoard = std::move(board); }
    IBuildingBoard* Level() const { return mBoard.get(); }
    // What the board earns, for the coins of the reward.
    void SetOfflineField(std::shared_ptr<const Services::IOfflineField> field) { mField = std::move(field); }
    const Services::IOfflineField* OfflineField() const { return mField.get(); }
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    void SetPopups(Windows::Popups* popups) { mPopups = popups; }
    Windows::Popups* Popups() const { return mPopups; }
    // The reward table; none: no building level is rewarded.
    void SetModelBuildingLevelRewards(std::optional<std::vector<Models::ModelBuildingLevelReward>> rewards) {
        mRewards = std::move(rewards);
    }
    const std::optional<std::vector<Models::ModelBuildingLevelReward>>& ModelBuildingLevelRewards() const {
        return mRewards;
    }
    // Inside the engine's editor the reward is paid without a video.
    void SetIsEditor(bool isEditor) { mIsEditor = isEditor; }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> TextLevel;
    Engine::ComponentHandle<Engine::Label> CityName;
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ComponentHandle<Engine::Image> CityImage;
    Reward RewardCoins;
    Reward RewardBucks;
    Reward RewardGoldenBoxes;

    // The first row of the table for `model`'s level within its city, unless
    // that is the city's last building (`maxBuildingsLevel` buildings); it
    // opens the window over whatever is on top. False when none applies.
    bool CheckIfRewardAvailable(const Models::ModelBuilding& model, int maxBuildingsLevel);

    void ClickVideo() override;
    // Only a video pays.
    void ClickBucks() override {}
    // Forfeits the reward; ignored while the video plays.
    void ClickClose() override;

    // What the video pays, as the window opened with it.
    const Utils::BigInteger& RewardCoinsValue() const { return mRewardCoinsValue; }

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;
    void OnDisappeared() override;

private:
    void GetRevenueByVideo();
    void ShowReward(const Reward& reward, bool shown, const std::string& text);

    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<IBuildingAnalytics> mAnalytics;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    Services::WorldService* mWorldService = nullptr;
    std::shared_ptr<IBuildingBoard> mBoard;
    std::shared_ptr<const Services::IOfflineField> mField;
    std::shared_ptr<IHudTaskCounters> mTasks;
    Windows::Popups* mPopups = nullptr;
    std::optional<std::vector<Models::ModelBuildingLevelReward>> mRewards;
    bool mIsEditor = false;

    std::optional<Models::ModelBuildingLevelReward> mReward;
    Utils::BigInteger mRewardCoinsValue;
    Utils::BigInteger mRewardBucksValue;
    int mRewardGoldenBoxesValue = 0;
};

} // namespace Game::UI
