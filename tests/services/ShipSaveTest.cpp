#include "SaveLaunch.h"
#include "ShipRig.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "services/ServiceTourist.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace Testing;

const DateTime Start = DateTime::FromParts(2025, 6, 1, 12, 0, 0);

// One launch of the game's save over the store file, with the ship on its
// named values; `now` is the clock at the launch.
struct Launch {
    Launch(const std::string& path, DateTime now)
        : Store(Open(path)),
          Save(*Store, [](Game::Container&) { return Game::Services::StoredKeys::StateItems{}; }),
          Rig(Save.Values, now) {
        // The board works the rate out again at every launch.
        Rig.CoinsPerSecond->SetValue(7);
        Rig.Initialize();
    }

    static std::unique_ptr<Engine::SqlitePreferenceStore> Open(const std::string& path) {
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
        EXPECT_TRUE(opened.Ok()) << opened.Error;
        return std::move(opened.Store);
    }

    // The HUD's unload button: it pays the revenue shown only on Ok.
    void Unload() {
        if (Rig.Ship->ClickOnShip() == Results::Ok) {
            Rig.Coins->SetValue(Rig.Coins->Value() + Rig.UnloadRevenue->Value());
            Rig.UnloadRevenue->SetValue(0);
        }
    }

    std::unique_ptr<Engine::SqlitePreferenceStore> Store;
    SaveLaunch Save;
    ShipRig Rig;
};

TEST(ShipSaveTest, ATripOutlivesAQuitAndPaysOnceAfterTheRelaunch) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    DateTime departure;
    BigInteger shown;
    {
        Launch first(path, Start);
        // The first ship's level is reached and the ship goes out.
        first.Rig.World.GlobalBuildingLevel->SetValue(3);
        first.Rig.BuildingLevel->SetValue(3);
        ASSERT_EQ(first.Rig.Ship->ClickOnShip(), Results::Ok);
        first.Rig.Seconds(32);
        departure = first.Rig.DepartureTime->Value();
        shown = first.Rig.UnloadRevenue->Value();
        // 5 tourists x 120 s x 7 coins a second.
        EXPECT_EQ(shown, 4200);
        ASSERT_TRUE(first.Save.Storage.SaveSettings());
    }
    {
        // A minute later by the clock the ship is still out, and it comes
        // back when the trip's 120 s since the departure are up.
        Launch second(path, Start + TimeSpan::FromSeconds(92));
        EXPECT_EQ(second.Rig.Ship->CurrentState(), ShipStates::OutOfDockRestore);
        EXPECT_EQ(second.Rig.Last(), ShipStates::OutOfDock);
        second.Rig.Seconds(31);
        ASSERT_EQ(second.Rig.Last(), ShipStates::Arriving);
        // The save keeps the departure to the second.
        EXPECT_NEAR((second.Rig.PublishedAt.back() - departure).TotalSeconds(), 120.0, 1.1);
        second.Rig.Seconds(2.1);
        ASSERT_EQ(second.Rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
        EXPECT_EQ(second.Rig.UnloadRevenue->Value(), shown);
        second.Unload();
        EXPECT_EQ(second.Rig.Coins->Value(), shown);
        ASSERT_TRUE(second.Save.Storage.SaveSettings());
    }
    Launch third(path, Start + TimeSpan::FromSeconds(3600));
    EXPECT_EQ(third.Rig.Ship->CurrentState(), ShipStates::InDockEmpty);
    EXPECT_EQ(third.Rig.Coins->Value(), shown);
    EXPECT_EQ(third.Rig.Load->Value(), 0);
}

} // namespace
