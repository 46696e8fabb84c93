/*
 * Drives a TouristPlugin with a ship service and a wired board, checking how tourists reach
 * buildings and turn into coins. Setting the offline reward shares the city's tourists among the
 * opened buildings. A click, drag, trash or merge then pays a building's count times the price of
 * one tourist and empties it. Payments go to the ship rig's coins, whose every change the fixture
 * records, so tests can check the order as well as the sum.
 */
#include "field/plugins/TouristPlugin.h"

#include "PluginFixture.h"
#include "engine/GameObject.h"
#include "services/ShipRig.h"

#include <gmock/gmock.h>
#include <memory>
#include <vector>

namespace FieldTesting {
namespace {

using Game::Plugins::ViewLevel::TouristPlugin;
using ::testing::ElementsAre;

// A board of four plots and the ship service of a world whose city holds
// seven tourists; each offline tourist pays 500 of an offline reward of 1000.
class TouristPluginTest : public PluginFixture {
protected:
    Testing::ShipRig ship;
    std::shared_ptr<TouristPlugin> tourists;
    std::vector<ViewBuilding*> buildings;
    std::vector<BigInteger> balances;

    void SetUp() override {
        // Half of an offline reward of 1000 makes the 500 each tourist pays.
        ship.Ship->TouristOfflineCoef = 0.5f;
        ship.Initialize();
        ship.Tourists().TouristsCurrentAmount->SetValue(7);
        tourists = std::make_shared<TouristPlugin>(ship.Ship);
        BuildEconomy(Open(4), 4);
        // Added once BuildEconomy has made the level, and before the board starts.
        level->Plugins().Add(tourists);
        Start();
        buildings = {Put(0, 1), Put(1, 2), Put(2, 0, true), Put(3, 3)};
        level->PublishFields();
        ship.Coins->Subscribe([this](const BigInteger& coins) { balances.push_back(coins); });
        // Drops what the setup recorded, so later checks on the events see the test's own actions
        // alone.
        events.clear();
    }

    std::vector<BigInteger> Counts() const {
        std::vector<BigInteger> counts;
        for (const ViewBuilding* b : buildings) {
            counts.push_back(b->TouristsCount());
        }
        return counts;
    }
};

TEST_F(TouristPluginTest, AnOfflineRewardSharesTheCitysTouristsOverTheOpenBuildings) {
    ship.OfflineReward->SetValue(0);
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 0, 0));
    // 7 / 3 gives 2 each, and the one left over goes to nobody.
    ship.OfflineReward->SetValue(1000);
    // 7 over 3 unpacked buildings; the box gets none.
    EXPECT_THAT(Counts(), ElementsAre(2, 2, 0, 2));
    // Sharing does not use up the city's own count.
    EXPECT_EQ(ship.Tourists().TouristsCurrentAmount->Value(), 7);
    EXPECT_TRUE(buildings[0]->SpriteTourists()->GetGameObject().ActiveSelf());
}

TEST_F(TouristPluginTest, TouchingABuildingPaysItsTouristsOnce) {
    ship.OfflineReward->SetValue(1000);
    tourists->OnClick(*buildings[0]);
    tourists->OnClick(*buildings[0]);
    tourists->OnDragged(true, *buildings[1]);
    tourists->OnTrashed(*buildings[2]);
    // The first click pays 2 x 500 and the second finds nobody left. The drag pays 1000 more, and
    // the trashed box had no tourists, so it adds no entry.
    EXPECT_THAT(balances, ElementsAre(1000, 2000));
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 0, 2));
    EXPECT_EQ(ship.Stats->ReceivedCoinsTourist, 2000);
    EXPECT_EQ(ship.Analytics->IconClicks, 1);
    // The coin sound comes with the floating text, in the next job pass.
    Frames(1, 0.1f);
    EXPECT_THAT(Lines("sound."), ElementsAre("sound.CoinsReceived", "sound.CoinsReceived"));
}

TEST_F(TouristPluginTest, AMergePaysTheSourceThenTheTarget) {
    ship.OfflineReward->SetValue(1000);
    // Uneven counts make the order visible: the source pays 3 x 500 = 1500 first, then the target
    // adds 500. The other way round, the first balance would be 500.
    buildings[0]->SetTouristsCount(3);
    buildings[1]->SetTouristsCount(1);
    tourists->OnMerged(*buildings[0], *buildings[1]);
    EXPECT_THAT(balances, ElementsAre(1500, 2000));
}

TEST_F(TouristPluginTest, AHugeCountPaysAsTheLargestOneNotAsANegativeOne) {
    ship.OfflineReward->SetValue(1000);
    buildings[0]->SetTouristsCount(BigInteger::Pow10(12));
    tourists->OnClick(*buildings[0]);
    // The count of 10^12 is held to 2147483647, the largest 32-bit signed integer, before it is
    // multiplied by 500.
    EXPECT_EQ(ship.Coins->Value(), BigInteger(2147483647) * BigInteger(500));
}

TEST_F(TouristPluginTest, ThePaySparklesForASecond) {
    buildings[0]->SetTouristsCount(1);
    Engine::GameObject* sparkle = buildings[0]->RevenueTouristsFx();
    ASSERT_NE(sparkle, nullptr);
    // Switched off by hand first, so finding it active later proves that the payment did it.
    sparkle->SetActive(false);
    tourists->OnClick(*buildings[0]);
    Frames(2, 0.1f);
    EXPECT_TRUE(sparkle->ActiveSelf());
    // Brings the total to 1.4 seconds, well past the one second it lasts.
    Frames(12, 0.1f);
    EXPECT_FALSE(sparkle->ActiveSelf());
}

} // namespace
} // namespace FieldTesting
