/*
 * Checks how WorldService splits the building ladder among the cities, completes a city and counts
 * down the next one's wait, takes absences off that wait, and switches the active city. Most tests
 * use a WorldRig, whose constructor has already run the set-up up to SetStartCity; a test then
 * goes on with SetState and Initialize where it needs a loaded save. Time passes there in two
 * ways: Frames feeds the countdown job, while a change of Now or SaveTime matters through the
 * absence. The last two tests run the service on the headless runtime's own clock and jobs.
 */
#include "WorldRig.h"
#include "core/PauseDetector.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"
#include "services/CityState.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Testing;
using Game::Services::CityState;

constexpr float Fps60 = 1.0f / 60.0f;

// London waiting `wait` at load, as a save holds it.
CityState LondonWaiting(const std::string& wait) {
    CityState london;
    london.Alias = City::London;
    london.AvailableState = CityAvailableState::Pending;
    london.ActivateTimeSpan = wait;
    return london;
}

TEST(WorldServiceTest, CitiesStandInUnlockOrderWithTheirSlicesAndRows) {
    WorldRig rig;
    struct Row {
        City Alias;
        int Buildings;
        // Shift counts the buildings of all earlier cities: New York's 20 put London at 20, and
        // another 20 put Tokyo at 40. So building b of a city has the global level Shift + b.
        int Shift;
        int UserBuildingLevelMax;
        int ExperienceRows;
        std::optional<City> Next;
    };
    // Before any save is loaded, a city's highest building is its first one.
    const std::vector<Row> rows = {
        {City::NewYork, 20, 0, 0, 5, City::London},
        {City::London, 20, 20, 20, 4, City::Tokyo},
        {City::Tokyo, 5, 40, 40, 3, City::ComingSoon},
        {City::ComingSoon, 0, 45, 0, 0, std::nullopt},
    };
    ASSERT_EQ(rig.World->Cities().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(std::string(Game::Config::EnumName(row.Alias)));
        const ModelCity& city = *rig.World->Cities()[i];
        EXPECT_EQ(city.CityAlias, row.Alias);
        ASSERT_EQ(city.BuildingsLevel(), row.Buildings);
        for (int b = 0; b < row.Buildings; ++b) {
            EXPECT_EQ(city.ModelBuildings[b].Level, row.Shift + b);
        }
        EXPECT_EQ(city.BuildingLevelShift, row.Shift);
        EXPECT_EQ(city.UserBuildingLevelMax->Value(), row.UserBuildingLevelMax);
        ASSERT_EQ(static_cast<int>(city.ModelExperiences.size()), row.ExperienceRows);
        for (int e = 0; e < row.ExperienceRows; ++e) {
            EXPECT_EQ(city.ModelExperiences[e].City, row.Alias);
            // The rig lists the rows interleaved by city, so matching indexes show that each city
            // got its own rows, still in order.
            EXPECT_EQ(city.ModelExperiences[e].Index, e);
        }
        // ComingSoon is still in development and cannot be made the active city, so its row is not
        // asked for a next city.
        if (city.CityAvailableState != CityAvailableState::InDevelopment) {
            rig.CurrentCity->SetValue(row.Alias);
            // Before Initialize a write to CurrentCity does not switch the world, so the switch is
            // made directly.
            rig.World->SetActiveCity(row.Alias);
            ModelCity* next = rig.World->GetNextCity();
            EXPECT_EQ(next != nullptr ? std::optional<City>(next->CityAlias) : std::nullopt, row.Next);
        }
    }
    // The whole ladder stays in global order, and setting it again slices anew.
    EXPECT_EQ(rig.World->ModelBuildings().size(), 45u);
    // The service gets its own list back. The slices must be replaced, not added to, or London
    // would count 40 buildings.
    rig.World->SetModelBuildings(rig.World->ModelBuildings());
    EXPECT_EQ(rig.CityOf(City::London).BuildingsLevel(), 20);
}

TEST(WorldServiceTest, BeforeTheLoadTheActiveCityIsNewYork) {
    WorldRig rig;
    EXPECT_EQ(rig.World->ActiveCity(), &rig.CityOf(City::NewYork));
    EXPECT_EQ(rig.Level.Changes, std::vector<City>{City::NewYork});
    EXPECT_EQ(rig.World->GetCurrentUserLevel(), rig.CityOf(City::NewYork).UserLevel);
    EXPECT_TRUE(rig.World->IsActiveCity(City::NewYork));
}

