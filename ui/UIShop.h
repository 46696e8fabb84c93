#pragma once

#include "core/models/City.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelShip.h"
#include "engine/ComponentHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/scene/Paginator.h"
#include "field/plugins/IInterstitialMediator.h"
#include "ui/IShopAnalytics.h"
#include "ui/IHudPlayerStatLevel.h"
#include "ui/IHudTaskCounters.h"
#include "ui/UIShopService.h"
#include "ui/windows/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Label;
class SpriteAtlas;
} // namespace Engine

namespace Game::Models {
class ModelCity;
}
namespace Game::Services {
class WorldService;
}
namespace Game::Views {
class ViewField;
}

namespace Game::UI {

class UIMessage;
class UIShopItem;

// The building shop: the whole building table as a recycling list, one row
// per level, rows of other cities kept out of sight.
class UIShop : public Windows::Window {
public:
    using Window::Window;
    using ItemFactory = Utils::Paginator<Models::ModelBuilding, UIShopItem>::ViewFactory;
    // What opens the not-enough-coins window for a model; none until it exists.
    using NotEnoughCoins = std::function<void(const Models::ModelBuilding&)>;

    void ClickClose() override;
    // Buy and video buy of a row go through the window's input gate: nothing
    // while the shop is closing, then `sound`, then `handler`.
    bool RowAction(Config::SoundType sound, const std::function<void()>& handler);

    void InitPaginator();
    void RefreshItems();
    void ScrollToRelevantItem();
    std::vector<UIShopItem*> Items() const;

    // max(0, the active city's highest building level + the offset).
    int BuildingsCount() const { return mBuildingsCount; }
    Models::ModelCity* ActiveModelCity() const;

    // Scene-set.
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ComponentHandle<UIShopItem> Item;

    // Set by the composition root.
    void SetItemFactory(ItemFactory factory) { mItemFactory = std::move(factory); }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    void SetUserBuildingLevelOffset(std::shared_ptr<Utils::Parameter<int>> offset) {
        mUserBuildingLevelOffset = std::move(offset);
    }
    const std::shared_ptr<Utils::Parameter<int>>& UserBuildingLevelOffset() const {
        return mUserBuildingLevelOffset;
    }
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
    void SetUpdatedFields(std::shared_ptr<Utils::Parameter<std::vector<Views::ViewField*>>> fields) {
        mUpdatedFields = std::move(fields);
    }
    const std::shared_ptr<Utils::Parameter<std::vector<Views::ViewField*>>>& UpdatedFields() const {
        return mUpdatedFields;
    }
    void SetShopService(UIShopService* service) { mShopService = service; }
    // None: the shop reports nothing.
    void SetAnalytics(std::shared_ptr<IShopAnalytics> analytics) { mAnalytics = std::move(analytics); }
    // Asked for an interstitial at every opening; none: no interstitial.
    void SetAdMediator(std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> mediator) {
        mAdMediator = std::move(mediator);
    }
    Plugins::ViewLevel::IInterstitialMediator* AdMediator() const { return mAdMediator.get(); }
    // The opening's interstitial, asked for once the list is built so the
    // shop is ready under it; reported with the shop as its source.
    static Utils::Task<void> ShowInterstitial(std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> mediator,
                                              std::shared_ptr<IShopAnalytics> analytics);
    IShopAnalytics* Analytics() const { return mAnalytics.get(); }
    UIShopService* ShopService() const { return mShopService; }
    void SetShopState(std::shared_ptr<Utils::Parameter<UIShopService::Entries>> state) {
        mShopState = std::move(state);
    }
    const std::shared_ptr<Utils::Parameter<UIShopService::Entries>>& ShopState() const { return mShopState; }
    void SetActiveCity(std::shared_ptr<Utils::Parameter<Config::City>> city) {
        mActiveCity = std::move(city);
    }
    const std::shared_ptr<Utils::Parameter<Config::City>>& ActiveCity() const { return mActiveCity; }
    void SetWorldService(Services::WorldService* world) { mWorldService = world; }
    Services::WorldService* WorldService() const { return mWorldService; }
    void SetShips(std::vector<Models::ModelShip> ships) { mShips = std::move(ships); }
    const std::vector<Models::ModelShip>& Ships() const { return mShips; }
    void SetMessages(UIMessage* messages) { mMessages = messages; }
    UIMessage* Messages() const { return mMessages; }
    void SetNotEnoughCoins(NotEnoughCoins open) { mNotEnoughCoins = std::move(open); }
    const NotEnoughCoins& OpenNotEnoughCoins() const { return mNotEnoughCoins; }
    // A row's purchase reports to these as the HUD's quick build does.
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    const std::shared_ptr<IHudTaskCounters>& Tasks() const { return mTasks; }
    void SetPlayerStatLevel(std::shared_ptr<IHudPlayerStatLevel> stat) { mPlayerStatLevel = std::move(stat); }
    const std::shared_ptr<IHudPlayerStatLevel>& PlayerStatLevel() const { return mPlayerStatLevel; }

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;
    void OnDispose() override;

private:
    void BuildList();

    ItemFactory mItemFactory;
    std::unique_ptr<Utils::Paginator<Models::ModelBuilding, UIShopItem>> mPaginator;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    std::shared_ptr<Utils::Parameter<int>> mUserBuildingLevelOffset;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
    std::shared_ptr<Utils::Parameter<std::vector<Views::ViewField*>>> mUpdatedFields;
    UIShopService* mShopService = nullptr;
    std::shared_ptr<IShopAnalytics> mAnalytics;
    std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> mAdMediator;
    // The openings' interstitials still under way.
    std::vector<Utils::Task<void>> mInterstitials;
    std::shared_ptr<Utils::Parameter<UIShopService::Entries>> mShopState;
    std::shared_ptr<Utils::Parameter<Config::City>> mActiveCity;
    Services::WorldService* mWorldService = nullptr;
    std::vector<Models::ModelShip> mShips;
    UIMessage* mMessages = nullptr;
    NotEnoughCoins mNotEnoughCoins;
    std::shared_ptr<IHudTaskCounters> mTasks;
    std::shared_ptr<IHudPlayerStatLevel> mPlayerStatLevel;
    Config::City mNotedCity = Config::City::NewYork;
    int mBuildingsCount = 0;
};

} // namespace Game::UI
