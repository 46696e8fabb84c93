/*
 * Sells a fixed batch of boxes for the building handed in at opening, along two paths, buks or
 * video, that meet in GenerateBoxes. Both paths depend on mBuilding: while it is empty, the clicks
 * and the generation return early. Each path finishes its grant and its counting before it closes
 * the window.
 */
#include "ui/UINotEnoughCoins.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Log.h"
#include "ui/ICityAnalytics.h"
#include "ui/IHudTaskCounters.h"

#include <algorithm>
#include <string>

namespace Game::UI {

int UINotEnoughCoins::BuksCost() const {
    constexpr int DefaultCost = 5;
    // A stored price of 0 or -4 is read as 1, and a missing parameter gives 5.
    return std::max(1, mCost ? mCost->Value() : DefaultCost);
}

void UINotEnoughCoins::OnInitialize(const std::any& data) {
    if (const auto* building = std::any_cast<Models::ModelBuilding>(&data); building != nullptr) {
        mBuilding = *building;
    }
    BindBalances(mUserRevenueCoins, RevenueCoins, RevenueBucks);
    if (Engine::Label* cost = GetScene().Resolve(BuksCostText)) {
        cost->SetText(std::to_string(BuksCost()));
    }
    if (!mBuilding) {
        Utils::Log::Error("[UINotEnoughCoins] Shown without a building; nothing to offer");
        SetOffersInteractable(false);
        return;
    }
    SetOffersInteractable(!IsVideoRunning());
    if (mAnalytics) {
        mAnalytics->OnNotEnoughCoins();
    }
}

void UINotEnoughCoins::ClickBucks() {
    if (!mBuilding) {
        return;
    }
    // Read once, so the amount spent and the amount reported are the same number.
    const int cost = BuksCost();
    if (TrySpendBucks(cost)) {
        SetOffersInteractable(false);
        if (mAnalytics) {
            mAnalytics->OnBoxPurchasedNotEnoughCoins(cost);
        }
        GenerateBoxes();
        Close();
    }
}

void UINotEnoughCoins::ClickVideo() {
    if (!mBuilding) {
        return;
    }
    PlayVideo([this](bool rewarded) {
        if (rewarded) {
            GenerateBoxes();
            if (mTasks) {
                mTasks->Video();
            }
        }
        Close();
    });
}

void UINotEnoughCoins::GenerateBoxes() {
    if (!mBuilding) {
        return;
    }
    // Each pass counts separately, so three boxes report three Get and Buy pairs.
    for (int i = 0; i < GoldenBoxesCount; ++i) {
        if (mGenerate) {
            mGenerate(*mBuilding);
        }
        if (mTasks) {
            mTasks->Get(mBuilding->Level);
            mTasks->Buy();
        }
    }
}

void UINotEnoughCoins::ClickClose() {
    Close();
}

} // namespace Game::UI