TEST(WorldServiceTest, CompletionRaisesOnceAndMakesTheNextCityPending) {
    WorldRig rig;
    std::vector<std::pair<City, CityAvailableState>> heard;
    rig.World->OnCityCompleted.Subscribe([&](const ModelCity& city) {
        // London's state is read inside the callback, which shows whether the event comes before
        // or after the change to Pending.
        heard.emplace_back(city.CityAlias, rig.CityOf(City::London).CityAvailableState);
    });
    const std::vector<ModelBuilding>& ladder = rig.World->ModelBuildings();

    // Global levels 0 to 19 are New York's, so 18 is one short of its top and 19 completes it.
    rig.World->TryActivateNextCity(ladder[18]);
    EXPECT_TRUE(heard.empty());
    rig.World->TryActivateNextCity(ladder[19]);
    // The subscribers run before the next city changes.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(City::NewYork, CityAvailableState::NotAvailable));
    const ModelCity& london = rig.CityOf(City::London);
    EXPECT_EQ(london.CityAvailableState, CityAvailableState::Pending);
    EXPECT_EQ(london.TimeSpan->Value(), TimeSpan::FromMinutes(15));
    EXPECT_TRUE(rig.World->IsTimerInitialized());
    EXPECT_EQ(rig.Runner.RunningCount(), 1u);

    // Reaching the top again, pending or open, completes nothing.
    rig.World->TryActivateNextCity(ladder[19]);
    // One frame of an hour covers the whole 15 minutes, so London is open for the third try.
    rig.Frames(1, 3600.f);
    EXPECT_EQ(london.CityAvailableState, CityAvailableState::Available);
    rig.World->TryActivateNextCity(ladder[19]);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(rig.Runner.RunningCount(), 0u);
}

// A save can hold the active city's own wait still running (London played
// while its countdown had minutes left). Completing London then starts
// Tokyo's wait with its own countdown at once; it must not wait for
// London's to end first.
TEST(WorldServiceTest, LondonCompletingWhileItsWaitStillRunsStartsTokyosCountdownAtOnce) {
    WorldRig rig;
    rig.World->SetState({LondonWaiting("00:05:00")});
    // The save time equals the clock here, so Initialize takes off no absence and London keeps its
    // five minutes.
    rig.World->Initialize();
    rig.CurrentCity->SetValue(City::London);
    ASSERT_EQ(rig.World->ActiveCity(), &rig.CityOf(City::London));
    const ModelCity& london = rig.CityOf(City::London);
    const ModelCity& tokyo = rig.CityOf(City::Tokyo);

    // London holds levels 20 to 39, so this is its top building.
    rig.World->TryActivateNextCity(rig.World->ModelBuildings()[39]);
    EXPECT_EQ(tokyo.CityAvailableState, CityAvailableState::Pending);
    EXPECT_EQ(rig.Runner.RunningCount(), 2u) << "London's countdown and Tokyo's own";

    // Minute frames: London opens on its five minutes, Tokyo on its thirty.
    rig.Frames(5, 60.f);
    EXPECT_EQ(london.CityAvailableState, CityAvailableState::Available);
    // Five of Tokyo's 30 minutes are gone; the next 25 frames of a minute use up the rest.
    EXPECT_EQ(tokyo.TimeSpan->Value(), TimeSpan::FromMinutes(25));
    rig.Frames(25, 60.f);
    EXPECT_EQ(tokyo.TimeSpan->Value(), TimeSpan::Zero());
    EXPECT_EQ(tokyo.CityAvailableState, CityAvailableState::Available);
    EXPECT_FALSE(rig.World->IsTimerInitialized());
    EXPECT_EQ(rig.Runner.RunningCount(), 0u);
}

TEST(WorldServiceTest, CompletingTokyoReachesNothingPlayable) {
    WorldRig rig;
    int heard = 0;
    rig.World->OnCityCompleted.Subscribe([&](const ModelCity&) { ++heard; });
    rig.World->SetActiveCity(City::Tokyo);
    // Level 44 is the last of the ladder and Tokyo's top. The city after it is in development, so
    // the completion is not even announced.
    rig.World->TryActivateNextCity(rig.World->ModelBuildings().back());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(rig.CityOf(City::ComingSoon).CityAvailableState, CityAvailableState::InDevelopment);
    EXPECT_FALSE(rig.World->IsTimerInitialized());
}

