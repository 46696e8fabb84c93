#pragma once

#include "core/models/ModelNewCityReward.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "ui/OfferWindow.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Label;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {

class ICityAnalytics;
class IHudTaskCounters;
class UIMap;

// The window of a city waiting for its opening (the data: its reward row,
// the city set by the map): its countdown and the coins and buks it pays
// when a rewarded video opens it now. The video pays both, opens the city,
// plays there and closes; a video that ends without its reward only closes.
// Once the wait has run out by itself the city is open, so the window no
// longer offers a video for it.
class UINewCityReward : public OfferWindow {
public:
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
    void SetMap(UIMap* map) { mMap = map; }
    UIMap* Map() const { return mMap; }
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    void SetAnalytics(std::shared_ptr<ICityAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ICityAnalytics* Analytics() const { return mAnalytics.get(); }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ComponentHandle<Engine::Image> CityImage;
    Engine::ComponentHandle<Engine::Label> CityName;
    Engine::ComponentHandle<Engine::Label> TextTimer;
    Reward RewardCoins;
    Reward RewardBucks;

    // "mm:ss" of a wait: its minutes and seconds, hours left out.
    static std::string FormatTimer(Utils::TimeSpan wait);

    void ClickVideo() override;
    // Only a video opens a city.
    void ClickBucks() override {}
    void ClickClose() override;

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;
    void OnDisappeared() override;

private:
    void ShowReward(const Reward& reward, const Utils::BigInteger& amount);
    void ShowWait(Utils::TimeSpan wait);
    void Grant();

    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    UIMap* mMap = nullptr;
    std::shared_ptr<IHudTaskCounters> mTasks;
    std::shared_ptr<ICityAnalytics> mAnalytics;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    std::optional<Models::ModelNewCityReward> mReward;
};

} // namespace Game::UI
