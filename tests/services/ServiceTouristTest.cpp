/*
 * Drives the tourist ship's state machine through a simulated clock and compares two views of it:
 * the machine's own state and the list of states published to listeners. The two differ on
 * purpose, since a click moves the machine to OutOfDock at once while listeners first hear
 * Departuring. Each test sets up a rig from an optional save, calls Initialize, then alternates
 * clicks with simulated seconds. With the rig's default ship a trip takes 2 s to depart, 120 s
 * away and 2 s to arrive, and most waiting times below are built from those figures. Relaunches
 * are played by building a second rig from the first one's Save.
 */
#include "services/ServiceTourist.h"

#include "ShipRig.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Testing;

// A fine step for the cycle test, whose publication times are held to 0.1 s.
constexpr float Frame = 1.0f / 60.0f;

// Rounds to the nearest tick instead of truncating, so a span made from a double can be compared
// for equality.
TimeSpan Seconds(double seconds) {
    return TimeSpan(std::llround(seconds * TimeSpan::TicksPerSecond));
}

// A rig whose machine stands in `state`, reached the way the game gets there.
std::unique_ptr<ShipRig> RigIn(ShipStates state) {
    // The untouched defaults lead to InDockEmpty, which is why that state, and OutOfDock that
    // starts from it, need no case of their own.
    SavedTrip saved;
    switch (state) {
    case ShipStates::NotAvailable:
        saved.GlobalBuildingLevel = 0;
        saved.BuildingLevel = 0;
        break;
    case ShipStates::OutOfDockRestore:
        // One minute before the rig's clock, which starts at noon: 60 s of the 120 s trip are
        // gone, so the ship is still away at launch.
        saved.DepartureTime = DateTime::FromParts(2025, 6, 1, 11, 59, 0);
        saved.JourneyCount = 1;
        break;
    case ShipStates::InDockWithTourists:
        // A load without a departure time is what marks a docked ship in a save.
        saved.Load = 5;
        break;
    default:
        break;
    }
    auto rig = std::make_unique<ShipRig>(saved);
    rig->Initialize();
    // Only a click in the running game gives this state; a save made at sea comes back as
    // OutOfDockRestore instead.
    if (state == ShipStates::OutOfDock) {
        EXPECT_EQ(rig->Ship->ClickOnShip(), Results::Ok);
    }
    // Checks the starting point, so that a wrong setup is not mistaken for a wrong transition.
    // ASSERT_EQ cannot be used in a function that returns a value.
    EXPECT_EQ(rig->Ship->CurrentState(), state);
    return rig;
}

// Crosses 5 states with 5 events. The 8 listed pairs have their own outcome; the other 17 must be
// refused with JumpNotAvailable and leave the state alone.
TEST(ServiceTouristTest, OneTableOverEveryStateAndEvent) {
    struct Row {
        ShipStates From;
        ShipEvents Event;
        Results Result;
        ShipStates To;
    };
    using S = ShipStates;
    using E = ShipEvents;
    using R = Results;
    // Refused clicks are listed too, because they answer with a specific result instead of the
    // general JumpNotAvailable. TimerEnds and Retry have no row, so they are refused in every
    // state.
    const Row rows[] = {
        {S::NotAvailable, E::Enable, R::Ok, S::InDockEmpty},
        {S::NotAvailable, E::Click, R::ShipNotAvailable, S::NotAvailable},
        {S::InDockEmpty, E::Click, R::Ok, S::OutOfDock},
        {S::OutOfDock, E::Click, R::ShipDepratured, S::OutOfDock},
        {S::OutOfDock, E::Next, R::Ok, S::InDockWithTourists},
        {S::OutOfDockRestore, E::Click, R::ShipDepratured, S::OutOfDockRestore},
        {S::OutOfDockRestore, E::Next, R::Ok, S::InDockWithTourists},
        {S::InDockWithTourists, E::Click, R::Ok, S::InDockEmpty},
    };
    const S states[] = {S::NotAvailable, S::InDockEmpty, S::OutOfDock, S::OutOfDockRestore,
                        S::InDockWithTourists};
    const E events[] = {E::Enable, E::Click, E::TimerEnds, E::Next, E::Retry};
    for (S from : states) {
        for (E event : events) {
            // The refusal is the default, and a matching row replaces it. A new transition
            // therefore fails here until it gets a row.
            Row expected{from, event, R::JumpNotAvailable, from};
            for (const Row& row : rows) {
                if (row.From == from && row.Event == event) {
                    expected = row;
                }
            }
            // A fresh rig for each pair, since a successful Fire would change the starting state
            // of the next one.
            const std::unique_ptr<ShipRig> rig = RigIn(from);
            const std::string pair =
                std::to_string(static_cast<int>(from)) + " x " + std::to_string(static_cast<int>(event));
            EXPECT_EQ(rig->Ship->Fire(event), expected.Result) << pair;
            EXPECT_EQ(rig->Ship->CurrentState(), expected.To) << pair;
        }
    }
}

