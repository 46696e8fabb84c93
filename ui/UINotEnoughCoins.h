#pragma once

#include "core/models/ModelBuilding.h"
#include "engine/ComponentHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/OfferWindow.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Label;
}

namespace Game::UI {

class ICityAnalytics;
class IHudTaskCounters;

// Opens when the coins fall short for a building (the data: its model),
// from the quick-build button and the shop. It offers three shop boxes of
// that building for "BuksGoldenBoxesCost" buks or for a rewarded video;
// each box counts as a building obtained and bought. It closes after every
// attempt, paid or not.
class UINotEnoughCoins : public OfferWindow {
public:
    static constexpr int GoldenBoxesCount = 3;
    // Places a shop box of the building on a free plot, or queues it.
    using BoxGenerator = std::function<void(const Models::ModelBuilding&)>;

    using OfferWindow::OfferWindow;

    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    // "BuksGoldenBoxesCost" (remote): read as at least 1, so a damaged
    // price can never pay the player for boxes.
    void SetBuksGoldenBoxesCost(std::shared_ptr<Utils::Parameter<int>> cost) { mCost = std::move(cost); }
    const std::shared_ptr<Utils::Parameter<int>>& BuksGoldenBoxesCost() const { return mCost; }
    void SetBoxGenerator(BoxGenerator generate) { mGenerate = std::move(generate); }
    const BoxGenerator& GetBoxGenerator() const { return mGenerate; }
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    void SetAnalytics(std::shared_ptr<ICityAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ICityAnalytics* Analytics() const { return mAnalytics.get(); }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ComponentHandle<Engine::Label> BuksCostText;

    int BuksCost() const;

    void ClickVideo() override;
    void ClickBucks() override;
    void ClickClose() override;
    void GenerateBoxes();

protected:
    void OnInitialize(const std::any& data) override;

private:
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<int>> mCost;
    BoxGenerator mGenerate;
    std::shared_ptr<IHudTaskCounters> mTasks;
    std::shared_ptr<ICityAnalytics> mAnalytics;
    std::optional<Models::ModelBuilding> mBuilding;
};

} // namespace Game::UI
