#pragma once

#include "core/models/ModelBuilding.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/Task.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace Game::UI {

class IShopBoard;
class IShopRewardedAd;

// The building shop's offer: one entry per building level of every city, with
// how often it was bought for coins and what it costs now. The shop window,
// its rows and the HUD's quick-build button read the entries from the named
// value "ShopState"; the save keeps the counts under "StoreState".
class UIShopService {
public:
    // The saved form of one entry.
    struct State {
        std::int64_t PurchaseCount = 0;
        bool operator==(const State&) const = default;
    };

    class StateInfo {
    public:
        explicit StateInfo(std::optional<Models::ModelBuilding> model);

        const Utils::BigInteger& Cost() const { return mCost; }
        std::int64_t PurchaseCount() const { return mPurchaseCount; }
        const std::optional<Models::ModelBuilding>& Model() const { return mModel; }

        void IncrementPurchaseCount();
        // A count below zero (a damaged save) reads as none bought.
        void Set(const State& state);
        State GetState() const { return {mPurchaseCount}; }
        // BuildingPrice x CostCoef^count, the factor taken in single
        // precision (as the price table was tuned) and cut to hundredths.
        void RefreshCost();

        bool operator==(const StateInfo&) const = default;

    private:
        std::int64_t mPurchaseCount = 0;
        std::optional<Models::ModelBuilding> mModel;
        Utils::BigInteger mCost;
    };

    using Entries = std::vector<StateInfo>;

    // The price after `count` purchases of `model`.
    static Utils::BigInteger Price(const Models::ModelBuilding& model, std::int64_t count);

    void SetLevel(IShopBoard* level) { mLevel = level; }
    IShopBoard* Level() const { return mLevel; }
    // Every city's buildings in level order: entry i has Level i.
    void SetModelBuildings(std::vector<Models::ModelBuilding> buildings) {
        mModelBuildings = std::move(buildings);
    }
    const std::vector<Models::ModelBuilding>& ModelBuildings() const { return mModelBuildings; }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetShopState(std::shared_ptr<Utils::Parameter<Entries>> state) { mShopState = std::move(state); }
    const std::shared_ptr<Utils::Parameter<Entries>>& ShopState() const { return mShopState; }
    // None until the ad mediator exists: the video path then grants nothing.
    void SetAdMediator(IShopRewardedAd* mediator) { mAdMediator = mediator; }
    IShopRewardedAd* AdMediator() const { return mAdMediator; }

    // At start-up after the save has loaded: the entries if there are none,
    // then "ShopState" is told.
    void Initialize();
    // From the save on load: counts by index, elements past the table
    // ignored; "ShopState" is told once.
    void SetState(const std::vector<State>& states);
    std::vector<State> GetState() const;

    // The entry of `level`; none for a level outside the table.
    const StateInfo* Find(int level) const;

    // Buys one building of `model` for coins. False, with nothing charged and
    // nothing placed or queued, when the coins are short or no plot takes the
    // building now.
    bool CreateBuilding(const Models::ModelBuilding& model);
    // Grants `buildingsCount` buildings of `model` for a rewarded video (or
    // without one when `forced`); the count and the price stay. True when
    // the buildings were granted.
    Utils::Task<bool> CreateBuildingByVideo(Models::ModelBuilding model, bool forced, int buildingsCount);

private:
    void InitBaseState();
    // Tells "ShopState" once, also when the entries read as before.
    void Publish();

    IShopBoard* mLevel = nullptr;
    IShopRewardedAd* mAdMediator = nullptr;
    std::vector<Models::ModelBuilding> mModelBuildings;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Entries>> mShopState = std::make_shared<Utils::Parameter<Entries>>();
    // The entries live here and are published whole: a parameter hands out
    // only a read-only value.
    Entries mEntries;
};

void to_json(nlohmann::json& out, const UIShopService::State& state);
void from_json(const nlohmann::json& in, UIShopService::State& state);

} // namespace Game::UI
