// The upgraded-house offer a box asks for as it opens: the rules in their
// order, and the building it offers.

#include "field/ServiceUpgrade.h"

#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "platform/ads/AdBlocker.h"
#include "services/WorldRig.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Views::ServiceUpgrade;

class ServiceUpgradeTest : public ::testing::Test {
protected:
    ServiceUpgradeTest() {
        offer.SetWorldService(world.World.get());
        offer.SetRandom(random);
        offer.SetHouseUpgradeStartLevel(3);
        offer.SetHouseUpgradeChance(0.1f);
        Platform::Advertise::AdBlocker blocker;
        blocker.Rules.push_back([this] { return adAllowed; });
        offer.SetAdBlocker(std::move(blocker));
    }

    Game::Models::ModelCity& NewYork() { return world.CityOf(Testing::City::NewYork); }

    Testing::WorldRig world;
    std::shared_ptr<Testing::ScriptedRandom> random = std::make_shared<Testing::ScriptedRandom>();
    bool adAllowed = true;
    ServiceUpgrade offer;
};

struct OfferCase {
    const char* Name;
    bool AdAllowed;
    // 0-based, as the city keeps it.
    int UserLevel;
    int UserBuildingLevelMax;
    // The draw; none: the rules before it said no and nothing is drawn.
    std::optional<float> Roll;
    // The offered global level; none: no offer.
    std::optional<int> Offered;
};

// New York holds global levels 0 to 19; its top is 19.
TEST_F(ServiceUpgradeTest, EachRuleInItsOrderAndTheBuildingOffered) {
    const std::vector<OfferCase> cases = {
        {"an ad would be too soon", false, 5, 7, std::nullopt, std::nullopt},
        {"shown level 2 is below the start level", true, 1, 7, std::nullopt, std::nullopt},
        {"shown level 3 with the roll at the chance", true, 2, 7, 0.1f, 7},
        {"a roll above the chance", true, 5, 7, 0.11f, std::nullopt},
        {"a roll of 0", true, 5, 7, 0.0f, 7},
        {"the best building is the city's top: the one below it", true, 5, 19, 0.05f, 18},
        {"the best building is past the city's slice", true, 5, 25, 0.05f, 18},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.Name);
        adAllowed = c.AdAllowed;
        NewYork().UserLevel->SetValue(c.UserLevel);
        NewYork().UserBuildingLevelMax->SetValue(c.UserBuildingLevelMax);
        if (c.Roll) {
            random->PushValue(*c.Roll);
        }
        const std::optional<Game::Models::ModelBuilding> upgrade = offer.GetUpgrade();
        EXPECT_TRUE(random->Exhausted());
        ASSERT_EQ(upgrade.has_value(), c.Offered.has_value());
        if (upgrade) {
            EXPECT_EQ(upgrade->Level, *c.Offered);
            EXPECT_EQ(upgrade->City, Testing::City::NewYork);
        }
    }
}

// In London the best building is a London one: the global ladder, not the
// city's own slice from 0.
TEST_F(ServiceUpgradeTest, OffersTheActiveCitysBuildingByGlobalLevel) {
    world.CurrentCity->SetValue(Testing::City::London);
    world.World->Initialize();
    Game::Models::ModelCity& london = world.CityOf(Testing::City::London);
    ASSERT_EQ(world.World->ActiveCity(), &london);
    london.UserLevel->SetValue(4);
    london.UserBuildingLevelMax->SetValue(23);
    random->PushValue(0.0f);
    const std::optional<Game::Models::ModelBuilding> upgrade = offer.GetUpgrade();
    ASSERT_TRUE(upgrade.has_value());
    EXPECT_EQ(upgrade->Level, 23);
    EXPECT_EQ(upgrade->City, Testing::City::London);
}

// The real rule of the time between ads over "LastAdWatchedAt".
TEST_F(ServiceUpgradeTest, NoOfferWithinTheTimeBetweenAdsOfTheLastOneWatched) {
    auto lastAd = std::make_shared<Game::Utils::Parameter<std::string>>(std::string());
    Platform::Advertise::AdBlocker blocker;
    blocker.Rules.push_back(
        Platform::Advertise::AdBlocker::WatchAdTimeout(lastAd, 60, [this] { return world.Now; }));
    offer.SetAdBlocker(std::move(blocker));
    NewYork().UserLevel->SetValue(5);
    NewYork().UserBuildingLevelMax->SetValue(4);

    lastAd->SetValue(
        Platform::Advertise::AdBlocker::Stamp(world.Now - Game::Utils::TimeSpan::FromSeconds(30)));
    EXPECT_FALSE(offer.GetUpgrade().has_value());
    lastAd->SetValue(
        Platform::Advertise::AdBlocker::Stamp(world.Now - Game::Utils::TimeSpan::FromSeconds(61)));
    random->PushValue(0.0f);
    EXPECT_TRUE(offer.GetUpgrade().has_value());
}

} // namespace
