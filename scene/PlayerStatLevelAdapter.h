#pragma once

#include "field/IPlayerStatLevel.h"
#include "ui/IHudPlayerStatLevel.h"

#include <memory>

namespace Game::Services {
class ModelPlayerStatLevel;
}

namespace Game::Scenes {

// The level statistics as the board's plugins and the HUD write them: one
// model, seen through the narrow interface of each layer.
class PlayerStatLevelAdapter final : public Views::IPlayerStatLevel, public UI::IHudPlayerStatLevel {
public:
    explicit PlayerStatLevelAdapter(std::shared_ptr<Services::ModelPlayerStatLevel> stats)
        : mStats(std::move(stats)) {}

    void AddReceivedCoinsBuilding(const Utils::BigInteger& coins) override;
    void AddSpentCoinsBuilding(const Utils::BigInteger& coins) override;
    void AddReceivedCoinsTourist(const Utils::BigInteger& coins) override;

private:
    std::shared_ptr<Services::ModelPlayerStatLevel> mStats;
};

} // namespace Game::Scenes
