#pragma once

#include "core/models/ModelEarnings.h"
#include "engine/ComponentHandle.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "services/OfflineEarningsModel.h"
#include "ui/windows/Window.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Game::UI {

class IShopRewardedAd;
class UIMessage;

// The income earned while away, offered after an absence of five minutes or
// more (the data is the offline catch-up's OfflineEarningsModel). Its total
// is the model's reward for the hours away; a rewarded video or 5 buks
// triple it. Whichever way the player leaves, the total is paid once: a
// second close, a video ending after the buks paid, or a tap during the exit
// animation pays nothing more. Both offers are not interactable while a
// video plays.
class UIEarnings : public Windows::Window {
public:
    static constexpr int CoinsX3CostBucks = 5;

    using Window::Window;

    void SetOfflineEarnings(std::vector<Models::ModelEarnings> bands) { mBands = std::move(bands); }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    void SetUserRevenueBucks(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> bucks) {
        mUserRevenueBucks = std::move(bucks);
    }
    // "OfflineEarningsReward": the untripled total, which spreads the city's
    // tourists over the buildings.
    void SetOfflineEarningsReward(std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> reward) {
        mOfflineEarningsReward = std::move(reward);
    }
    void SetMessages(UIMessage* messages) { mMessages = messages; }
    // None until the ad service exists: the video offer says no video is
    // available.
    void SetRewardedAd(IShopRewardedAd* ad) { mRewardedAd = ad; }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> RewardCoins;
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ComponentHandle<Engine::Button> ButtonVideo;
    Engine::ComponentHandle<Engine::Button> ButtonBucks;
    // Binds the offers' buttons to ClickVideo and ClickBucks.
    void AddOfferButtons(Engine::Button& video, Engine::Button& bucks);

    // Pays the total and closes (the collect button and the back key).
    void ClickClose() override;
    void ClickVideo();
    void ClickBucks();

    // What a close pays now.
    const Platform::Utils::BigDecimal& TotalRevenue() const { return mTotalRevenue; }
    float MulCoef() const { return mMulCoef; }

protected:
    void OnInitialize(const std::any& data) override;

private:
    Utils::Task<void> TripleByVideo();
    void Triple();
    void SetOffersInteractable(bool interactable);
    void ShowReward();
    void PayAndClose();

    std::vector<Models::ModelEarnings> mBands;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
    std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> mOfflineEarningsReward;
    UIMessage* mMessages = nullptr;
    IShopRewardedAd* mRewardedAd = nullptr;
    float mMulCoef = 1.f;
    Platform::Utils::BigDecimal mBuildingsRevenue;
    Platform::Utils::BigDecimal mTotalRevenue;
    bool mPaid = false;
    bool mTripled = false;
    bool mVideoRunning = false;
    // Lets a video outlive the window harmlessly.
    std::shared_ptr<UIEarnings*> mSelf = std::make_shared<UIEarnings*>(this);
};

} // namespace Game::UI
