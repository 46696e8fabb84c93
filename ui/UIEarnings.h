#pragma once

#include "core/models/ModelEarnings.h"
#include "engine/ComponentHandle.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "services/OfflineEarningsModel.h"
#include "ui/IEarningsAnalytics.h"
#include "ui/IHudTaskCounters.h"
#include "ui/OfferWindow.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Label;
}

namespace Game::UI {

// The income earned while away, offered after an absence of five minutes or
// more (the data is the offline catch-up's OfflineEarningsModel). Its total
// is the model's reward for the hours away; a rewarded video or 5 buks
// triple it. Whichever way the player leaves, the total is paid once: a
// second close, a video ending after the buks paid, or a tap during the exit
// animation pays nothing more.
class UIEarnings : public OfferWindow {
public:
    static constexpr int CoinsX3CostBucks = 5;

    using OfferWindow::OfferWindow;

    void SetOfflineEarnings(std::vector<Models::ModelEarnings> bands) { mBands = std::move(bands); }
    const std::vector<Models::ModelEarnings>& OfflineEarnings() const { return mBands; }
    // None: the window reports nothing.
    void SetAnalytics(std::shared_ptr<IEarningsAnalytics> analytics) { mAnalytics = std::move(analytics); }
    IEarningsAnalytics* Analytics() const { return mAnalytics.get(); }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    // A video that tripled the total counts "video"; none: nothing is counted.
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    // "OfflineEarningsReward": the untripled total, which spreads the city's
    // tourists over the buildings.
    void SetOfflineEarningsReward(std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> reward) {
        mOfflineEarningsReward = std::move(reward);
    }
    const std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>>& OfflineEarningsReward() const {
        return mOfflineEarningsReward;
    }
    // Called each time the window has gone: the first-offline tutorial
    // decides there whether it is due.
    void SetOnDisappeared(std::function<void()> hook) { mOnDisappeared = std::move(hook); }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> RewardCoins;
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;

    // Pays the total and closes (the collect button and the back key).
    void ClickClose() override;
    void ClickVideo() override;
    void ClickBucks() override;

    // While this window offers an unpaid total, a further absence joins it
    // (its own revenue added, the band of both absences' time) instead of
    // queueing a second offer that would drop the first one's income; false
    // when nothing is pending.
    bool AddToPending(const Services::OfflineEarningsModel& model);

    // What a close pays now.
    const Platform::Utils::BigDecimal& TotalRevenue() const { return mTotalRevenue; }
    float MulCoef() const { return mMulCoef; }

protected:
    void OnInitialize(const std::any& data) override;
    void OnDisappeared() override;

private:
    // Shows `buildingsRevenue` times the band of `model`'s time away.
    void Offer(const Services::OfflineEarningsModel& model,
               const Platform::Utils::BigDecimal& buildingsRevenue);
    void Triple();
    // Both offers, while neither the tripling nor the payment was taken.
    void RefreshOffers() override;
    void ShowReward();
    void PayAndClose();

    std::vector<Models::ModelEarnings> mBands;
    std::shared_ptr<IEarningsAnalytics> mAnalytics;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<IHudTaskCounters> mTasks;
    std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> mOfflineEarningsReward;
    Services::OfflineEarningsModel mModel;
    float mMulCoef = 1.f;
    Platform::Utils::BigDecimal mBuildingsRevenue;
    Platform::Utils::BigDecimal mTotalRevenue;
    bool mPaid = false;
    bool mTripled = false;
    std::function<void()> mOnDisappeared;
};

} // namespace Game::UI
