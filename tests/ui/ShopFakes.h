#pragma once

#include "core/models/ModelBuilding.h"
#include "framework/BigInteger.h"
#include "ui/IShopBoard.h"
#include "ui/IShopRewardedAd.h"

#include <string>
#include <vector>

namespace Testing {

// A board of `FreePlots` plots; what the shop placed or granted is listed, a
// grant without a plot goes to the queue the way the field keeps it.
struct FakeShopBoard final : Game::UI::IShopBoard {
    bool FieldsAvailable() const override { return FreePlots > 0; }
    bool PlaceBuilding(const Game::Models::ModelBuilding& model) override {
        if (FreePlots <= 0) {
            return false;
        }
        --FreePlots;
        Placed.push_back(model.Level);
        return true;
    }
    void GrantBuilding(const Game::Models::ModelBuilding& model) override {
        if (!PlaceBuilding(model)) {
            Queued.push_back(model.Level);
        }
    }
    void ResumeGenerator() override { ++Resumed; }

    int FreePlots = 0;
    std::vector<int> Placed;
    std::vector<int> Queued;
    int Resumed = 0;
};

struct FakeRewardedAd final : Game::UI::IShopRewardedAd {
    bool IsRewardedCanShow() const override { return CanShow; }
    Game::Utils::Task<bool> RewardableShow() override {
        ++Shown;
        co_return Rewards;
    }
    bool CanShow = true;
    bool Rewards = true;
    int Shown = 0;
};

// `count` New York buildings priced `price`, growing by `coef`.
inline std::vector<Game::Models::ModelBuilding> ShopLadder(int count, int price = 100, float coef = 1.5f) {
    std::vector<Game::Models::ModelBuilding> rows;
    for (int level = 0; level < count; ++level) {
        Game::Models::ModelBuilding row;
        row.Level = level;
        row.Name = "Building " + std::to_string(level);
        row.SpriteBuildingUI = "building_ui_" + std::to_string(level);
        row.SpriteLocked = "building_locked_" + std::to_string(level);
        row.BuildingPrice = Game::Utils::BigInteger(price) * Game::Utils::BigInteger(level + 1);
        row.CostCoef = coef;
        rows.push_back(row);
    }
    return rows;
}

} // namespace Testing