TEST(ServiceTouristTest, OneFullCyclePublishesItsStatesAtTheirTimes) {
    ShipRig rig;
    // A fraction on purpose: with the floor the revenue is 5 x 120 x 7 = 4200, without it 4740.
    rig.CoinsPerSecond->SetValue(7.9);
    rig.Initialize();
    const DateTime start = rig.World.Now;
    // Initialize publishes twice, so the entries of the cycle start at index 2.
    EXPECT_EQ(rig.Published, (std::vector<ShipStates>{ShipStates::NotAvailable, ShipStates::InDockEmpty}));
    ASSERT_TRUE(rig.PublishedShip());
    EXPECT_EQ(rig.PublishedShip()->Name, "Poor Boat");

    EXPECT_EQ(rig.Ship->ClickOnShip(), Results::Ok);
    // Told inside the click.
    EXPECT_EQ(rig.Last(), ShipStates::Departuring);
    // About 0.17 s into the departure: listeners still see Departuring, yet a second click is
    // already refused as departed.
    rig.Frames(10, Frame);
    EXPECT_EQ(rig.Ship->ClickOnShip(), Results::ShipDepratured);
    // Longer than the 2 + 120 + 2 = 124 s of the whole cycle.
    rig.Seconds(130, Frame);
    rig.Frames(10, Frame);
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);

    const std::vector<ShipStates> cycle = {ShipStates::Departuring, ShipStates::OutOfDock,
                                           ShipStates::Arriving, ShipStates::InDockWithTourists};
    // Must stop the test on a mismatch, because the lookups below index up to entry 5.
    ASSERT_EQ(std::vector<ShipStates>(rig.Published.begin() + 2, rig.Published.end()), cycle);
    const auto at = [&](std::size_t i) { return (rig.PublishedAt[i] - start).TotalSeconds(); };
    // A sequence moves to its next job on the next frame.
    EXPECT_NEAR(at(3), 2.0, 0.1);
    EXPECT_NEAR(at(4), 122.0, 0.1);
    EXPECT_NEAR(at(5), 124.0, 0.1);

    // 5 tourists x 120 s x floor(7.9).
    EXPECT_EQ(rig.UnloadRevenue->Value(), 4200);
    // The second click unloads: the 5 tourists move ashore and the load drops to 0, but the
    // journey count stays, as it lengthens the next trip.
    EXPECT_EQ(rig.Ship->ClickOnShip(), Results::Ok);
    EXPECT_EQ(rig.Last(), ShipStates::InDockEmpty);
    EXPECT_EQ(rig.Tourists().TouristsCurrentAmount->Value(), 5);
    EXPECT_EQ(rig.Load->Value(), 0);
    EXPECT_EQ(rig.JourneyCount->Value(), 1);
    EXPECT_EQ(rig.DepartureTime->Value(), DateTime::MinValue());
}

