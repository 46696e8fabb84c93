/*
 * Checks how the level statistics' sums are saved and read back, how their texts are parsed, and
 * which parameters a new game's event carries. The save tests build a Launch over a store in
 * memory: its constructor loads the store into the statistics, SaveSettings writes them out, and a
 * second Launch over the same store plays the next run. The parsing and reset tests need no store
 * and pass texts straight through SetState and GetState.
 */
#include "SaveLaunch.h"
#include "WorldRig.h"
#include "core/Container.h"
#include "core/MainFields.h"
#include "core/storage/StoredKeys.h"
#include "engine/MemoryPreferenceStore.h"
#include "framework/BigInteger.h"
#include "services/ModelPlayerStat.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/PlayerStatLevelState.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Container;
using Game::Services::ModelPlayerStat;
using Game::Services::ModelPlayerStatLevel;
using Game::Services::PlayerStatLevelState;
using Game::Services::StoredKeys;
using Game::Utils::BigInteger;

// A launch of the save path with the statistics' record in its row.
struct Launch : Testing::SaveLaunch {
    explicit Launch(Engine::IPreferenceStore& store,
                    std::shared_ptr<ModelPlayerStatLevel> stats = std::make_shared<ModelPlayerStatLevel>())
        : SaveLaunch(store,
                     [stats](Container& values) {
                         // The factory hands out the same object the test holds in Stats, so what
                         // the load fills is what the test reads. It is registered before Prepare
                         // runs, because Prepare is given nothing but the container.
                         values.Register<ModelPlayerStatLevel>([stats](Container&) { return stats; });
                         StoredKeys::StateItems states;
                         states.push_back(PlayerStatLevelState::Prepare(values));
                         return states;
                     }),
          Stats(std::move(stats)) {}

    // Already loaded when the constructor ends: the base class is built first, and its setup
    // lambda has taken its own copy of the pointer before this member moves the argument away.
    std::shared_ptr<ModelPlayerStatLevel> Stats;
};

TEST(PlayerStatLevelTest, TheSumsSurviveARelaunchToTheLastDigit) {
    Engine::MemoryPreferenceStore store;
    // 10^99 + 7 has 100 digits and a last digit that a floating-point step on the way would lose.
    const BigInteger huge = BigInteger::Pow10(99) + BigInteger(7);
    {
        // The inner block ends the first launch before the second begins, and each Launch makes
        // new statistics by default, so the store is the only thing that carries the sums over.
        Launch first(store);
        first.Stats->ReceivedCoinsBuilding = huge;
        first.Stats->ReceivedCoinsLevel = 12;
        first.Stats->SpentCoinsBuilding = huge * BigInteger(3);
        first.Stats->ReceivedBuksLevel = 5;
        first.Stats->ReceivedCoinsTourist = huge + huge;
        ASSERT_TRUE(first.Storage.SaveSettings());
    }
    Launch second(store);
    EXPECT_EQ(second.Stats->ReceivedCoinsBuilding, huge);
    EXPECT_EQ(second.Stats->ReceivedCoinsLevel, 12);
    EXPECT_EQ(second.Stats->SpentCoinsBuilding, huge * BigInteger(3));
    EXPECT_EQ(second.Stats->ReceivedBuksLevel, 5);
    EXPECT_EQ(second.Stats->ReceivedCoinsTourist, huge + huge);
    EXPECT_EQ(huge.ToString().size(), 100u);
}

TEST(PlayerStatLevelTest, TheRecordFollowsTheSessionNumberInTheSaveWithItsFieldsByName) {
    Engine::MemoryPreferenceStore store;
    Launch launch(store);
    // Neighbours gives two empty texts for a key without a row, so this also shows that the record
    // has one.
    EXPECT_EQ(launch.Neighbours("PlayerStatLevel"),
              (std::pair<std::string, std::string>{"SessionNumber", "LastAdWatchedAt"}));

    launch.Stats->ReceivedCoinsTourist = 42;
    ASSERT_TRUE(launch.Storage.SaveSettings());
    // The whole text is compared: the sums are written as quoted text, in the order of their
    // names, and the untouched ones as "0" instead of being left out.
    EXPECT_EQ(store.GetString("PlayerStatLevel"),
              R"({"Name":"PlayerStatLevel","Value":{"ReceivedBuksLevel":"0","ReceivedCoinsBuilding":"0",)"
              R"("ReceivedCoinsLevel":"0","ReceivedCoinsTourist":"42","SpentCoinsBuilding":"0"}})");
}

