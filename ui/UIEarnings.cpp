#include "ui/UIEarnings.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"

namespace Game::UI {

using Platform::Utils::BigDecimal;
using Scripts::Utils::NumericsExtension;
using Utils::BigInteger;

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
    RefreshOffers();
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
    if (UserRevenueBucks()) {
        Bindings().Add(Utils::Bind<BigInteger>(UserRevenueBucks(), money(RevenueBucks)));
    }
}

void UIEarnings::ShowReward() {
    if (Engine::Label* label = GetScene().Resolve(RewardCoins)) {
        label->SetText("+" + NumericsExtension::Format(mTotalRevenue));
    }
}

void UIEarnings::RefreshOffers() {
    SetOffersInteractable(!IsVideoRunning() && !mTripled && !mPaid);
}

void UIEarnings::ClickClose() {
    PayAndClose();
}

void UIEarnings::PayAndClose() {
    if (mPaid) {
        return;
    }
    mPaid = true;
    RefreshOffers();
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
    if (mPaid || mTripled || !TrySpendBucks(CoinsX3CostBucks)) {
        return;
    }
    Triple();
    PayAndClose();
}

void UIEarnings::ClickVideo() {
    if (mPaid || mTripled) {
        return;
    }
    PlayVideo([this](bool rewarded) {
        if (rewarded && !mPaid) {
            Triple();
        }
        // Without a reward the plain total is paid.
        PayAndClose();
    });
}

} // namespace Game::UI