// The base time is multiplied by the growth factor once for each journey after the first: 600 s,
// then 600 x 1.5 = 900, then 900 x 1.5 = 1350. Counts 0 and 1 both give the base time.
TEST(ServiceTouristTest, TripTimesGrowWithTheJourneysInWholeMilliseconds) {
    ShipRig rig({}, {Ship(1, 3, 5, 600, 1.5f)});
    rig.Initialize();
    const ModelShip slow = Ship(1, 3, 5, 600, 1.5f);
    const ModelShip tiny = Ship(1, 3, 5, 1, 1.0006f);
    struct Case {
        const ModelShip& Of;
        int Journeys;
        TimeSpan Expected;
    };
    const Case cases[] = {
        {slow, 0, Seconds(600)},
        {slow, 1, Seconds(600)},
        {slow, 2, Seconds(900)},
        {slow, 3, Seconds(1350)},
        // 1.0006 s rounds up to the next millisecond, 1.0012 s down.
        {tiny, 2, TimeSpan::FromTicks(1001 * TimeSpan::TicksPerMillisecond)},
        {tiny, 3, TimeSpan::FromTicks(1001 * TimeSpan::TicksPerMillisecond)},
    };
    for (const Case& c : cases) {
        rig.JourneyCount->SetValue(c.Journeys);
        // The ship is an argument while the journey count comes from the rig, so `tiny` can be
        // measured without being in the rig's ship list.
        EXPECT_EQ(rig.Ship->ComputeTotalTripTime(c.Of), c.Expected) << c.Journeys;
    }

    // The journey is counted before the trip time, so the second trip is
    // the longer one.
    rig.JourneyCount->SetValue(0);
    for (double expected : {600.0, 900.0}) {
        rig.Ship->ClickOnShip();
        // Just past the 2 s departure, when the trip time is set.
        rig.Seconds(2.1);
        EXPECT_EQ(rig.ArrivalSpan->Value(), Seconds(expected));
        rig.Seconds(expected + 2.1);
        rig.Ship->ClickOnShip();
        // A ship that is not back and empty would not depart on the next click, so the second
        // round would mean nothing.
        ASSERT_EQ(rig.Ship->CurrentState(), ShipStates::InDockEmpty);
    }
}

TEST(ServiceTouristTest, RevenueAndRoomForTheLoad) {
    struct Case {
        int Maximum, Current;
        std::string RevenueCoinsPerSecond;
        int Revenue;
        Results Unload;
    };
    // The load is 10. 90 + 10 just fills 100 and earns 10 x 120 x 7 = 8400; 91 + 10 is one too
    // many, which earns nothing and blocks unloading. A rate of 0.99 floors to 0, but a worthless
    // load may still be unloaded.
    const Case cases[] = {
        {100, 90, "7.9", 8400, Results::Ok},
        {100, 91, "7.9", 0, Results::TouristLimitReached},
        {0, 0, "7.9", 0, Results::TouristLimitReached},
        {100, 0, "0.99", 0, Results::Ok},
    };
    for (const Case& c : cases) {
        ShipRig rig({}, {Ship(1, 3, 10, 120)});
        rig.CoinsPerSecond->SetValue(*Platform::Utils::BigDecimal::Parse(c.RevenueCoinsPerSecond));
        rig.Initialize();
        rig.SetRoom(c.Maximum, c.Current);
        rig.Ship->ClickOnShip();
        rig.Seconds(125);
        ASSERT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
        EXPECT_EQ(rig.UnloadRevenue->Value(), c.Revenue) << c.Current;
        // Leaves only what the click below publishes.
        rig.Published.clear();
        EXPECT_EQ(rig.Ship->ClickOnShip(), c.Unload) << c.Current;
        if (c.Unload == Results::Ok) {
            EXPECT_EQ(rig.Tourists().TouristsCurrentAmount->Value(), c.Current + 10);
            EXPECT_EQ(rig.Published, (std::vector<ShipStates>{ShipStates::InDockEmpty}));
        } else {
            // The load stays aboard and the ship in the dock.
            EXPECT_EQ(rig.Load->Value(), 10);
            EXPECT_EQ(rig.Tourists().TouristsCurrentAmount->Value(), c.Current);
            EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
            // Listeners get a value of its own for the refusal, while the machine stays in
            // InDockWithTourists and can be clicked again.
            EXPECT_EQ(rig.Published, (std::vector<ShipStates>{ShipStates::InDockWithTouristsNotUnloaded}));
        }
    }
}

