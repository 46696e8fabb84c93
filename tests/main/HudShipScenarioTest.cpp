#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "core/MainFields.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "field/ViewLevel.h"
#include "framework/Binding.h"
#include "framework/NumericsExtension.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "ui/UIHud.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Utils::BigInteger;
using Testing::GameRig;

bool Shown(const Engine::Component* widget) {
    return widget != nullptr && widget->GetGameObject().ActiveInHierarchy();
}

void TapButton(GameRig& rig, const Engine::Button& button) {
    const Engine::Vector2 at = GameRig::ScreenPointOf(button);
    rig.Backend().Tap(at.x, at.y);
    // The press and the release come in two frames.
    rig.Backend().Step();
    rig.Backend().Step();
}

// Every rise of the balance from its creation on, to tell the unload's pay
// from the board's.
class CoinRises {
public:
    explicit CoinRises(GameRig& rig)
        : mLast(rig.Coins()), mBinding(Game::Utils::Bind<BigInteger>(rig.Level().UserRevenueCoins(),
                                                                     [this](const BigInteger& now) {
                                                                         if (now > mLast) {
                                                                             mRises.push_back(now - mLast);
                                                                         }
                                                                         mLast = now;
                                                                     })) {}

    // The rises that are the amount `shown` on the unload button ("+1,234").
    int Matching(const std::string& shown) const {
        int count = 0;
        for (const BigInteger& rise : mRises) {
            count += "+" + Scripts::Utils::NumericsExtension::FormatM(rise) == shown ? 1 : 0;
        }
        return count;
    }

private:
    std::vector<BigInteger> mRises;
    BigInteger mLast;
    std::shared_ptr<Game::Utils::Binding<BigInteger>> mBinding;
};

// A game played for a minute (so the board earns, and a trip pays) and
// saved, then given the first ship's building level, as a player who has
// just unlocked it relaunches.
void SaveAtTheFirstShipsLevel(Engine::MemoryPreferenceStore& store) {
    {
        GameRig rig(store);
        ASSERT_TRUE(rig.StartUp());
        Testing::ScriptedPlayer player(rig);
        player.Play(60.0);
        rig.Backend().Pause();
    }
    store.SetInt(Game::MainFields::BuildingLevelField, 3);
    store.SetInt(Game::MainFields::GlobalBuildingLevelField, 3);
}

// Plays a new game until a merge makes the first ship's building (level 3).
void PlayUntilTheFirstShipsBuilding(GameRig& rig) {
    const std::shared_ptr<Game::Utils::Parameter<int>> reached =
        rig.GetMain().GetContainer()->Resolve<Game::Utils::Parameter<int>>(
            Game::MainFields::GlobalBuildingLevelField);
    Testing::ScriptedPlayer player(rig);
    for (int minute = 0; minute < 30 && reached->Value() < 3; ++minute) {
        player.Play(60.0);
    }
    ASSERT_GE(reached->Value(), 3) << "the first ship's building was not merged in half an hour";
    // A new level reached on the way is taken before the harbour.
    rig.Backend().Advance(0.5);
    player.TakeRewards();
}

TEST(HudShipScenarioTest, TheShipComesUpInTheSessionThatMergesTheFirstShipsBuilding) {
    Engine::MemoryPreferenceStore store;
    GameRig rig(store);
    ASSERT_TRUE(rig.StartUp());
    Game::UI::HudShipControls& ship = rig.Content().Hud.Window->Ship;
    EXPECT_FALSE(Shown(ship.ButtonShip()));
    PlayUntilTheFirstShipsBuilding(rig);
    rig.Backend().Advance(0.5);
    EXPECT_TRUE(Shown(ship.ButtonShip()));
    EXPECT_TRUE(ship.ButtonShip()->IsInteractable());
}

