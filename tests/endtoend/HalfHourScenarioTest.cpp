// Half an hour of a new game over the save on disk, played through the
// screen by the scripted player in three sessions: boxes, merges, the shop's
// quick-build, the ship, the tasks and the speed-up, the books of the coins
// balanced to the coin every turn, and at each relaunch every saved key
// brought back as the last session left it.
#include "GameRig.h"
#include "SaveOnDisk.h"
#include "ScriptedPlayer.h"
#include "ScenarioLog.h"
#include "framework/DateTime.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Game::Utils::BigInteger;
using Testing::CoinBooks;
using Testing::Joined;
using Testing::ScriptedPlayer;

TEST(HalfHourScenarioTest, ThreeSessionsOfTenMinutesKeepTheBooksAndEveryKeyComesBack) {
    Testing::ScenarioLog log;
    Testing::SaveOnDisk save(Game::Utils::DateTime::FromParts(2027, 3, 1, 9).Ticks());
    Testing::PlayTotals totals;
    for (int session = 0; session < 3; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        if (session > 0) {
            const std::vector<std::string> lost = save.Relaunched();
            EXPECT_TRUE(lost.empty()) << Joined(lost);
        }
        const std::unique_ptr<Testing::SaveOnDisk::Session> game = save.Launch();
        ASSERT_NE(game, nullptr);
        {
            ScriptedPlayer player(game->Rig());
            // Between its turns the player waits in frames of 50 ms: the
            // board's cycles are seconds long.
            player.SetFrameRate(20);
            player.PlayAll(10 * 60.0);
            totals.Add(player);
        }
        save.Leave(*game);
        EXPECT_EQ(save.Left().Count(), 35u);
        EXPECT_TRUE(save.Left().Missing().empty()) << Joined(save.Left().Missing());
    }
    // The half hour reached what a player reaches in it.
    EXPECT_GT(totals.Merges, 20);
    EXPECT_GT(totals.Purchases, 10);
    EXPECT_GT(totals.Income(CoinBooks::Source::Buildings), BigInteger(0));
    EXPECT_GT(totals.Income(CoinBooks::Source::ShipTourists), BigInteger(0));
    EXPECT_GT(totals.Sailings, 1);
    EXPECT_GT(totals.Claims, 0);
    EXPECT_GT(totals.SpeedUps, 0);
    EXPECT_TRUE(log.Errors().empty()) << Joined(log.Errors());
}

} // namespace