TEST(ServiceTouristTest, ANewCityHoldsTouristsFromItsFirstLevelOn) {
    ShipRig rig;
    // Zeroed first, so the 100 below can only come from Initialize.
    rig.Tourists().TouristsMaximumAmount->SetValue(0);
    rig.Initialize();
    // Row 0 of New York in the rig's table.
    EXPECT_EQ(rig.Tourists().TouristsMaximumAmount->Value(), 100);
    rig.World.World->ActiveCity()->UserLevel->SetValue(2);
    EXPECT_EQ(rig.Tourists().TouristsMaximumAmount->Value(), 300);
}

TEST(ServiceTouristTest, ARelaunchFindsTheShipWhereTheClockSaysItIs) {
    // Equal to the rig's starting clock, so `now - Seconds(50)` is a trip 50 s old. The saves
    // below list departure time, journey count and load, then optionally the two building levels.
    const DateTime now = DateTime::FromParts(2025, 6, 1, 12, 0, 0);
    {
        // Docked with its load.
        ShipRig rig({DateTime::MinValue(), 1, 5});
        rig.CoinsPerSecond->SetValue(3);
        rig.Initialize();
        EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
        EXPECT_EQ(rig.Last(), ShipStates::InDockWithTourists);
        EXPECT_EQ(rig.UnloadRevenue->Value(), 5 * 120 * 3);
    }
    {
        // Mid-trip: 50 s of 120 gone.
        ShipRig rig({now - Seconds(50), 1, 5});
        rig.Initialize();
        // The restored trip has its own machine state, but listeners are told plain OutOfDock and
        // no departure is played again.
        EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::OutOfDockRestore);
        EXPECT_EQ(rig.Last(), ShipStates::OutOfDock);
        EXPECT_EQ(rig.ArrivalSpan->Value(), Seconds(70));
        // 69.9 s stays just short of the 70 s left, and the next 0.2 s crosses it.
        rig.Seconds(69.9);
        EXPECT_EQ(rig.Last(), ShipStates::OutOfDock);
        rig.Seconds(0.2);
        EXPECT_EQ(rig.Last(), ShipStates::Arriving);
        EXPECT_NEAR((rig.PublishedAt.back() - now).TotalSeconds(), 70.0, 0.15);
        rig.Seconds(2.1);
        EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
    }
    {
        // The trip ended while the game was closed: docked at once, the
        // revenue worked out again; unloaded, the next launch finds it empty.
        ShipRig rig({now - Seconds(3600), 1, 5});
        rig.CoinsPerSecond->SetValue(2);
        rig.Initialize();
        EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
        // Cleared on docking; a departure time left in place would be read as a trip by the next
        // launch.
        EXPECT_EQ(rig.DepartureTime->Value(), DateTime::MinValue());
        EXPECT_EQ(rig.UnloadRevenue->Value(), 5 * 120 * 2);
        EXPECT_EQ(rig.Ship->ClickOnShip(), Results::Ok);
        ShipRig next(rig.Save());
        next.Initialize();
        EXPECT_EQ(next.Ship->CurrentState(), ShipStates::InDockEmpty);
    }
    {
        // Both building levels are 2, below the first ship's 3, so the saved trip and load do not
        // bring the ship out. The second publication repeats NotAvailable where a usable ship
        // would report its dock state.
        ShipRig rig({now - Seconds(50), 1, 5, 2, 2});
        rig.Initialize();
        EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::NotAvailable);
        EXPECT_EQ(rig.Published,
                  (std::vector<ShipStates>{ShipStates::NotAvailable, ShipStates::NotAvailable}));
    }
}

// Load and departure time have to reach the save together: a load alone is restored as a docked
// ship, which would hand out tourists without a trip.
TEST(ServiceTouristTest, AKillDuringTheDepartureNeverDocksWithAFreeLoad) {
    ShipRig rig;
    rig.Initialize();
    rig.Ship->ClickOnShip();
    rig.Seconds(1);
    // The pause's save, then the process is killed.
    ShipRig relaunch(rig.Save());
    relaunch.Initialize();
    EXPECT_EQ(relaunch.Ship->CurrentState(), ShipStates::InDockEmpty);
    EXPECT_EQ(relaunch.Load->Value(), 0);

    // A save once the ship has left holds the whole trip.
    rig.Seconds(1.1);
    const SavedTrip left = rig.Save();
    EXPECT_NE(left.DepartureTime, DateTime::MinValue());
    EXPECT_EQ(left.Load, 5);
    EXPECT_EQ(left.JourneyCount, 1);
}