TEST(WorldServiceTest, TheCountdownSpendsRealTimeWhateverTheFrames) {
    struct Row {
        const char* Name;
        float Delta;
        int Frames;
        TimeSpan Left; // zero: open
    };
    const TimeSpan wait = TimeSpan::FromMinutes(15);
    // One frame short of the wait, 53,999 frames of 1/60 s make 899.983 s, which leaves 16.67 ms,
    // rounded to 17. The year is 3.2e10 ms, more than a 32-bit int holds, and must still end at
    // zero.
    const std::vector<Row> rows = {
        {"one 16 ms frame", 0.016f, 1, wait - TimeSpan::FromMilliseconds(16)},
        {"ten 16 ms frames", 0.016f, 10, wait - TimeSpan::FromMilliseconds(160)},
        // 60 fps frames are 16.67 ms: rounding each frame alone would open the
        // city 18 s early.
        {"a minute at 60 fps", Fps60, 3600, wait - TimeSpan::FromMinutes(1)},
        {"one frame short of the wait", Fps60, 15 * 60 * 60 - 1, TimeSpan::FromMilliseconds(17)},
        {"the whole wait at 60 fps", Fps60, 15 * 60 * 60, TimeSpan::Zero()},
        {"one frame of an hour", 3600.f, 1, TimeSpan::Zero()},
        {"one frame of a year", 3.2e7f, 1, TimeSpan::Zero()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        WorldRig rig;
        rig.World->TryActivateNextCity(rig.World->ModelBuildings()[19]);
        rig.Frames(row.Frames, row.Delta);
        const ModelCity& london = rig.CityOf(City::London);
        EXPECT_EQ(london.TimeSpan->Value(), row.Left);
        const bool open = row.Left == TimeSpan::Zero();
        EXPECT_EQ(london.CityAvailableState,
                  open ? CityAvailableState::Available : CityAvailableState::Pending);
        // The countdown job ends in the same frame that opens the city, so the flag and the
        // running job go together.
        EXPECT_EQ(rig.World->IsTimerInitialized(), !open);
        EXPECT_EQ(rig.Runner.RunningCount(), open ? 0u : 1u);
    }
}

TEST(WorldServiceTest, AVideoEndsTheWaitAndTheCountdownEndsOnItsNextFrame) {
    WorldRig rig;
    rig.World->TryActivateNextCity(rig.World->ModelBuildings()[19]);
    rig.Frames(10);
    ModelCity& london = rig.CityOf(City::London);
    // The static call has no world to work on: it opens the city but leaves the countdown job in
    // place, and the job ends when it next runs.
    WorldService::ActivateCity(&london);
    EXPECT_EQ(london.CityAvailableState, CityAvailableState::Available);
    EXPECT_TRUE(rig.World->IsTimerInitialized());
    rig.Frames(1);
    EXPECT_EQ(london.TimeSpan->Value(), TimeSpan::Zero());
    EXPECT_FALSE(rig.World->IsTimerInitialized());
    EXPECT_EQ(rig.Runner.RunningCount(), 0u);
    WorldService::ActivateCity(nullptr);
}

TEST(WorldServiceTest, AnAbsenceShortensARunningWaitOnly) {
    struct Row {
        TimeSpan Wait;
        TimeSpan Absence;
        TimeSpan Left;
    };
    const auto minutes = [](double m) { return TimeSpan::FromMinutes(m); };
    const std::vector<Row> rows = {
        {minutes(10), minutes(4), minutes(6)},
        {minutes(10), minutes(12), TimeSpan::Zero()},
        {minutes(10), minutes(10), TimeSpan::Zero()},
        {TimeSpan::Zero(), minutes(5), TimeSpan::Zero()},
        // The clock set back (or a fall-back to winter time) never lengthens a wait.
        {minutes(10), minutes(-3), minutes(10)},
        {minutes(10), TimeSpan::MaxValue(), TimeSpan::Zero()},
    };
    WorldRig rig;
    ModelCity& london = rig.CityOf(City::London);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Wait.ToString() + " - " + row.Absence.ToString());
        london.CityAvailableState = CityAvailableState::Pending;
        london.TimeSpan->SetValue(row.Wait);
        // The subtraction stops at zero: 10 - 12 gives zero, not -2. A negative absence is
        // ignored, as 10 - (-3) would make 13 minutes.
        WorldService::SetTimeSpan(london, row.Absence);
        EXPECT_EQ(london.TimeSpan->Value(), row.Left);
        // Even with nothing left the city stays Pending; opening it is the countdown's task on its
        // next frame.
        EXPECT_EQ(london.CityAvailableState, CityAvailableState::Pending);
    }
}

