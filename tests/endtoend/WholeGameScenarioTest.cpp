// The whole game, headless over the save on disk: a new game played through
// the screen by the scripted player until New York is complete and London is
// open, then thirty days of short sessions and long nights away, with the
// income earned away, the day's quests and the login run, and the ship at
// work. The books of the coins balance every turn, every relaunch brings
// every saved key back, nothing is logged as an error, and neither the scene
// nor the save grows with the days.
#include "GameRig.h"
#include "SaveOnDisk.h"
#include "ScenarioLog.h"
#include "ScriptedPlayer.h"
#include "core/MainFields.h"
#include "core/models/CityAvailableState.h"
#include "core/models/ModelCity.h"
#include "engine/Scene.h"
#include "framework/DateTime.h"
#include "main/Main.h"
#include "services/WorldService.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/ServiceTasksExtensions.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using Game::Config::City;
using Game::Config::CityAvailableState;
using Game::Utils::BigInteger;
using Testing::CoinBooks;
using Testing::GameRig;
using Testing::Joined;
using Testing::SaveOnDisk;
using Testing::ScriptedPlayer;

const Game::Models::ModelCity* CityOf(GameRig& rig, City alias) {
    const auto world = rig.GetMain().GetContainer()->Resolve<Game::Services::WorldService>();
    for (const auto& city : world->Cities()) {
        if (city->CityAlias == alias) {
            return city.get();
        }
    }
    return nullptr;
}

City ActiveCity(GameRig& rig) {
    const auto world = rig.GetMain().GetContainer()->Resolve<Game::Services::WorldService>();
    return world->ActiveCity() != nullptr ? world->ActiveCity()->CityAlias : City::NewYork;
}

// The days of the current login run the player has taken.
int DailyClaims(GameRig& rig) {
    const auto tasks = rig.GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>();
    const auto daily = Game::Services::ServiceTasksExtensions::FindDailyTask(*tasks);
    return daily ? daily->ClaimedSteps() : 0;
}

bool Open(GameRig& rig, City alias) {
    const Game::Models::ModelCity* city = CityOf(rig, alias);
    return city != nullptr && city->CityAvailableState == CityAvailableState::Available;
}

// The sanitizer build runs some twenty times slower: it plays the first hour
// of New York and two days of sessions, which reach every part of the game
// but the cities after the first.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Hours = 1;
constexpr int Days = 2;
#else
constexpr int Hours = 24;
constexpr int Days = 30;
#endif
// Between the player's turns the game runs in frames of 100 ms: the board's
// cycles, the ship's trips and the windows' animations are all longer.
constexpr int FrameRate = 10;
constexpr double SessionSeconds = 4 * 60.0;
// A short session's turns come every two seconds.
constexpr double SessionTurn = 2.0;