// After 60 s of the trip 60 s remain, and 30 frozen seconds take nothing off them. The ship is
// then still out after 59.8 s more and arriving after 60.2 s.
TEST(ServiceTouristTest, AFrozenTripArrivesLaterByTheFrozenTime) {
    ShipRig rig;
    rig.Initialize();
    rig.Ship->ClickOnShip();
    rig.Seconds(2.0 + 60);
    rig.Ship->SetIsShipArrivalTimerPaused(true);
    rig.Seconds(30);
    EXPECT_NEAR(rig.ArrivalSpan->Value().TotalSeconds(), 60.0, 0.15);
    rig.Ship->SetIsShipArrivalTimerPaused(false);
    rig.Seconds(59.8);
    EXPECT_EQ(rig.Last(), ShipStates::OutOfDock);
    rig.Seconds(0.4);
    EXPECT_EQ(rig.Last(), ShipStates::Arriving);
}

TEST(ServiceTouristTest, AForcedReturnEndsTheTripOnTheNextFrameAndCancelsItsReminder) {
    // The fourth ship: 2400 s, reminded.
    ShipRig rig({DateTime::MinValue(), 0, 0, 19, 19});
    rig.Initialize();
    rig.Ship->ClickOnShip();
    rig.Seconds(2.1);
    // Guards back(), which must not be called on an empty list.
    ASSERT_EQ(rig.Sender->Scheduled().size(), 1u);
    const std::int32_t reminder = rig.Sender->Scheduled().back().Id;

    // The premium window: frozen while shown, the video brings the ship
    // back, then the window goes and unfreezes.
    rig.Ship->SetIsShipArrivalTimerPaused(true);
    rig.Seconds(5);
    // The reminder is cancelled within the call, while the arrival waits for the next frame and
    // comes even though the timer is frozen.
    rig.Ship->ForceShipReturn();
    EXPECT_EQ(rig.Sender->Cancelled(), (std::vector<std::int32_t>{reminder}));
    EXPECT_EQ(rig.Last(), ShipStates::OutOfDock);
    rig.Frames(1);
    EXPECT_EQ(rig.Last(), ShipStates::Arriving);
    // Unfreezing after the trip is over must not bring a departure time back, or a save would look
    // like a ship at sea. The same is tried again once docked.
    rig.Ship->SetIsShipArrivalTimerPaused(false);
    EXPECT_EQ(rig.DepartureTime->Value(), DateTime::MinValue());
    rig.Seconds(2.1);
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
    rig.Ship->SetIsShipArrivalTimerPaused(false);
    EXPECT_EQ(rig.DepartureTime->Value(), DateTime::MinValue());

    // A save now docks the next launch with its load, never restores a trip.
    ShipRig relaunch(rig.Save());
    relaunch.Initialize();
    EXPECT_EQ(relaunch.Ship->CurrentState(), ShipStates::InDockWithTourists);
}

TEST(ServiceTouristTest, ATripKeepsItsLengthWhenALargerShipComesOnTheWay) {
    ShipRig rig;
    rig.CoinsPerSecond->SetValue(1);
    rig.Initialize();
    rig.Ship->ClickOnShip();
    rig.Seconds(2.0 + 60);
    const BigInteger revenue = rig.UnloadRevenue->Value();
    EXPECT_EQ(revenue, 5 * 120);

    // Level 8 is where the second ship starts. The global level is raised before the building's
    // own, as the new ship needs both.
    rig.World.GlobalBuildingLevel->SetValue(8);
    rig.BuildingLevel->SetValue(8);
    EXPECT_EQ(rig.Last(), ShipStates::Upgraded);
    EXPECT_EQ(rig.JourneyCount->Value(), 0);
    rig.Ship->SetIsShipArrivalTimerPaused(true);
    rig.Seconds(10);
    rig.Ship->SetIsShipArrivalTimerPaused(false);
    rig.Frames(1);
    // Freezing and unfreezing publish nothing, so Upgraded is still the last state, and the
    // remaining 60 s are neither cut by the pause nor stretched to the new ship's trip.
    EXPECT_EQ(rig.Last(), ShipStates::Upgraded);
    EXPECT_NEAR(rig.ArrivalSpan->Value().TotalSeconds(), 60.0, 0.15);
    rig.Seconds(60.2 + 2.1);
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockWithTourists);
    // Docking loads the new ship's tourists; the revenue worked out for the
    // old load at the departure stands.
    EXPECT_EQ(rig.Load->Value(), 10);
    EXPECT_EQ(rig.UnloadRevenue->Value(), revenue);
    EXPECT_EQ(rig.PublishedShip()->Name, "Small Vessel");
}