TEST(WorldServiceTest, AWarmResumeSubtractsTheTimeAwayOnceAndOpensOnTheNextFrame) {
    struct Row {
        double AwayMinutes;
        TimeSpan Left;
    };
    for (const Row& row : {Row{4, TimeSpan::FromMinutes(6)}, Row{12, TimeSpan::Zero()}}) {
        SCOPED_TRACE(row.AwayMinutes);
        WorldRig rig;
        rig.World->SetState({LondonWaiting("00:10:00")});
        rig.World->Initialize();
        ModelCity& london = rig.CityOf(City::London);

        // Only a resume that follows a pause counts the time away, so the pause has to be sent
        // first.
        rig.Pause();
        rig.Now = rig.Now + TimeSpan::FromMinutes(row.AwayMinutes);
        rig.World->OnPauseChanged(false);
        // 10 minutes less 4 away leave 6; less 12 they stop at zero, with the city still Pending
        // until a frame runs.
        EXPECT_EQ(london.TimeSpan->Value(), row.Left);
        EXPECT_EQ(london.CityAvailableState, CityAvailableState::Pending);
        // A second resume with no pause between (a platform's repeat) takes nothing.
        rig.Now = rig.Now + TimeSpan::FromMinutes(1);
        rig.World->OnPauseChanged(false);
        EXPECT_EQ(london.TimeSpan->Value(), row.Left);

        // One frame is enough to open a city whose wait is already zero; in the other row it only
        // takes about 17 ms off.
        rig.Frames(1);
        const bool open = row.Left == TimeSpan::Zero();
        EXPECT_EQ(london.CityAvailableState,
                  open ? CityAvailableState::Available : CityAvailableState::Pending);
    }
}

// Start-up subtracts the absence since the last save in Initialize; the pause
// detector's first resume after the launch must not take it again.
TEST(WorldServiceTest, AColdStartTakesTheAbsenceOnce) {
    WorldRig rig;
    // The last save lies 4 minutes back. SetState leaves the 10 minutes alone and Initialize takes
    // the 4 off, which gives 6.
    rig.SaveTime->SetValue(rig.Now - TimeSpan::FromMinutes(4));
    rig.World->SetState({LondonWaiting("00:10:00")});
    // The countdown starts at load, before the absence is taken.
    EXPECT_TRUE(rig.World->IsTimerInitialized());
    EXPECT_EQ(rig.CityOf(City::London).TimeSpan->Value(), TimeSpan::FromMinutes(10));
    rig.World->Initialize();
    EXPECT_EQ(rig.CityOf(City::London).TimeSpan->Value(), TimeSpan::FromMinutes(6));
    // A resume without a pause before it; taking the absence again would leave 2 minutes.
    rig.World->OnPauseChanged(false);
    EXPECT_EQ(rig.CityOf(City::London).TimeSpan->Value(), TimeSpan::FromMinutes(6));
}