TEST(PlayerStatLevelTest, ATextThatIsNoNumberReadsAsZeroAndTheOthersStay) {
    Testing::LogCapture log;
    ModelPlayerStatLevel stats;
    // A start value of 9 tells overwriting from keeping: the empty text given for this sum must
    // bring it down to 0.
    stats.ReceivedCoinsLevel = 9;
    // The texts go by position: building, level, spent, buks, tourist. A trailing letter, a
    // fraction and a leading space each make a text unreadable, while a minus sign is accepted.
    stats.SetState({"12x", "", "1.5", " 3", "-4"});
    EXPECT_EQ(stats.ReceivedCoinsBuilding, 0);
    EXPECT_EQ(stats.ReceivedCoinsLevel, 0);
    EXPECT_EQ(stats.SpentCoinsBuilding, 0);
    EXPECT_EQ(stats.ReceivedBuksLevel, 0);
    EXPECT_EQ(stats.ReceivedCoinsTourist, -4);
    // Empty is a missing sum, not damage.
    EXPECT_EQ(log.Count("[ModelPlayerStatLevel]"), 3);
}

TEST(PlayerStatLevelTest, ADamagedRecordInTheSaveKeepsTheSumsAtZero) {
    Engine::MemoryPreferenceStore store;
    // The sum stands here as a JSON number where the save writes text, and the other four fields
    // are absent. A result of 5 would mean the record was taken in after all.
    store.SetString("PlayerStatLevel", R"({"Name":"PlayerStatLevel","Value":{"ReceivedCoinsBuilding":5}})");
    Launch launch(store);
    EXPECT_EQ(launch.Stats->ReceivedCoinsBuilding, 0);
}

TEST(PlayerStatLevelTest, ResetStartsEverySumAgain) {
    ModelPlayerStatLevel stats;
    // Five different non-zero values, so a sum that Reset skipped would show up in the comparison.
    stats.SetState({"1", "2", "3", "4", "5"});
    stats.Reset();
    EXPECT_EQ(stats.GetState(), (ModelPlayerStatLevel::State{"0", "0", "0", "0", "0"}));
}

TEST(PlayerStatLevelTest, TheNineEventParametersOfANewGameInTheirOrder) {
    Testing::WorldRig rig;
    ModelPlayerStat stat;
    stat.CoinsAmount = std::make_shared<Game::Utils::Parameter<BigInteger>>(BigInteger(250));
    stat.BuksAmount = std::make_shared<Game::Utils::Parameter<BigInteger>>(BigInteger(3));
    stat.SessionNum = std::make_shared<Game::Utils::Parameter<int>>(0);
    stat.CoinsPerSec = std::make_shared<Game::Utils::Parameter<Platform::Utils::BigDecimal>>(
        Platform::Utils::BigDecimal(7.5));
    stat.FreeFieldAmount = std::make_shared<Game::Utils::Parameter<int>>(4);
    stat.TimeCoef = std::make_shared<Game::Utils::Parameter<float>>(100.0f);
    stat.World = rig.World;
    // The counts and the factor go out as numbers, the amounts as their text.
    const std::vector<ModelPlayerStat::EventParameter> expected = {
        {"coins_amount", BigInteger(250)},
        {"buks_amount", BigInteger(3)},
        {"exp_amount", BigInteger(0)},
        {"session_num", 0},
        {"coins_per_sec", Platform::Utils::BigDecimal(7.5)},
        {"level_num", 0},
        {"free_field_amount", 4},
        {"speedup_coefficient", 100.0f},
        {"city", std::string("NewYork")},
    };
    // Vectors compare element by element, so a changed order fails as well. The test sets nothing
    // for exp_amount and level_num, and both still go out as 0.
    EXPECT_EQ(stat.Parameters(), expected);
}

} // namespace
