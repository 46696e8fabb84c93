#include "field/plugins/GeneratorPlugin.h"

#include "PluginFixture.h"
#include "field/plugins/CalculatorCoinsPlugin.h"
#include "framework/SystemRandom.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <set>

namespace FieldTesting {
namespace {

using Game::Models::ModelGenerator;
using Game::Plugins::ViewLevel::GeneratorPlugin;
using ::testing::ElementsAre;

// New York starts at building level 0. Its row drops level 1 or 2, three to
// one, every 4 s; no random roll is spent on a gap of one length.
class GeneratorTest : public PluginFixture {
protected:
    std::shared_ptr<GeneratorPlugin> generator = std::make_shared<GeneratorPlugin>(*random);

    void Board(int plotCount, std::vector<ModelGenerator> rows = {ModelGenerator(0, 1, 2, 3, 1, 4, 4)}) {
        BuildEconomy(Open(plotCount), plotCount);
        level->SetModelGenerators(std::move(rows));
        level->Plugins().Add(generator);
        Start();
    }

    // One-second frames until the board's layout changes, at most `limit`;
    // the number of frames it took, or 0.
    int FramesUntilChange(int limit) {
        const std::string before = Layout();
        for (int frame = 1; frame <= limit; ++frame) {
            backend.Step(1.0f);
            if (Layout() != before) {
                return frame;
            }
        }
        return 0;
    }
};

TEST_F(GeneratorTest, GapsAreWholeSecondsFromTheMinimumUpToButNotTheMaximum) {
    Game::Utils::SystemRandom seeded(11);
    GeneratorPlugin drawing(seeded);
    Board(2);
    level->SetModelGenerators({ModelGenerator(0, 1, 2, 1, 1, 10, 20)});
    std::set<float> gaps;
    for (int i = 0; i < 500; ++i) {
        drawing.Initialize(*level);
        gaps.insert(drawing.CurrentTime());
    }
    EXPECT_EQ(gaps, (std::set<float>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    // One length spends no roll: the scripted source has none to give.
    level->SetModelGenerators({ModelGenerator(0, 1, 2, 1, 1, 7, 7)});
    generator->Initialize(*level);
    EXPECT_EQ(generator->CurrentTime(), 7.0f);
}

TEST_F(GeneratorTest, WhenTheGapEndsABoxOfALevelDrawnByWeightDropsOnTheFirstFreePlot) {
    Board(3);
    EXPECT_EQ(generator->CurrentTime(), 4.0f);
    // Rolls in [0, 4): below 3 is level 1, else level 2.
    for (int roll : {2, 3, 0}) {
        random->PushRange(roll);
    }
    // A 4 s gap at 1 s frames reaches exactly zero on the 4th and ends on the 5th.
    EXPECT_EQ(FramesUntilChange(10), 5);
    EXPECT_EQ(Layout(), "1b,-,-");
    EXPECT_EQ(FramesUntilChange(10), 5);
    EXPECT_EQ(FramesUntilChange(10), 5);
    EXPECT_EQ(Layout(), "1b,2b,1b");
    EXPECT_EQ(plots[1]->Building()->Packing(), ModelPacking::UsualPacking());
    EXPECT_THAT(Lines("sound."), ElementsAre("sound.BoxDropped", "sound.BoxDropped", "sound.BoxDropped"));
    EXPECT_THAT(Lines("analytics."), ::testing::SizeIs(3));
    EXPECT_TRUE(random->Exhausted());
}

TEST_F(GeneratorTest, QueuedBuildsGoFirstOnePerFrameAndThoseFramesHoldTheGap) {
    Board(3);
    Put(0, 0);
    Put(1, 0);
    Put(2, 0);
    for (int buildLevel : {2, 3, 1}) {
        EXPECT_EQ(level->GenerateBuilding(world->Ladder[buildLevel], ModelPacking::ShopPacking(), false),
                  nullptr);
    }
    // The gap ends on a full board: no box, and a new gap.
    Frames(5, 1.0f);
    EXPECT_EQ(Layout(), "0,0,0");
    EXPECT_EQ(generator->CurrentTime(), 4.0f);

    level->OnTag(*plots[2], "Trash");
    level->OnTag(*plots[0], "Trash");
    backend.Step(1.0f);
    EXPECT_EQ(Layout(), "2b,0,-");
    backend.Step(1.0f);
    EXPECT_EQ(Layout(), "2b,0,3b");
    EXPECT_EQ(generator->CurrentTime(), 4.0f) << "frames that placed a build did not run the gap";
    backend.Step(1.0f);
    EXPECT_EQ(generator->CurrentTime(), 3.0f);
    // The gap ends with level 1 still waiting: the queue is not skipped.
    Frames(4, 1.0f);
    EXPECT_EQ(Layout(), "2b,0,3b");
    level->OnTag(*plots[1], "Trash");
    backend.Step(1.0f);
    EXPECT_EQ(Layout(), "2b,1b,3b");
    EXPECT_THAT(level->BuildingTasks(), ::testing::IsEmpty());
}

TEST_F(GeneratorTest, GapsEndingOnAFullBoardAreNotMadeUpForLater) {
    Board(2);
    Put(0, 0);
    Put(1, 0);
    Frames(12, 1.0f);
    // Gaps ended on frames 5 and 10; the one running has 2 s left.
    EXPECT_EQ(generator->CurrentTime(), 2.0f);
    level->OnTag(*plots[1], "Trash");
    random->PushRange(0);
    EXPECT_EQ(FramesUntilChange(10), 3);
    EXPECT_EQ(Layout(), "0,1b");
}

TEST_F(GeneratorTest, WhilePausedNothingIsPlacedAndTheGapWaits) {
    Board(2);
    Put(0, 0);
    Put(1, 0);
    ASSERT_EQ(level->GenerateBuilding(world->Ladder[2], ModelPacking::ShopPacking(), false), nullptr);
    level->SetFreeze(true);
    EXPECT_TRUE(generator->IsPaused());
    level->OnTag(*plots[0], "Trash");
    Frames(3, 1.0f);
    EXPECT_EQ(Layout(), "-,0");
    EXPECT_EQ(generator->CurrentTime(), 4.0f);

    // Before the first merge a window closing leaves the generator paused.
    level->SetFreeze(false);
    EXPECT_TRUE(generator->IsPaused());
    Frames(3, 1.0f);
    EXPECT_EQ(Layout(), "-,0");

    firstMergeDone->SetValue(true);
    level->SetFreeze(true);
    level->SetFreeze(false);
    EXPECT_FALSE(generator->IsPaused());
    backend.Step(1.0f);
    EXPECT_EQ(Layout(), "2b,0");
}

TEST_F(GeneratorTest, WithNoRowForTheCitysProgressItLogsOnceDropsNothingAndIncomeGoesOn) {
    Testing::LogCapture log;
    auto calculator = std::make_shared<Game::Plugins::ViewLevel::CalculatorCoinsPlugin>();
    BuildEconomy(Open(3), 3);
    level->SetModelGenerators({ModelGenerator(2, 1, 2, 1, 1, 4, 4)});
    level->Plugins().Add(generator);
    level->Plugins().Add(calculator);
    Start();
    EXPECT_EQ(generator->CurrentTime(), GeneratorPlugin::DefaultGap);
    Put(0, 0);

    Frames(100, 1.0f);
    EXPECT_EQ(Layout(), "0,-,-");
    EXPECT_EQ(
        log.Count("[GeneratorPlugin] No generator row for building level 0; no boxes are dropped until one "
                  "applies"),
        1);
    EXPECT_EQ(Earned(), 7 * 16) << "level 0 pays 7 every 6 one-second frames";

    // A row that applies again is used from the next gap on.
    world->NewYork->UserBuildingLevelMax->SetValue(2);
    random->PushRange(0);
    EXPECT_GT(FramesUntilChange(11), 0);
    EXPECT_EQ(Layout(), "0,1b,-");
}

} // namespace
} // namespace FieldTesting
