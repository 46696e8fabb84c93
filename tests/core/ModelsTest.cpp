/*
 * Exercises the rules attached to the data rows: weighted picks, random gaps, level lookup, index
 * shifting and the parsing of task texts. Random numbers come from ScriptedRandom, which hands out
 * values queued by the test, so each result is exact and an unused draw can be detected. The
 * Normalize overloads convert levels counted from one in the data into zero-based ones, and each
 * table must pass through them a single time.
 */
#include "core/models/ModelBuilding.h"
#include "core/models/ModelExperience.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelPacking.h"
#include "core/models/ModelShip.h"
#include "core/models/ModelTask.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

using Game::Models::ModelExperience;
using Game::Models::ModelGenerator;
using Game::Services::ModelTask;
using Game::Utils::BigInteger;
using Testing::ScriptedRandom;

// Takes each level next to its weight, while the constructor wants both levels first and then both
// weights. The gap limits 10 and 20 are fixed because the level picks do not look at them.
ModelGenerator Generator(int a, int weightA, int b, int weightB) {
    return ModelGenerator(0, a, b, weightA, weightB, 10, 20);
}

TEST(ModelsTest, WeightedPickFollowsTheDrawnNumber) {
    struct Case {
        int A, WeightA, B, WeightB;
        // Numbers to be drawn, in order. An empty list means the pick must be settled without
        // asking for a random number.
        std::vector<int> Rolls;
        int Expected;
    };
    const Case cases[] = {
        {2, 3, 5, 1, {0}, 2},  {2, 3, 5, 1, {2}, 2},  {2, 3, 5, 1, {3}, 5}, // 3:1 -> r 0..2 is A, 3 is B
        {2, 0, 5, 4, {0}, 5},  {2, 0, 5, 4, {3}, 5},                        // weight 0 for A: always B
        {4, 7, 4, 9, {}, 4},                                                // equal levels: no draw
        {2, 0, 5, 0, {}, 2},   {2, -3, 5, -1, {}, 2},                       // nothing to weigh: A, no draw
        {2, -3, 5, 2, {1}, 5},                                              // a negative weight counts as 0
    };
    for (const Case& c : cases) {
        // A fresh source for each case keeps a leftover number from feeding the next one.
        ScriptedRandom random;
        for (int roll : c.Rolls) {
            random.PushRange(roll);
        }
        EXPECT_EQ(Generator(c.A, c.WeightA, c.B, c.WeightB).GetLevelBuilding(random), c.Expected);
        // An experience row with the same levels and weights has to choose as the generator does.
        // The rolls are queued again below because the first pick has used them up.
        const ModelExperience row(0, BigInteger(10), 4, 0, 0, c.A, c.B, c.WeightA, c.WeightB, 0,
                                  Game::Config::City::NewYork);
        for (int roll : c.Rolls) {
            random.PushRange(roll);
        }
        EXPECT_EQ(row.GetMinescreenBuildingLevel(random), c.Expected);
        // Fails if a queued roll was left over, meaning that a pick was made without the draw the
        // case expects.
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST(ModelsTest, TimeGapDrawsBelowTheMaximum) {
    // One number serves three calls, so only the first may draw. Its range 10 to 11 excludes the
    // upper end and can yield only 10; the other two ranges are empty.
    ScriptedRandom random{10};
    EXPECT_EQ(ModelGenerator(0, 0, 0, 1, 1, 10, 11).GetTimeGap(random), 10);
    EXPECT_EQ(ModelGenerator(0, 0, 0, 1, 1, 10, 10).GetTimeGap(random), 10); // no draw
    // Min above max: the empty range gives min rather than failing.
    EXPECT_EQ(ModelGenerator(0, 0, 0, 1, 1, 12, 5).GetTimeGap(random), 12);
    EXPECT_TRUE(random.Exhausted());
}

TEST(ModelsTest, FindCurrentLevelTakesTheFirstThresholdAboveTheExperience) {
    std::vector<ModelExperience> rows;
    for (int i = 0; i < 3; ++i) {
        // The thresholds are 100, 200 and 300 for indexes 0, 1 and 2.
        rows.emplace_back(i, BigInteger((i + 1) * 100), 4 + i, 0, 0, 1, 1, 1, 0, 0,
                          Game::Config::City::NewYork);
    }
    struct Case {
        int Experience;
        int ExpectedIndex;
    };
    // 99 is below 100 and gives row 0. Exactly 100 is no longer below it, so the search moves on
    // to 200 and gives row 1. 250 stops at 300. From 300 upwards no threshold is higher and the
    // last row is kept, so experience beyond the table is still valid.
    for (const Case c :
         {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{250, 2}, Case{300, 2}, Case{1000000, 2}}) {
        const ModelExperience* row = FindCurrentLevel(rows, BigInteger(c.Experience));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Index, c.ExpectedIndex) << c.Experience;
    }
    // An empty table has no last row to fall back on, so callers must be ready for null.
    EXPECT_EQ(Game::Models::FindCurrentLevel({}, BigInteger(5)), nullptr);
}

TEST(ModelsTest, NormalizeShiftsOnceAndOnlyTheDataLevels) {
    std::vector<Game::Models::ModelBuilding> buildings(1);
    buildings[0].Level = 1;
    Normalize(buildings);
    EXPECT_EQ(buildings[0].Level, 0);
    Normalize(buildings); // a second run is wrong, which is why it runs once
    EXPECT_EQ(buildings[0].Level, -1);

    std::vector<ModelGenerator> generators{ModelGenerator(1, 1, 2, 3, 1, 10, 20)};
    Normalize(generators);
    // The index and both levels drop by one, from 1, 1, 2 to 0, 0, 1. The weights 3 and 1 and the
    // gap limits stay.
    EXPECT_EQ(generators[0], ModelGenerator(0, 0, 1, 3, 1, 10, 20));

    std::vector<ModelExperience> experiences{
        ModelExperience(3, BigInteger(10), 4, 0, 0, 2, 5, 1, 1, 0, Game::Config::City::London)};
    Normalize(experiences);
    // Unlike a generator, an experience row keeps its Index; only the two building levels move,
    // from 2 and 5 to 1 and 4.
    EXPECT_EQ(experiences[0].Index, 3);
    EXPECT_EQ(experiences[0].MinescreenBuildingLevelA, 1);
    EXPECT_EQ(experiences[0].MinescreenBuildingLevelB, 4);
}

TEST(ModelsTest, PackingAndShipTripTime) {
    using Game::Models::ModelPacking;
    EXPECT_FALSE(ModelPacking::None().IsPacked());
    // An empty sprite name counts as unpacked, just like None.
    EXPECT_FALSE(ModelPacking(std::string()).IsPacked());
    EXPECT_TRUE(ModelPacking::UsualPacking().IsPacked());
    EXPECT_EQ(ModelPacking::UsualPacking().SpritePacking(), "Packing_01");
    EXPECT_EQ(ModelPacking::ShopPacking().SpritePacking(), "Packing_02");

    const Game::Models::ModelShip ship(1, "Boat", "ship_00", "ship_00_big", 3, 5, 120, 1.f,
                                       Game::Config::SoundType::Boat1);
    EXPECT_EQ(ship.TripTime, Game::Utils::TimeSpan::FromSeconds(120));
}

TEST(ModelsTest, TaskTextsParseIntoIndexAndValue) {
    struct Case {
        const char* Text;
        int Index;
        const char* Value;
    };
    // Parsing never fails. A text without a bar is all value with index 0, and empty pieces are
    // skipped, so "|7|" reads as "7". A part that is not a number becomes 0, and three parts give
    // 0 for both. The long digit string shows that the value is not cut to a machine integer.
    const Case cases[] = {
        {"2|3", 2, "3"}, {"100", 0, "100"},
        {"|7|", 0, "7"}, {"x|5", 0, "5"},
        {"4|y", 4, "0"}, {"1|2|3", 0, "0"},
        {"", 0, "0"},    {"123456789012345678901234567890", 0, "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        const ModelTask::ParseResult result = ModelTask::Parse(c.Text);
        EXPECT_EQ(result.Index, c.Index) << c.Text;
        EXPECT_EQ(result.Value.ToString(), c.Value) << c.Text;
    }
}

TEST(ModelsTest, TaskNormalizeMakesConditionIndexesZeroBased) {
    std::vector<ModelTask> rows{
        ModelTask(90, "get", 2, 4, "Builder Tycoon", "Get 50 Lv.7 buildings", 1, "7|40",
                  ModelTask::InfiniteWeight, "2|5"),
        ModelTask(10, "merge", 1, 1, "Hard-working Major", "Complete 100 merge building", 11, "100", 100,
                  "2|1"),
    };
    Normalize(rows);
    // Only the index before the bar moves, from 7 to 6; the amount 40 stays. The second row's
    // "100" has no index and must come through unchanged. AcceptLevel drops by one in both rows, 1
    // to 0 and 11 to 10.
    EXPECT_EQ(rows[0].CompleteCondition, "6|40");
    EXPECT_EQ(rows[0].CompleteConditionIndex(), 6);
    EXPECT_EQ(rows[0].CompleteConditionValue(), 40);
    EXPECT_EQ(rows[0].AcceptLevel, 0);
    EXPECT_EQ(rows[0].RewardType(), ModelTask::RewardTypeBucks);
    EXPECT_EQ(rows[0].RewardValue(), 5);
    EXPECT_TRUE(rows[0].IsWeightInfinite());
    EXPECT_EQ(rows[1].CompleteCondition, "100");
    EXPECT_EQ(rows[1].CompleteConditionIndex(), 0);
    EXPECT_EQ(rows[1].AcceptLevel, 10);
    EXPECT_FALSE(rows[1].IsWeightInfinite());

    // Parse would quietly read "x|10" as index 0. Normalize has to write a shifted index back, so
    // it throws on a text that has none to shift.
    std::vector<ModelTask> bad{ModelTask(5, "get", 2, 3, "", "", 1, "x|10", 1, "2|1")};
    EXPECT_THROW(Normalize(bad), std::invalid_argument);
}

} // namespace
