#include "ui/UIEarnings.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Binding.h"
#include "framework/DetachedTask.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "ui/IShopRewardedAd.h"
#include "ui/UIMessageExtensions.h"

namespace Game::UI {

using Platform::Utils::BigDecimal;
using Scripts::Utils::NumericsExtension;
using Utils::BigInteger;

void UIEarnings::AddOfferButtons(Engine::Button& video, Engine::Button& bucks) {
    AddClickHandler(video, [this] { ClickVideo(); });
    AddClickHandler(bucks, [this] { ClickBucks(); });
}

void UIEarnings::OnInitialize(const std::any& data) {
    // Every showing pays only its own model: nothing of an earlier one stays.
    mMulCoef = 1.f;
    mBuildingsRevenue = BigDecimal();
    mTotalRevenue = BigDecimal();
    mPaid = false;
    mTripled = false;
    if (const auto* model = std::any_cast<Services::OfflineEarningsModel>(&data)) {
        mMulCoef = model->Coefficient(mBands);
        mBuildingsRevenue = model->GetTotalRevenue();
        mTotalRevenue = model->Reward(mBands);
        if (mOfflineEarningsReward) {
            mOfflineEarningsReward->SetValue(mTotalRevenue);
        }
    } else {
        Utils::Log::Error("[UIEarnings] Shown without the offline earnings; it offers nothing");
    }
    ShowReward();
    SetOffersInteractable(!mVideoRunning);
    const auto money = [this](Engine::ComponentHandle<Engine::Label> handle) {
        return [this, handle](const BigInteger& value) {
            if (Engine::Label* label = GetScene().Resolve(handle)) {
                label->SetText(NumericsExtension::FormatM(value));
            }
        };
    };
    if (mUserRevenueCoins) {
        Bindings().Add(Utils::Bind<BigInteger>(mUserRevenueCoins, money(RevenueCoins)));
    }
    if (mUserRevenueBucks) {
        Bindings().Add(Utils::Bind<BigInteger>(mUserRevenueBucks, money(RevenueBucks)));
    }
}

void UIEarnings::ShowReward() {
    if (Engine::Label* label = GetScene().Resolve(RewardCoins)) {
        label->SetText("+" + NumericsExtension::Format(mTotalRevenue));
    }
}

void UIEarnings::SetOffersInteractable(bool interactable) {
    for (const Engine::ComponentHandle<Engine::Button>& handle : {ButtonVideo, ButtonBucks}) {
        if (Engine::Button* button = GetScene().Resolve(handle)) {
            button->SetInteractable(interactable && !mTripled && !mPaid);
        }
    }
}

void UIEarnings::ClickClose() {
    PayAndClose();
}

void UIEarnings::PayAndClose() {
    if (mPaid) {
        return;
    }
    mPaid = true;
    SetOffersInteractable(false);
    if (mUserRevenueCoins) {
        mUserRevenueCoins->SetValue(mUserRevenueCoins->Value() + mTotalRevenue.FloorBigInteger());
    }
    Close();
}

void UIEarnings::Triple() {
    mTripled = true;
    mTotalRevenue = mTotalRevenue * BigDecimal(3);
    ShowReward();
}

void UIEarnings::ClickBucks() {
    if (mPaid || mTripled || mVideoRunning || !mUserRevenueBucks ||
        mUserRevenueBucks->Value() < BigInteger(CoinsX3CostBucks)) {
        return;
    }
    mUserRevenueBucks->SetValue(mUserRevenueBucks->Value() - BigInteger(CoinsX3CostBucks));
    Triple();
    PayAndClose();
}

void UIEarnings::ClickVideo() {
    if (mPaid || mTripled || mVideoRunning) {
        return;
    }
    if (mRewardedAd == nullptr || !mRewardedAd->IsRewardedCanShow()) {
        if (mMessages != nullptr) {
            UIMessageExtensions::NoADS(*mMessages);
        }
        return;
    }
    Utils::RunDetached(TripleByVideo(), "UIEarnings");
}

Utils::Task<void> UIEarnings::TripleByVideo() {
    mVideoRunning = true;
    SetOffersInteractable(false);
    const std::weak_ptr<UIEarnings*> self = mSelf;
    const bool rewarded = co_await mRewardedAd->RewardableShow();
    if (self.expired()) {
        co_return;
    }
    mVideoRunning = false;
    if (rewarded && !mPaid) {
        Triple();
    }
    // Without a reward the plain total is paid.
    PayAndClose();
}

} // namespace Game::UI