TEST(HudShipScenarioTest, TheShipSailsComesBackAndItsUnloadPaysTheRevenueShown) {
    Engine::MemoryPreferenceStore store;
    SaveAtTheFirstShipsLevel(store);
    GameRig rig(store);
    ASSERT_TRUE(rig.StartUp());
    Game::UI::HudShipControls& ship = rig.Content().Hud.Window->Ship;
    ASSERT_TRUE(Shown(ship.ButtonShip()));
    EXPECT_TRUE(ship.ButtonShip()->IsInteractable());
    EXPECT_FALSE(Shown(ship.ShipTimer()));

    TapButton(rig, *ship.ButtonShip());
    rig.Backend().Advance(2.5);
    ASSERT_TRUE(Shown(ship.ShipTimer()));
    EXPECT_FALSE(Shown(ship.ButtonShip()));
    // The first boat's trip is two minutes, a little of it gone.
    const std::string early = ship.TextShipTimer()->Text();
    EXPECT_TRUE(early == "01:59" || early == "01:58") << early;

    // Out for the rest of the trip, then docking with the tourists.
    rig.Backend().Advance(120.0);
    rig.Backend().Advance(3.0);
    ASSERT_TRUE(Shown(ship.ButtonTourists()));
    EXPECT_FALSE(Shown(ship.ShipTimer()));
    EXPECT_FALSE(ship.ButtonShip()->IsInteractable());
    const std::string shown = ship.TextTouristsRevenue()->Text();
    ASSERT_FALSE(shown.empty());
    ASSERT_NE(shown, "+0") << "the trip earned nothing";

    const CoinRises rises(rig);
    TapButton(rig, *ship.ButtonTourists());
    EXPECT_EQ(ship.TextTouristsRevenue()->Text(), "+0");
    EXPECT_TRUE(rig.Content().Field.TouristsBus->ActiveSelf()) << "the tourists ride into town";
    rig.Backend().Advance(4.2);
    // Back in the dock and ready to sail again.
    EXPECT_FALSE(Shown(ship.ButtonTourists()));
    EXPECT_TRUE(ship.ButtonShip()->IsInteractable());
    // One of the rises since the tap is the unload's, exactly what was shown.
    EXPECT_EQ(rises.Matching(shown), 1) << shown;
}

TEST(HudShipScenarioTest, AShipLeftMidTripComesBackOnTimeAfterARelaunchAndPaysOnce) {
    // The player's own save on disk, and the ship reached by playing.
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    std::int64_t leftAt = 0;
    {
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.Ok()) << opened.Error;
        GameRig rig(*opened.Store);
        ASSERT_TRUE(rig.StartUp());
        PlayUntilTheFirstShipsBuilding(rig);
        rig.Backend().Advance(0.5);
        TapButton(rig, *rig.Content().Hud.Window->Ship.ButtonShip());
        // Two minutes' trip, begun 2 s after the tap: quit with 90 s of it left.
        rig.Backend().Advance(32.0);
        ASSERT_TRUE(Shown(rig.Content().Hud.Window->Ship.ShipTimer()));
        rig.Backend().Pause();
        leftAt = rig.Backend().NowTicks();
    }
    // A minute away: 30 s of the trip are left, less the start-up's frames.
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(opened.Ok()) << opened.Error;
    GameRig rig(*opened.Store);
    rig.Backend().SetNow(leftAt + 60LL * 10'000'000LL);
    ASSERT_TRUE(rig.StartUp());
    Game::UI::HudShipControls& ship = rig.Content().Hud.Window->Ship;
    ASSERT_TRUE(Shown(ship.ShipTimer()));
    const std::string left = ship.TextShipTimer()->Text();
    EXPECT_TRUE(left >= "00:26" && left <= "00:30") << left;
    EXPECT_FALSE(Shown(ship.ButtonTourists()));
    rig.Backend().Advance(15.0);
    EXPECT_FALSE(Shown(ship.ButtonTourists()));
    rig.Backend().Advance(20.0);
    ASSERT_TRUE(Shown(ship.ButtonTourists()));
    const std::string shown = ship.TextTouristsRevenue()->Text();
    ASSERT_NE(shown, "+0") << "the restored trip earned nothing";

    const CoinRises rises(rig);
    TapButton(rig, *ship.ButtonTourists());
    rig.Backend().Advance(10.0);
    EXPECT_EQ(rises.Matching(shown), 1) << shown;
    EXPECT_EQ(ship.TextTouristsRevenue()->Text(), "+0");
}

} // namespace
