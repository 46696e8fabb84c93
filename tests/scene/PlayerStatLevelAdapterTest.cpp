/*
 * Checks that one adapter, used through the board's interface and through the HUD's, adds to
 * separate sums of the same statistics object: 30 and 12 make 42 received, 100 is spent, and the
 * tourist sum stays 0.
 */
#include "scene/PlayerStatLevelAdapter.h"

#include "services/ModelPlayerStatLevel.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(PlayerStatLevelAdapterTest, TheBoardAndTheHudWriteTheirOwnSums) {
    auto stats = std::make_shared<Game::Services::ModelPlayerStatLevel>();
    auto adapter = std::make_shared<Game::Scenes::PlayerStatLevelAdapter>(stats);
    std::shared_ptr<Game::Views::IPlayerStatLevel> board = adapter;
    std::shared_ptr<Game::UI::IHudPlayerStatLevel> hud = adapter;
    board->AddReceivedCoinsBuilding(30);
    board->AddReceivedCoinsBuilding(12);
    hud->AddSpentCoinsBuilding(100);
    EXPECT_EQ(stats->ReceivedCoinsBuilding, 42);
    EXPECT_EQ(stats->SpentCoinsBuilding, 100);
    EXPECT_EQ(stats->ReceivedCoinsTourist, 0);
}

} // namespace
