/*
 * Checks, by calling the board's OnMerge directly with the experience plugin registered before
 * Start, that a merge credits the city with the experience of the level merged, not of the level
 * it makes.
 */
#include "field/plugins/CalculatorExperiencePlugin.h"

#include "PluginFixture.h"

namespace FieldTesting {
namespace {

class ExperienceTest : public PluginFixture {};

TEST_F(ExperienceTest, EachMergeAddsTheMergedLevelsExperienceAlsoWhenItCompletesTheCity) {
    BuildEconomy(Open(5), 5);
    level->Plugins().Add(std::make_shared<Game::Plugins::ViewLevel::CalculatorExperiencePlugin>());
    Start();
    // Starting from 100 rather than zero shows that experience is added, not written over: 100 +
    // 15 = 115, then 115 + 35 = 150.
    world->NewYork->ExpAmount->SetValue(BigInteger(100));
    Put(0, 1);
    Put(1, 1);
    Put(2, 3);
    Put(3, 3);
    Put(4, 2);

    ASSERT_TRUE(level->OnMerge(*plots[0], *plots[1]));
    EXPECT_EQ(world->NewYork->ExpAmount->Value(), BigInteger(100 + 15)) << "level 1's, not level 2's";
    // 3 + 3 makes New York's top building: the experience is still level 3's.
    ASSERT_TRUE(level->OnMerge(*plots[2], *plots[3]));
    EXPECT_EQ(world->NewYork->ExpAmount->Value(), BigInteger(100 + 15 + 35));
    EXPECT_EQ(Lines("world.TryActivateNextCity"),
              Events({"world.TryActivateNextCity(2)", "world.TryActivateNextCity(4)"}));
    // A refused drop and a move give nothing.
    EXPECT_FALSE(level->OnMerge(*plots[4], *plots[3]));
    // The first merge emptied plot 0, so this is a move; it returns true just as a merge does.
    EXPECT_TRUE(level->OnMerge(*plots[4], *plots[0]));
    EXPECT_EQ(world->NewYork->ExpAmount->Value(), BigInteger(150));
    EXPECT_EQ(world->London->ExpAmount->Value(), BigInteger(0));
}

} // namespace
} // namespace FieldTesting
