/*
 * Keeps one priced entry per building and sells from those entries. InitBaseState fills mEntries
 * from the building table, and the index of an entry is its building level, which Find, the
 * purchase and the save all rely on. A coin purchase looks up the entry, places the building,
 * takes the coins, raises the count and publishes; the video path only places buildings and leaves
 * entries alone. The table has to be set before the first Initialize or SetState that should fill
 * the entries.
 */
#include "ui/UIShopService.h"

#include "framework/Log.h"
#include "ui/IShopBoard.h"
#include "ui/IShopRewardedAd.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace Game::UI {

using Utils::BigInteger;
using Utils::Log;

UIShopService::StateInfo::StateInfo(std::optional<Models::ModelBuilding> model) : mModel(std::move(model)) {
    RefreshCost();
}

void UIShopService::StateInfo::IncrementPurchaseCount() {
    ++mPurchaseCount;
    RefreshCost();
}

void UIShopService::StateInfo::Set(const State& state) {
    mPurchaseCount = state.PurchaseCount < 0 ? 0 : state.PurchaseCount;
    RefreshCost();
}

// Runs after each change of the count, so mCost agrees with mPurchaseCount. An entry without a
// model costs 0.
void UIShopService::StateInfo::RefreshCost() {
    mCost = mModel ? Price(*mModel, mPurchaseCount) : BigInteger(0);
}

BigInteger UIShopService::Price(const Models::ModelBuilding& model, std::int64_t count) {
    if (count <= 0) {
        return model.BuildingPrice;
    }
    // With a price of 1000, a CostCoef of 1.15 and a count of 2, the factor is 1.3225, cut to 132
    // hundredths, and the price is 1320.
    const double factor = static_cast<double>(std::pow(model.CostCoef, static_cast<float>(count)));
    double hundredths = std::trunc(factor * 100.0);
    // Past a few hundred purchases the single-precision factor runs out of
    // range; the price then stays at the largest one a double holds rather
    // than becoming no number at all.
    if (!std::isfinite(hundredths)) {
        // Negative infinity gives a price of 0. NaN fails the comparison and takes the upper
        // limit, as positive infinity does.
        hundredths = hundredths < 0 ? 0.0 : DBL_MAX;
    }
    // Multiplying before dividing keeps small prices alive: 5 * 132 / 100 is 6, while 5 / 100
    // first would already be 0.
    return model.BuildingPrice * BigInteger(hundredths) / BigInteger(100);
}

void UIShopService::InitBaseState() {
    // Entries are built once, so Initialize after SetState keeps the loaded counts, and a table
    // set later does not change them.
    if (!mEntries.empty()) {
        return;
    }
    mEntries.reserve(mModelBuildings.size());
    for (const Models::ModelBuilding& model : mModelBuildings) {
        mEntries.emplace_back(model);
    }
}

void UIShopService::Publish() {
    if (mShopState->Value() == mEntries) {
        mShopState->Notify();
    } else {
        mShopState->SetValue(mEntries);
    }
}

void UIShopService::Initialize() {
    InitBaseState();
    Publish();
}

void UIShopService::SetState(const std::vector<State>& states) {
    // A load may come before Initialize, so the entries are made here if needed. With 3 saved
    // states and 5 buildings, entries 3 and 4 keep the counts they have.
    InitBaseState();
    for (std::size_t i = 0; i < states.size() && i < mEntries.size(); ++i) {
        mEntries[i].Set(states[i]);
    }
    if (states.size() > mEntries.size()) {
        Log::Warning("[UIShopService] The saved shop has " + std::to_string(states.size()) + " entries for " +
                     std::to_string(mEntries.size()) + " buildings; the rest are ignored");
    }
    Publish();
}

std::vector<UIShopService::State> UIShopService::GetState() const {
    std::vector<State> states;
    states.reserve(mEntries.size());
    for (const StateInfo& entry : mEntries) {
        states.push_back(entry.GetState());
    }
    return states;
}

const UIShopService::StateInfo* UIShopService::Find(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= mEntries.size()) {
        return nullptr;
    }
    return &mEntries[static_cast<std::size_t>(level)];
}

bool UIShopService::CreateBuilding(const Models::ModelBuilding& model) {
    const StateInfo* entry = Find(model.Level);
    if (entry == nullptr || !mUserRevenueCoins || mLevel == nullptr) {
        Log::Error("[UIShopService] No purchase of level " + std::to_string(model.Level) +
                   ": the shop has no such entry, no coins or no field");
        return false;
    }
    const BigInteger cost = entry->Cost();
    // Coins equal to the cost are enough.
    if (cost > mUserRevenueCoins->Value()) {
        return false;
    }
    // Placed now or not at all: a building left in the build queue would be
    // a free one, handed out by a purchase that reports failure.
    if (!mLevel->PlaceBuilding(model)) {
        return false;
    }
    mUserRevenueCoins->SetValue(mUserRevenueCoins->Value() - cost);
    // Find has already checked the level, so the index is in range. The cost was copied above, so
    // the sum charged is the sum that was compared.
    mEntries[static_cast<std::size_t>(model.Level)].IncrementPurchaseCount();
    Publish();
    return true;
}

Utils::Task<bool> UIShopService::CreateBuildingByVideo(Models::ModelBuilding model, bool forced,
                                                       int buildingsCount) {
    bool rewarded = false;
    if (mAdMediator != nullptr) {
        rewarded = co_await mAdMediator->RewardableShow();
    }
    // Tested after the wait, because the field may be set or cleared while the video runs. A
    // forced grant still shows the video when there is a mediator, but ignores its result.
    if (!(rewarded || forced) || mLevel == nullptr) {
        co_return false;
    }
    for (int i = 0; i < buildingsCount; ++i) {
        mLevel->GrantBuilding(model);
    }
    co_return true;
}

void to_json(nlohmann::json& out, const UIShopService::State& state) {
    out = nlohmann::json{{"PurchaseCount", state.PurchaseCount}};
}

void from_json(const nlohmann::json& in, UIShopService::State& state) {
    // A missing key reads as 0. A negative count passes through here and is raised to 0 in
    // StateInfo::Set.
    state.PurchaseCount = in.value("PurchaseCount", std::int64_t{0});
}

} // namespace Game::UI
