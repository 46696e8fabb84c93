#pragma once

#include "core/models/ModelBuilding.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "services/ServiceTourist.h"
#include "ui/windows/Window.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Image;
class Label;
class Slider;
class SpriteAtlas;
} // namespace Engine

namespace Game::Plugins::ViewLevel {
class IInterstitialMediator;
}

namespace Game::Services {
class WorldService;
}

namespace Game::UI {

class IBuildingAnalytics;
class IBuildingBoard;
class IBuildingTutorial;
class UIBuildingLevelReward;

// "New house unlocked!": the window of a building level the active city has
// never had (the data: the new building), opened by the board after the
// merge, one at a time in the order of the merges. It shows the building, its
// badge within the city and how far it has brought the next ship, writes
// the newest level to "BuildingLevel" (the ship follows it) and may show an
// interstitial. When the player closes it, it asks the building-level reward
// window whether this level is rewarded; when its exit has ended, three
// golden boxes land for a building that grants them.
//
// What the window writes and shows never waits on the ad: an interstitial
// that never ends, or one refused because another is on, leaves the
// window whole. The window may be hidden under another and come back with
// the same building: it celebrates each building once, and pays its boxes
// only when the player has closed it.
class UIBuilding : public Windows::Window {
public:
    static constexpr int GoldenBoxesCount = 3;
    static constexpr const char* InterstitialSource = "new_building";

    using Window::Window;

    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetUserRevenueBucks(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> bucks) {
        mUserRevenueBucks = std::move(bucks);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueBucks() const {
        return mUserRevenueBucks;
    }
    void SetAnalytics(std::shared_ptr<IBuildingAnalytics> analytics) { mAnalytics = std::move(analytics); }
    IBuildingAnalytics* Analytics() const { return mAnalytics.get(); }
    void SetAdMediator(std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> mediator) {
        mAdMediator = std::move(mediator);
    }
    Plugins::ViewLevel::IInterstitialMediator* AdMediator() const { return mAdMediator.get(); }
    void SetLevel(std::shared_ptr<IBuildingBoard> board) { mBoard = std::move(board); }
    IBuildingBoard* Level() const { return mBoard.get(); }
    void SetWorldService(Services::WorldService* world) { mWorldService = world; }
    Services::WorldService* WorldService() const { return mWorldService; }
    void SetServiceTourist(const Services::ServiceTourist* ship) { mServiceTourist = ship; }
    const Services::ServiceTourist* ServiceTourist() const { return mServiceTourist; }
    // None until the tutorials exist: the window then starts none.
    void SetUITutorial(IBuildingTutorial* tutorial) { mUITutorial = tutorial; }
    IBuildingTutorial* UITutorial() const { return mUITutorial; }
    void SetBuildingLevelReward(UIBuildingLevelReward* reward) { mLevelReward = reward; }
    UIBuildingLevelReward* BuildingLevelReward() const { return mLevelReward; }
    void SetBuildingLevel(std::shared_ptr<Utils::Parameter<int>> level) { mBuildingLevel = std::move(level); }
    const std::shared_ptr<Utils::Parameter<int>>& BuildingLevel() const { return mBuildingLevel; }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> Title;
    Engine::ComponentHandle<Engine::Label> TextBuilding;
    Engine::ComponentHandle<Engine::Label> TextBadgeLevel;
    Engine::ComponentHandle<Engine::Label> TextUpgradeProgress;
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    // The caption of the new ship: come with this building, or the last one
    // in use.
    Engine::ComponentHandle<Engine::Label> TextNewShip;
    Engine::ComponentHandle<Engine::Image> Building;
    Engine::ComponentHandle<Engine::Image> BoxesIcon;
    Engine::ComponentHandle<Engine::Image> ImageShipFrom;
    Engine::ComponentHandle<Engine::Image> ImageShipTo;
    Engine::ComponentHandle<Engine::Image> NewShipAvailable;
    Engine::ObjectHandle PanelBuilding;
    Engine::ObjectHandle PanelRevenueCoins;
    Engine::ObjectHandle PanelRevenueBucks;
    Engine::ComponentHandle<Engine::Slider> SliderUpgradeProgress;
    Engine::ObjectHandle ButtonShipProgress;
    Engine::ObjectHandle ButtonNewShipAvailable;

    static constexpr const char* NewShipText = "New ship available!";
    static constexpr const char* LastShipText = "Your finest ship";

    void ClickOk() { HandleClose(); }
    void ClickClose() override { HandleClose(); }

    // The building being celebrated; none between shows.
    const std::optional<Models::ModelBuilding>& Model() const { return mModel; }

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;
    void OnDisappeared() override;

private:
    // What a new building brings, once: the event, the saved level, the ad.
    void Celebrate(const Models::ModelBuilding& model);
    Utils::Task<void> AwaitInterstitial(Models::ModelBuilding model);
    void Display(const Models::ModelBuilding& model);
    void DisplayShipProgress(const Services::ServiceTourist::ShipUpgradeInfo& info, int buildingLevel);
    void ShowShipPicture(Engine::ComponentHandle<Engine::Image> image,
                         const std::optional<Models::ModelShip>& ship) const;
    void GenerateGoldenBoxes();
    void HandleClose();
    bool IsActiveCity(Config::City city) const;

    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
    std::shared_ptr<IBuildingAnalytics> mAnalytics;
    std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> mAdMediator;
    std::shared_ptr<IBuildingBoard> mBoard;
    Services::WorldService* mWorldService = nullptr;
    const Services::ServiceTourist* mServiceTourist = nullptr;
    IBuildingTutorial* mUITutorial = nullptr;
    UIBuildingLevelReward* mLevelReward = nullptr;
    std::shared_ptr<Utils::Parameter<int>> mBuildingLevel;

    std::optional<Models::ModelBuilding> mModel;
    // The interstitials of the openings, until they end; they go with the window.
    std::vector<Utils::Task<void>> mInterstitials;
};

} // namespace Game::UI