TEST(WorldServiceTest, InitializeOpensPlotsForTheLevelAndFollowsCurrentCity) {
    WorldRig rig;
    CityState newYork;
    newYork.Alias = City::NewYork;
    newYork.AvailableState = CityAvailableState::Available;
    newYork.UserLevel = 2;
    // The saved 17 is not kept: Initialize works the plots out from the user level.
    newYork.BuildingCountMax = 17;
    rig.World->SetState({newYork});
    // The load writes "CurrentCity" before step 6; the city switches only then.
    rig.CurrentCity->SetValue(City::London);
    EXPECT_EQ(rig.World->ActiveCity(), &rig.CityOf(City::NewYork));

    rig.World->Initialize();
    // Row i opens 3 + i plots: level 2 gives New York 5, and London at level 0 gets 3. ComingSoon
    // has no rows and gets 0.
    EXPECT_EQ(rig.CityOf(City::NewYork).BuildingCountMax->Value(), 5);
    EXPECT_EQ(rig.CityOf(City::London).BuildingCountMax->Value(), 3);
    EXPECT_EQ(rig.CityOf(City::ComingSoon).BuildingCountMax->Value(), 0);
    EXPECT_EQ(rig.World->ActiveCity(), &rig.CityOf(City::London));
    EXPECT_EQ(rig.Level.Changes, (std::vector<City>{City::NewYork, City::London}));

    rig.CurrentCity->SetValue(City::Tokyo);
    EXPECT_EQ(rig.World->ActiveCity(), &rig.CityOf(City::Tokyo));
    EXPECT_EQ(rig.World->GetModelExperiences().size(), 3u);

    // A damaged "CurrentCity" never leaves the field without a playable city.
    for (City refused : {City::ComingSoon, static_cast<City>(7)}) {
        LogCapture log;
        // ComingSoon is in the table but not playable, and 7 is no city of it. Either way the
        // active city stays and its value is written back to the parameter.
        rig.CurrentCity->SetValue(refused);
        EXPECT_EQ(rig.World->ActiveCity(), &rig.CityOf(City::Tokyo));
        EXPECT_EQ(rig.CurrentCity->Value(), City::Tokyo);
        EXPECT_TRUE(log.Contains("[WorldService] There is no city"));
    }
    // The refused writes added no entry, so the level was not told of a change.
    EXPECT_EQ(rig.Level.Changes, (std::vector<City>{City::NewYork, City::London, City::Tokyo}));
}

TEST(WorldServiceTest, TheTouristCapacityComesFromTheActiveCitysRow) {
    WorldRig rig;
    rig.World->SetActiveCity(City::London);
    // Row 2 holds 100 * (2 + 1) plus the city's number, 1 for London, so 301.
    EXPECT_EQ(rig.World->GetMaximumTouristsCount(2), 301);
    rig.World->SetTouristMaximumAmount(3);
    EXPECT_EQ(rig.CityOf(City::London).Tourists->TouristsMaximumAmount->Value(), 401);
    LogCapture log;
    // A level outside the rows is clamped to the nearest one: past the end to London's last row,
    // index 3, and below zero to row 0. Each such call logs once.
    EXPECT_EQ(rig.World->GetMaximumTouristsCount(2147483647), 401);
    EXPECT_EQ(rig.World->GetMaximumTouristsCount(-1), 101);
    EXPECT_EQ(log.Count("[WorldService] No user-level row"), 2);
}

// The field keeps a city's board under that city's name: the outgoing
// city's when it changes city, and a write that arrives after another switch
// still reaches only the city it belongs to.
TEST(WorldServiceTest, LayoutsAreKeptPerCity) {
    WorldRig rig;
    rig.World->Initialize();
    const std::vector<ViewLevelState> newYork = {{"Field0", 3}, {"Field4", 7}};
    const std::vector<ViewLevelState> london = {{"Field1", 21}};
    rig.CurrentCity->SetValue(City::London);
    // This write names New York while London is already active, so the service must go by the name
    // and not by the active city.
    rig.World->SetCityLayout(City::NewYork, newYork);
    // London's board is not written with SetCityLayout here: GetState asks the level for the
    // active city's board.
    rig.Level.Board = london;

    EXPECT_EQ(rig.World->GetCityLayout(City::NewYork), newYork);
    const std::vector<CityState> saved = rig.World->GetState();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].LevelState, newYork);
    EXPECT_EQ(saved[1].LevelState, london);
    EXPECT_TRUE(saved[2].LevelState.empty());
    // 9 is no city of the table; the answer is an empty layout.
    EXPECT_TRUE(rig.World->GetCityLayout(static_cast<City>(9)).empty());
}