TEST(ServiceTouristTest, TheWayToTheNextShipOnTheBuiltInLadder) {
    ShipRig rig;
    struct Case {
        int Level;
        std::optional<int> From;
        int To, Maximum, Current;
    };
    // Steps count from the level of the ship in use: at 10 the range 8 to 14 gives 6 steps with 2
    // done. Before the first ship they count from 0 and are not clamped, hence -1. Past the last
    // ship the final range 34 to 39 stays full at 5 of 5, whatever the level.
    const Case cases[] = {
        {-1, std::nullopt, 3, 3, -1},
        {0, std::nullopt, 3, 3, 0},
        {2, std::nullopt, 3, 3, 2},
        {3, 3, 8, 5, 0},
        {7, 3, 8, 5, 4},
        {8, 8, 14, 6, 0},
        {10, 8, 14, 6, 2},
        {38, 34, 39, 5, 4},
        // From the last ship on it is the one in use.
        {39, 39, 39, 5, 5},
        {45, 39, 39, 5, 5},
    };
    for (const Case& c : cases) {
        const ServiceTourist::ShipUpgradeInfo info = rig.Ship->GetShipUpgrade(c.Level);
        EXPECT_EQ(info.From ? std::optional<int>(info.From->LevelId) : std::nullopt, c.From) << c.Level;
        ASSERT_TRUE(info.To) << c.Level;
        EXPECT_EQ(info.To->LevelId, c.To) << c.Level;
        EXPECT_EQ(info.StepsMaximum, c.Maximum) << c.Level;
        EXPECT_EQ(info.StepsCurrent, c.Current) << c.Level;
    }
    // Finds the highest ship whose level has been reached: none at 2, still 8 at 13 because the
    // next starts at 14, and the last one for anything beyond 39.
    EXPECT_FALSE(rig.Ship->FindShipRange(2));
    EXPECT_EQ(rig.Ship->FindShipRange(13)->LevelId, 8);
    EXPECT_EQ(rig.Ship->FindShipRange(1000)->LevelId, 39);
}

TEST(ServiceTouristTest, LargerShipsComeWithTheBuildingLevels) {
    ShipRig rig({DateTime::MinValue(), 0, 0, 0, 0});
    rig.Initialize();
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::NotAvailable);
    ASSERT_TRUE(rig.Upgrade->Value());
    EXPECT_EQ(rig.Upgrade->Value()->StepsMaximum, 3);

    // The global level comes first, then the new-building window's level.
    rig.World.GlobalBuildingLevel->SetValue(3);
    rig.BuildingLevel->SetValue(3);
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockEmpty);
    EXPECT_EQ(rig.Last(), ShipStates::InDockEmpty);
    EXPECT_EQ(rig.Upgrade->Value()->From->LevelId, 3);

    rig.Ship->ClickOnShip();
    rig.Seconds(125);
    // Unloads after one full trip, so the count of 1 makes the reset at the upgrade visible.
    rig.Ship->ClickOnShip();
    EXPECT_EQ(rig.JourneyCount->Value(), 1);
    rig.World.GlobalBuildingLevel->SetValue(8);
    rig.Published.clear();
    // Repeating 8 and moving to 9 stay within the same ship's range, so the upgrade is announced
    // once.
    rig.BuildingLevel->SetValue(8);
    rig.BuildingLevel->SetValue(8);
    rig.BuildingLevel->SetValue(9);
    EXPECT_EQ(rig.Published, (std::vector<ShipStates>{ShipStates::Upgraded}));
    EXPECT_EQ(rig.PublishedShip()->LevelId, 8);
    EXPECT_EQ(rig.JourneyCount->Value(), 0);
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockEmpty);
}

