/*
 * Offers the income of an absence and pays it once, tripled or plain. Offer turns revenue and time
 * away into the total, Triple raises it, and every way out goes through PayAndClose. mPaid and
 * mTripled guard these steps and are reset only by a new showing, so a late video result finds
 * them set and changes nothing.
 */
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

void UIEarnings::OnDisappeared() {
    if (mOnDisappeared) {
        mOnDisappeared();
    }
}

void UIEarnings::OnInitialize(const std::any& data) {
    // Every showing pays only its own model: nothing of an earlier one stays.
    mMulCoef = 1.f;
    mBuildingsRevenue = BigDecimal();
    mTotalRevenue = BigDecimal();
    mPaid = false;
    mTripled = false;
    if (const auto* model = std::any_cast<Services::OfflineEarningsModel>(&data)) {
        Offer(*model, model->GetTotalRevenue());
    } else {
        mModel = {};
        Utils::Log::Error("[UIEarnings] Shown without the offline earnings; it offers nothing");
        // Shows the zero total set above, so closing adds nothing to the balance.
        ShowReward();
    }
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

void UIEarnings::Offer(const Services::OfflineEarningsModel& model, const BigDecimal& buildingsRevenue) {
    mModel = model;
    mMulCoef = mModel.Coefficient(mBands);
    mBuildingsRevenue = buildingsRevenue;
    // A revenue of 1000 at a coefficient of 0.5 gives a total of 500. The shared parameter below
    // gets this value before any tripling.
    mTotalRevenue = mBuildingsRevenue * BigDecimal::FromFloat(mMulCoef);
    if (mOfflineEarningsReward) {
        mOfflineEarningsReward->SetValue(mTotalRevenue);
    }
    ShowReward();
}

bool UIEarnings::AddToPending(const Services::OfflineEarningsModel& model) {
    // An offer that is gone, leaving or paid can take no more income; false tells the caller that
    // the absence was not added.
    if (State() == Windows::WindowState::Inactive || State() == Windows::WindowState::Closing || mPaid) {
        return false;
    }
    // Each absence earns with the board it had; the band is that of all the
    // time away.
    Services::OfflineEarningsModel both = model;
    both.AwayTimeSpan = mModel.AwayTimeSpan + model.AwayTimeSpan;
    both.XTimeSpan = mModel.XTimeSpan + model.XTimeSpan;
    // Adds to the revenue before the coefficient, so the old band is not multiplied in twice.
    // Absences of 10 and 20 minutes worth 100 and 300 become 400 at the coefficient for 30
    // minutes.
    Offer(both, mBuildingsRevenue + model.GetTotalRevenue());
    return true;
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
    // Set before the balance changes, so anything that calls back in here meanwhile returns at the
    // check above.
    mPaid = true;
    RefreshOffers();
    if (mUserRevenueCoins) {
        // The fraction is dropped only here, after any tripling: 10.5 tripled is 31.5 and pays 31,
        // not 30.
        mUserRevenueCoins->SetValue(mUserRevenueCoins->Value() + mTotalRevenue.FloorBigInteger());
    }
    // The coefficient of the band, whether or not the total was tripled.
    if (mAnalytics) {
        mAnalytics->OnOfflineEarning(mBuildingsRevenue, mMulCoef);
    }
    Close();
}

void UIEarnings::Triple() {
    mTripled = true;
    mTotalRevenue = mTotalRevenue * BigDecimal(3);
    ShowReward();
}

void UIEarnings::ClickBucks() {
    // The flags are tested first, because TrySpendBucks must not take bucks for a total already
    // paid or tripled.
    if (mPaid || mTripled || !TrySpendBucks(CoinsX3CostBucks)) {
        return;
    }
    Triple();
    if (mAnalytics) {
        mAnalytics->OnOfflineEarningX3(CoinsX3CostBucks);
    }
    PayAndClose();
}

void UIEarnings::ClickVideo() {
    if (mPaid || mTripled) {
        return;
    }
    PlayVideo([this](bool rewarded) {
        // The player may have closed the window while the video ran. The plain total is then
        // already paid, so neither the tripling nor the task count applies, and PayAndClose
        // returns at once.
        if (rewarded && !mPaid) {
            if (mTasks) {
                mTasks->Video();
            }
            Triple();
        }
        // Without a reward the plain total is paid.
        PayAndClose();
    });
}

} // namespace Game::UI