TEST(WholeGameScenarioTest, NewYorkToLondonThenThirtyDaysOfShortSessionsAndLongNightsAway) {
    Testing::ScenarioLog log;
    // A Monday morning.
    SaveOnDisk save(Game::Utils::DateTime::FromParts(2027, 3, 1, 8).Ticks(),
                    Testing::GameRig::FirstPlay::AsStored);
    Testing::PlayTotals totals;

    // Hours of play, ten minutes away between them (the income earned away
    // is offered from five minutes on), until London has opened.
    bool london = false;
    for (int hour = 0; hour < Hours && !london; ++hour) {
        SCOPED_TRACE("hour " + std::to_string(hour));
        if (hour > 0) {
            const std::vector<std::string> lost = save.Relaunched();
            EXPECT_TRUE(lost.empty()) << Joined(lost);
        }
        const std::unique_ptr<SaveOnDisk::Session> game = save.Launch(hour > 0 ? 10 * 60.0 : 0.0);
        ASSERT_NE(game, nullptr);
        {
            ScriptedPlayer player(game->Rig());
            player.SetFrameRate(FrameRate);
            if (hour == 0) {
                // A new player: the secretary leads the first play.
                ASSERT_TRUE(player.PlayTheFirstPlay()) << "the first-play tutorial was never passed";
            }
            player.PlayAll(60 * 60.0, 1.0, 120.0);
            totals.Add(player);
        }
        london = Open(game->Rig(), City::London);
        save.Leave(*game);
    }
    if (Hours > 1) {
        ASSERT_TRUE(london) << "London did not open in a day of play";
    }

    // Thirty days: a session in the morning and one in the evening, each a
    // few minutes, and the day and the night away between them. The first
    // goes to London, and each later one to a city that has opened since.
    struct Footprint {
        std::size_t Objects = 0;
        std::size_t Jobs = 0;
        std::size_t SaveBytes = 0;
    };
    std::vector<Footprint> sessions;
    const Testing::PlayTotals before = totals;
    int loginDays = 0;
    int lastClaimedDay = 0;
    bool wentToLondon = false;
    for (int day = 0; day < Days; ++day) {
        for (const double away : {10.5 * 3600.0, 13.0 * 3600.0}) {
            SCOPED_TRACE("day " + std::to_string(day) + (away < 12 * 3600.0 ? ", evening" : ", morning"));
            const std::vector<std::string> lost = save.Relaunched();
            EXPECT_TRUE(lost.empty()) << Joined(lost);
            const std::unique_ptr<SaveOnDisk::Session> game = save.Launch(away);
            ASSERT_NE(game, nullptr);
            GameRig& rig = game->Rig();
            {
                ScriptedPlayer player(rig);
                player.SetFrameRate(FrameRate);
                player.Settle(1.0);
                const bool moved = player.VisitTheNewestCity();
                wentToLondon = wentToLondon || (moved && ActiveCity(rig) == City::London);
                player.PlayAll(SessionSeconds, SessionTurn, 60.0);
                totals.Add(player);
            }
            // The login run: a day claimed is one more step, a new run starts at one.
            const int claimed = DailyClaims(rig);
            loginDays += claimed > lastClaimedDay   ? claimed - lastClaimedDay
                         : claimed < lastClaimedDay ? claimed
                                                    : 0;
            lastClaimedDay = claimed;
            sessions.push_back({rig.Backend().GetScene().ObjectCount(), rig.RunningJobs(), 0});
            save.Leave(*game);
            sessions.back().SaveBytes = save.Bytes();
            EXPECT_TRUE(game->Store().ValuesKeptAside().empty());
        }
    }
    // London open before the days began: the player went there. (The short
    // run of the sanitizer build may complete New York only in the days.)
    if (london) {
        EXPECT_TRUE(wentToLondon);
    }
    // The days away paid, the quests and the login run were taken, the ship
    // kept sailing.
    EXPECT_GT(totals.Income(CoinBooks::Source::OfflineEarnings),
              before.Income(CoinBooks::Source::OfflineEarnings));
    EXPECT_GE(loginDays, Days - 1);
    EXPECT_GT(totals.Claims, before.Claims);
    EXPECT_GT(totals.Sailings, before.Sailings + Days / 3);
    EXPECT_GT(totals.Income(CoinBooks::Source::ShipTourists), before.Income(CoinBooks::Source::ShipTourists));

    // Nothing piles up with the days: a session's scene, its running jobs
    // and the save stay as large as the first days had them (the save's
    // numbers may grow by a few digits).
    ASSERT_GE(sessions.size(), 4u);
    const auto largest = [&sessions](std::size_t from, std::size_t to, auto field) {
        std::size_t most = 0;
        for (std::size_t i = from; i < to; ++i) {
            most = std::max(most, sessions[i].*field);
        }
        return most;
    };
    const std::size_t early = sessions.size() / 4;
    const std::size_t last = sessions.size();
    EXPECT_LE(largest(early, last, &Footprint::Objects), largest(0, early, &Footprint::Objects) * 11 / 10);
    EXPECT_LE(largest(0, last, &Footprint::Jobs), 16u);
    EXPECT_LE(largest(early, last, &Footprint::SaveBytes),
              largest(0, early, &Footprint::SaveBytes) * 13 / 10);
    EXPECT_LE(save.FileBytes(), 64u * 1024u);
    EXPECT_TRUE(log.Errors().empty()) << Joined(log.Errors());
}

} // namespace