// Reaching level 3 on the building alone is not enough. With the global level there too, the next
// building level opens the dock, and 4 still belongs to the first ship.
TEST(ServiceTouristTest, ABuildingLevelAheadOfTheGlobalOneOpensNoEmptyDock) {
    ShipRig rig({DateTime::MinValue(), 0, 0, 0, 0});
    rig.Initialize();
    rig.BuildingLevel->SetValue(3);
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::NotAvailable);
    EXPECT_EQ(rig.Last(), ShipStates::NotAvailable);
    rig.World.GlobalBuildingLevel->SetValue(3);
    rig.BuildingLevel->SetValue(4);
    EXPECT_EQ(rig.Ship->CurrentState(), ShipStates::InDockEmpty);
    EXPECT_TRUE(rig.PublishedShip());
}

TEST(ServiceTouristTest, OnlyLongTripsOfLargerShipsAreReminded) {
    struct Case {
        int Level, TripSeconds;
        bool Reminded;
    };
    // A reminder needs both a ship level of at least 4 and a trip of at least 180 s: level 3 gets
    // none even for 1200 s, and 179 s is one second short.
    const Case cases[] = {{3, 1200, false}, {4, 2400, true}, {4, 179, false}, {4, 180, true}};
    for (const Case& c : cases) {
        ShipRig rig({}, {Ship(c.Level, 3, 5, c.TripSeconds)});
        rig.Initialize();
        rig.Ship->ClickOnShip();
        // The reminder exists only once the ship has left, and its delay is the full trip time,
        // not counting the departure.
        rig.Seconds(2.1);
        ASSERT_EQ(rig.Sender->Scheduled().size(), c.Reminded ? 1u : 0u) << c.Level << " " << c.TripSeconds;
        if (c.Reminded) {
            EXPECT_EQ(rig.Sender->Scheduled()[0].Alias,
                      Platform::LocalNotification::NotificationAlias::ShipDepartured);
            EXPECT_EQ(rig.Sender->Scheduled()[0].DelaySec, c.TripSeconds);
        }
    }
}

TEST(ServiceTouristTest, OfflineTouristsAreSharedAndPaidOnce) {
    ShipRig rig;
    rig.Ship->TouristOfflineCoef = 0.5f;
    rig.OfflineReward->SetValue(1000);
    rig.Initialize();
    rig.Tourists().TouristsCurrentAmount->SetValue(7);
    // 7 tourists over 3 buildings give 2 each, and 0 buildings give 0 instead of a division by
    // zero.
    EXPECT_EQ(rig.Ship->OfflineTouristsPerBuilding(3), 2);
    EXPECT_EQ(rig.Ship->OfflineTouristsPerBuilding(0), 0);
    // Saturates rather than wrapping into a negative count.
    rig.Tourists().TouristsCurrentAmount->SetValue(BigInteger::Pow10(20));
    EXPECT_EQ(rig.Ship->OfflineTouristsPerBuilding(1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(rig.Ship->OfflineTouristsPerBuilding(3), std::numeric_limits<std::int32_t>::max());

    rig.Coins->SetValue(10);
    // Paying for nobody pays nothing and does not count as a click on the icon.
    EXPECT_EQ(rig.Ship->PayTourists(0), 0);
    EXPECT_EQ(rig.Analytics->IconClicks, 0);
    // Each tourist is worth 1000 x 0.5 = 500, so 2 pay 1000 and 3 pay 1500.
    EXPECT_EQ(rig.Ship->PayTourists(2), 1000);
    EXPECT_EQ(rig.Ship->PayTourists(3), 1500);
    // The 10 coins already held plus 2500; the statistic below leaves those 10 out.
    EXPECT_EQ(rig.Coins->Value(), 2510);
    EXPECT_EQ(rig.Stats->ReceivedCoinsTourist, 2500);
    // Two payments, but one click reported: the first sets IconClicked.
    EXPECT_EQ(rig.Analytics->IconClicks, 1);
    EXPECT_TRUE(rig.IconClicked->Value());
    EXPECT_EQ(rig.Ship->GetOfflineRevenue(BigInteger(4)), 2000);
}

} // namespace