// The service as the game runs it: the pause detector's events, the runtime's
// job manager, the driven clock.
TEST(WorldServiceTest, RunsOnThePauseDetectorAndTheFrameLoop) {
    Engine::HeadlessBackend backend;
    Game::Utils::RuntimeBinding binding(backend.GetRuntime());
    auto& detector =
        backend.GetScene().CreateGameObject("PauseDetector").AddComponent<Game::Services::PauseDetector>();
    const Engine::Clock& clock = backend.GetRuntime().GetClock();
    auto saveTime = std::make_shared<Parameter<DateTime>>(clock.Now());
    // No job runner is passed, so the countdown goes to the runtime's job manager, which the
    // backend's steps advance.
    WorldService world([&clock] { return clock.Now(); });
    world.SetCities(Game::Services::ServiceConf::GetDefaultModelCities());
    world.SetActiveCityAlias(std::make_shared<Parameter<City>>());
    world.SetModelBuildings(Ladder({{City::NewYork, 2}, {City::London, 2}}));
    world.SetTimeLeave(saveTime);
    world.SetStartCity();
    world.SetPauseDetector(detector);
    world.SetState({LondonWaiting("00:10:00")});
    world.Initialize();
    const ModelCity& london = *world.GetModelCity(City::London);

    backend.Step();
    backend.Pause();
    saveTime->SetValue(clock.Now());
    // The time away is in seconds: 10 minutes less 240 s leave 6 minutes, and the steps before and
    // after take a little more.
    backend.Resume(4 * 60);
    backend.Step();
    // The four minutes away were taken once, and the frames spent their
    // few milliseconds.
    EXPECT_LT(london.TimeSpan->Value(), TimeSpan::FromMinutes(6));
    EXPECT_GT(london.TimeSpan->Value(), TimeSpan::FromMinutes(6) - TimeSpan::FromMilliseconds(100));

    backend.Pause();
    saveTime->SetValue(clock.Now());
    // Seven minutes exceed the six or so left, so the wait is used up and the next step opens
    // London.
    backend.Resume(7 * 60);
    backend.Step();
    EXPECT_EQ(london.CityAvailableState, CityAvailableState::Available);
}

// The three cities in a row as the game plays them, on the runtime's job
// manager: each city's wait starts when the one before it is completed and
// runs for its configured time.
TEST(WorldServiceTest, NewYorkToLondonToTokyoOnTheFrameLoop) {
    Engine::HeadlessBackend backend;
    Game::Utils::RuntimeBinding binding(backend.GetRuntime());
    const Engine::Clock& clock = backend.GetRuntime().GetClock();
    auto currentCity = std::make_shared<Parameter<City>>();
    WorldService world([&clock] { return clock.Now(); });
    world.SetCities(Game::Services::ServiceConf::GetDefaultModelCities());
    world.SetActiveCityAlias(currentCity);
    world.SetModelBuildings(Ladder({{City::NewYork, 2}, {City::London, 2}, {City::Tokyo, 2}}));
    world.SetTimeLeave(std::make_shared<Parameter<DateTime>>(clock.Now()));
    world.SetStartCity();
    world.SetState({});
    world.Initialize();
    std::vector<City> completed;
    world.OnCityCompleted.Subscribe(
        [&completed](const ModelCity& city) { completed.push_back(city.CityAlias); });
    const ModelCity& london = *world.GetModelCity(City::London);
    const ModelCity& tokyo = *world.GetModelCity(City::Tokyo);
    // Whole minutes of frames, and how many it took for the city to open.
    const auto minutesUntilOpen = [&backend](const ModelCity& city) {
        int minutes = 0;
        // The cap of 120 ends the loop if the city never opens; the count then fails the check
        // instead of hanging the test.
        while (city.CityAvailableState != CityAvailableState::Available && minutes < 120) {
            backend.Step(60.f);
            ++minutes;
        }
        return minutes;
    };

    // With two buildings a city, index 1 is New York's top and index 3, used below, is London's.
    world.TryActivateNextCity(world.ModelBuildings()[1]);
    EXPECT_EQ(london.CityAvailableState, CityAvailableState::Pending);
    EXPECT_EQ(minutesUntilOpen(london), 15);
    currentCity->SetValue(City::London);
    ASSERT_EQ(world.ActiveCity(), &london);

    world.TryActivateNextCity(world.ModelBuildings()[3]);
    EXPECT_EQ(tokyo.CityAvailableState, CityAvailableState::Pending);
    // Tokyo's wait is still whole: the 15 minutes spent on London's came before it started.
    EXPECT_EQ(tokyo.TimeSpan->Value(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(minutesUntilOpen(tokyo), 30);
    EXPECT_EQ(completed, (std::vector<City>{City::NewYork, City::London}));
    EXPECT_FALSE(world.IsTimerInitialized());
}

} // namespace
