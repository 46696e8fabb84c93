/*
 * Saves and loads the world's record through a preference store and checks what comes back, both
 * from a sound save and from damaged ones. Launch stands for one start of the game: its
 * constructor builds the named values and the world, then loads the store, so a test must fill the
 * store before making one. A second Launch on the same store or file plays the next start. Tests
 * change cities through the world, call SaveSettings to write them, and tell a lost record from a
 * partly read one by the load summary's Failed and Partial.
 */
#include "services/WorldState.h"

#include "WorldRig.h"
#include "core/Container.h"
#include "core/DamagedEntries.h"
#include "core/MainFields.h"
#include "core/NamedValues.h"
#include "core/storage/ServiceStorage.h"
#include "core/storage/StoredKeys.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "framework/BigInteger.h"
#include "services/CityState.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace Testing;
using Game::Container;
using Game::Services::CityState;
using Game::Services::ServiceStorage;
using Game::Services::StoredKeys;
using Game::Services::WorldState;
using Game::Utils::BigInteger;
using F = Game::MainFields;

constexpr int IntMax = std::numeric_limits<int>::max();

// One launch of the save path: the named values, the world service made from
// them as the composition root makes it, and every key of the save with the
// world's record in its row.
struct Launch {
    explicit Launch(Engine::IPreferenceStore& store) : Storage(store) {
        Game::Services::NamedValues::Register(Values, [this] { return Now; });
        Game::Services::NamedValues::RegisterConfigurationValues(Values, {});
        Values.Register<WorldService>([this](Container& c) {
            // The world gets its clock and its job runner as callbacks into this Launch, so a test
            // moves its countdowns by calling Runner.Update and waits for no real time.
            auto world = std::make_shared<WorldService>(
                [this] { return Now; },
                [this](std::shared_ptr<Game::Utils::Jobs::IJob> job) { Runner.Run(job); });
            Level.World = world.get();
            // World and level point at each other through raw pointers. Level is declared before
            // Values and World, so it is destroyed after them.
            world->SetLevel(&Level);
            world->SetCities(Game::Services::ServiceConf::GetDefaultModelCities());
            // The active city, the leave time and the global building level are resolved from the
            // container, so the named values have to be registered before the world is resolved.
            world->SetActiveCityAlias(c.Resolve<Parameter<City>>(F::ActiveCityField));
            // These sizes give the limits the damage tests expect: New York's 5 experience entries
            // make 4 its highest user level, and its ladder of 20 makes 19 its highest building
            // level.
            world->SetModelBuildings(Ladder({{City::NewYork, 20}, {City::London, 20}, {City::Tokyo, 5}}));
            world->SetModelExperiences(
                Experiences({{City::NewYork, 5}, {City::London, 4}, {City::Tokyo, 3}}));
            world->SetTimeLeave(c.Resolve<Parameter<DateTime>>(F::SaveTimeField));
            world->SetGlobalBuildingLevel(c.Resolve<Parameter<int>>(F::GlobalBuildingLevelField));
            world->SetStartCity();
            return world;
        });
        World = Values.Resolve<WorldService>();
        StoredKeys::StateItems states;
        // The world's record is handed over apart from the named values and ends up ahead of them
        // in the key order.
        states.push_back(WorldState::Prepare(Values));
        StoredKeys::AddTo(
            Storage, Values, [this] { return Now; }, std::move(states));
        // Loading comes before saving is enabled, and its summary is kept for the tests to read.
        Loaded = Storage.Load();
        Storage.EnableSaving();
    }

    // The lookup's result is dereferenced unchecked, so the alias must be one of the cities given
    // to SetCities.
    ModelCity& CityOf(City alias) { return *World->GetModelCity(alias); }

    DateTime Now = DateTime::FromParts(2025, 6, 1, 12, 0, 0, 0, Game::Utils::DateTimeKind::Local);
    Game::Utils::Jobs::JobRunner Runner;
    FakeLevel Level;
    Container Values;
    std::shared_ptr<WorldService> World;
    ServiceStorage Storage;
    ServiceStorage::LoadSummary Loaded;
};

TEST(WorldStateTest, TheWorldRecordIsTheFirstKeyOfTheSave) {
    Engine::MemoryPreferenceStore store;
    Launch launch(store);
    const std::vector<std::string> keys = launch.Storage.Keys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys[0], "WorldState");
    EXPECT_EQ(keys[1], F::ActiveCityField);
    // The world's record and 30 other keys. Adding a key to the save or dropping one changes this
    // number.
    EXPECT_EQ(keys.size(), 31u);
}

TEST(WorldStateTest, TheRecordRoundTripsThroughTheSaveFile) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    // 10^30 + 7 is past 64 bits, and a double would lose the final 7, so only an exact text form
    // brings it back.
    const BigInteger experience = BigInteger::Pow10(30) + BigInteger(7);
    std::vector<CityState> saved;
    {
        // The store opened here ends with this block, so the second launch reads what reached the
        // file. The expected state is declared outside to outlive it.
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.Ok()) << opened.Error;
        Launch first(*opened.Store);
        first.World->Initialize();
        ModelCity& newYork = first.CityOf(City::NewYork);
        // The levels 3, 2 and 19 differ from one another, so one loaded into another's place would
        // show in the comparison.
        newYork.UserLevel->SetValue(3);
        newYork.ExpAmount->SetValue(experience);
        newYork.UserLevelMax->SetValue(2);
        newYork.UserBuildingLevelMax->SetValue(19);
        newYork.Tourists->TouristsCurrentAmount->SetValue(BigInteger::Pow10(25));
        // A capacity of 0 would load as the first row's.
        for (City city : {City::NewYork, City::London, City::Tokyo}) {
            // The aliases 0, 1 and 2 give 400, 401 and 402, so a capacity loaded into the wrong
            // city would show too.
            first.CityOf(city).Tourists->TouristsMaximumAmount->SetValue(400 + static_cast<int>(city));
        }
        // Field3 stands before Field0 on purpose: the written list is compared in order, so
        // sorting the placements would fail the test.
        first.Level.Board = {{"Field3", 7}, {"Field0", 19}};
        ModelCity& london = first.CityOf(City::London);
        london.CityAvailableState = CityAvailableState::Pending;
        // 14 minutes and 5123 ms make 00:14:05.123, which is written with seven decimals as
        // "00:14:05.1230000". A zero wait, as Tokyo has below, is written without decimals.
        london.TimeSpan->SetValue(TimeSpan::FromMinutes(14) + TimeSpan::FromMilliseconds(5123));
        ASSERT_TRUE(first.Storage.SaveSettings());
        saved = first.World->GetState();

        // The written form: fields by name, enumerations as numbers, big
        // integers and the wait as text.
        const nlohmann::json written = nlohmann::json::parse(opened.Store->GetString("WorldState"));
        EXPECT_EQ(written["Name"], "WorldState");
        const nlohmann::json& cities = written["Value"];
        // The three playable cities and ComingSoon, which has a record of its own.
        ASSERT_EQ(cities.size(), 4u);
        EXPECT_EQ(cities[0]["Alias"], 0);
        EXPECT_EQ(cities[0]["ExpAmount"], experience.ToString());
        EXPECT_EQ(cities[0]["LevelState"], nlohmann::json::parse(R"([{"FieldName":"Field3","BuildingLevel":7},
                                                                      {"FieldName":"Field0","BuildingLevel":19}])"));
        EXPECT_EQ(cities[0]["TouristsState"]["TouristsCurrentAmount"], BigInteger::Pow10(25).ToString());
        EXPECT_EQ(cities[1]["Alias"], 1);
        EXPECT_EQ(cities[1]["AvailableState"], 2);
        EXPECT_EQ(cities[1]["ActivateTimeSpan"], "00:14:05.1230000");
        EXPECT_EQ(cities[2]["ActivateTimeSpan"], "00:00:00");
    }
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(opened.Ok()) << opened.Error;
    Launch second(*opened.Store);
    EXPECT_EQ(second.Loaded.Failed, 0);
    // Before step 6 the board is not the active city's yet; compare the stored layouts.
    second.World->SetLevel(nullptr);
    // Comparing the JSON text covers each field the record writes, without needing an equality
    // operator on CityState.
    EXPECT_EQ(nlohmann::json(second.World->GetState()).dump(), nlohmann::json(saved).dump());
    EXPECT_EQ(second.CityOf(City::NewYork).ExpAmount->Value(), experience);
    // A wait left at load has its countdown.
    EXPECT_TRUE(second.World->IsTimerInitialized());
}

// What a damaged record leaves behind: never a value the game would index its
// tables with out of range, never a city that cannot be opened.
TEST(WorldStateTest, ADamagedRecordKeepsTheGameWhole) {
    struct Row {
        const char* Name;
        std::string Value; // the JSON of the stored "Value"
        std::function<void(Launch&)> Check;
        const char* Logged;
    };
    // `unreadable`: nothing of the record could be read; else the one city
    // record it holds is left out.
    const auto isFresh = [](bool unreadable) {
        // A record that can't be read at all counts as Failed 1 and Partial 0, and one that loses
        // a city as Failed 0 and Partial 1. In both cases the cities checked look like a new
        // game's.
        return [unreadable](Launch& launch) {
            EXPECT_EQ(launch.Loaded.Failed, unreadable ? 1 : 0);
            EXPECT_EQ(launch.Loaded.Partial, unreadable ? 0 : 1);
            EXPECT_EQ(launch.CityOf(City::NewYork).UserLevel->Value(), 0);
            EXPECT_EQ(launch.CityOf(City::London).CityAvailableState, CityAvailableState::NotAvailable);
        };
    };
    // The first two rows break the record itself, the next two a single city in it. A record
    // without an alias is reported as city -1, so its level 3 does not land on New York, whose
    // alias is 0.
    const std::vector<Row> rows = {
        {"not JSON", "[{\"Alias\":0,", isFresh(true), "Can't read the saved \"WorldState\""},
        {"not a list", "5", isFresh(true), "Can't read the saved \"WorldState\""},
        {"a member of the wrong kind", R"([{"Alias":0,"UserLevel":"three"}])", isFresh(false), "UserLevel"},
        {"a layout that is no list", R"([{"Alias":0,"LevelState":{}}])", isFresh(false), "LevelState"},
        {"a city the game does not have", R"([{"Alias":7,"UserLevel":1},{"Alias":1,"UserLevel":2}])",
         [](Launch& launch) {
             EXPECT_EQ(launch.Loaded.Failed, 0);
             EXPECT_EQ(launch.CityOf(City::London).UserLevel->Value(), 2);
             EXPECT_EQ(launch.CityOf(City::NewYork).UserLevel->Value(), 0);
         },
         "The save holds a city 7"},
        {"a record naming no city", R"([{"UserLevel":3}])",
         [](Launch& launch) { EXPECT_EQ(launch.CityOf(City::NewYork).UserLevel->Value(), 0); }, "city -1"},
        {"levels far beyond the tables",
         R"([{"Alias":0,"UserLevel":2147483647,"UserLevelMax":99999999999999,"UserBuildingLevelMax":2147483647,
              "BuildingCountMax":-4,"LevelState":[{"FieldName":"Field0","BuildingLevel":99999999999}]}])",
         [](Launch& launch) {
             ModelCity& newYork = launch.CityOf(City::NewYork);
             // 2147483647 comes down to 4 and the building level to 19, the last entries of New
             // York's tables, while the negative count comes up to 0.
             EXPECT_EQ(newYork.UserLevel->Value(), 4);
             EXPECT_EQ(newYork.UserLevelMax->Value(), 4);
             EXPECT_EQ(newYork.UserBuildingLevelMax->Value(), 19);
             EXPECT_EQ(newYork.BuildingCountMax->Value(), 0);
             // The field places a layout by its own rules; the number reaches it unwrapped.
             EXPECT_EQ(newYork.State, (std::vector<ViewLevelState>{{"Field0", IntMax}}));
             launch.World->Initialize();
             // Initialize works the count out again, so the 0 left by the load becomes 7. The
             // corrected level 4 then finds its row of 500 tourists.
             EXPECT_EQ(newYork.BuildingCountMax->Value(), 7);
             EXPECT_EQ(launch.World->GetMaximumTouristsCount(newYork.UserLevel->Value()), 500);
         },
         "the saved user level 2147483647 is out of range; it is 4"},
        {"levels below the tables", R"([{"Alias":1,"UserLevel":-3,"UserBuildingLevelMax":0}])",
         [](Launch& launch) {
             EXPECT_EQ(launch.CityOf(City::London).UserLevel->Value(), 0);
             // London's building level 0 is raised to 20, the next after New York's last, 19: the
             // limits are each city's own, and a value below them is lifted to the lowest.
             EXPECT_EQ(launch.CityOf(City::London).UserBuildingLevelMax->Value(), 20);
         },
         "the saved highest building level 0 is out of range; it is 20"},
        {"experience that is no number", R"([{"Alias":0,"ExpAmount":"12abc"}])",
         [](Launch& launch) { EXPECT_EQ(launch.CityOf(City::NewYork).ExpAmount->Value(), 0); },
         "The saved ExpAmount \"12abc\" is not a count"},
        {"a wait that is no time span", R"([{"Alias":1,"AvailableState":2,"ActivateTimeSpan":"soon"}])",
         [](Launch& launch) {
             // Left pending with no wait, London opens on the next frame
             // instead of waiting for a video for good.
             ModelCity& london = launch.CityOf(City::London);
             // The unreadable wait becomes zero but the city stays pending, so the timer exists
             // and a single frame of 1/60 second is enough to open it.
             EXPECT_EQ(london.TimeSpan->Value(), TimeSpan::Zero());
             EXPECT_TRUE(launch.World->IsTimerInitialized());
             launch.Runner.Update(1.0f / 60.0f);
             EXPECT_EQ(london.CityAvailableState, CityAvailableState::Available);
         },
         "the saved opening wait \"soon\" is no wait"},
        {"a negative wait", R"([{"Alias":1,"AvailableState":1,"ActivateTimeSpan":"-00:05:00"}])",
         [](Launch& launch) {
             EXPECT_EQ(launch.CityOf(City::London).TimeSpan->Value(), TimeSpan::Zero());
             // Availability 1 is not the pending state, which is 2, so the zeroed wait starts no
             // countdown.
             EXPECT_FALSE(launch.World->IsTimerInitialized());
         },
         "the saved opening wait \"-00:05:00\" is no wait"},
        {"an availability no city has", R"([{"Alias":1,"AvailableState":9},{"Alias":2,"AvailableState":4}])",
         [](Launch& launch) {
             // Neither 9 nor 4 is accepted for these cities, and both fall back to not available.
             // The log check looks for the 9 alone.
             EXPECT_EQ(launch.CityOf(City::London).CityAvailableState, CityAvailableState::NotAvailable);
             EXPECT_EQ(launch.CityOf(City::Tokyo).CityAvailableState, CityAvailableState::NotAvailable);
         },
         "the saved availability 9 does not apply"},
        {"a city in development opened", R"([{"Alias":3,"AvailableState":3,"ActivateTimeSpan":"01:00:00"}])",
         [](Launch& launch) {
             ModelCity& comingSoon = launch.CityOf(City::ComingSoon);
             EXPECT_EQ(comingSoon.CityAvailableState, CityAvailableState::InDevelopment);
             // 7200 seconds is twice the saved hour, so a countdown wrongly started for this city
             // would have run out by now. Availability 3 is valid for London in the next row, but
             // not here.
             launch.Runner.Update(7200.f);
             EXPECT_EQ(comingSoon.CityAvailableState, CityAvailableState::InDevelopment);
         },
         "the saved availability 3 does not apply"},
        {"no tourists", R"([{"Alias":1,"AvailableState":3}])",
         [](Launch& launch) {
             ModelCity& london = launch.CityOf(City::London);
             // With no tourist state in the record, London gets a capacity of 101 instead of 0 and
             // no current tourists, and the saved availability still holds.
             EXPECT_EQ(london.Tourists->TouristsMaximumAmount->Value(), 101);
             EXPECT_EQ(london.Tourists->TouristsCurrentAmount->Value(), 0);
             EXPECT_EQ(london.CityAvailableState, CityAvailableState::Available);
         },
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Engine::MemoryPreferenceStore store;
        // The value is joined in as raw text, since a JSON library could not produce the malformed
        // first row.
        store.SetString("WorldState", "{\"Name\":\"WorldState\",\"Value\":" + row.Value + "}");
        // The capture has to exist before the launch, because the load that writes these messages
        // runs in Launch's constructor.
        LogCapture log;
        Launch launch(store);
        row.Check(launch);
        // A null Logged leaves out the log check; it does not demand that nothing was logged.
        if (row.Logged != nullptr) {
            EXPECT_TRUE(log.Contains(row.Logged)) << "no log line with: " << row.Logged;
        }
    }
}

// One damaged city, or one damaged building of a city's board, costs the
// player that city or that building, never the progress of the others. The
// record as it was is kept aside, since the next save writes it without them.
TEST(WorldStateTest, ADamagedCityOrPlacementCostsOnlyItself) {
    // New York has two bad placements, a numeric FieldName at index 1 and a bare string at index
    // 2. London, element 1 of the list, has text for its user level. Tokyo is whole.
    const std::string saved =
        R"({"Name":"WorldState","Value":[)"
        R"({"Alias":0,"UserLevel":3,"ExpAmount":"900","LevelState":[{"FieldName":"Field0","BuildingLevel":4},)"
        R"({"FieldName":7,"BuildingLevel":5},"Field2",{"FieldName":"Field3","BuildingLevel":6}]},)"
        R"({"Alias":1,"AvailableState":3,"UserLevel":"two","ExpAmount":"50"},)"
        R"({"Alias":2,"AvailableState":2,"ActivateTimeSpan":"00:10:00","UserLevel":1}]})";
    Engine::MemoryPreferenceStore store;
    store.SetString("WorldState", saved);
    // A value under another key, to show that damage in the world's record does not reach it.
    store.SetInt(F::ShipJourneyCountField, 9);
    LogCapture log;
    Launch launch(store);
    EXPECT_EQ(launch.Loaded.Failed, 0);
    // Three damaged pieces in one record still count as one partial load, because the summary
    // counts keys.
    EXPECT_EQ(launch.Loaded.Partial, 1);

    ModelCity& newYork = launch.CityOf(City::NewYork);
    EXPECT_EQ(newYork.UserLevel->Value(), 3);
    EXPECT_EQ(newYork.ExpAmount->Value(), BigInteger(900));
    EXPECT_EQ(newYork.State, (std::vector<ViewLevelState>{{"Field0", 4}, {"Field3", 6}}));
    // London's record could not be read: London is as a new game has it.
    ModelCity& london = launch.CityOf(City::London);
    // London's availability 3 and experience "50" were readable, but one member of the wrong kind
    // drops the whole city. A bad placement, as in New York, costs only that placement.
    EXPECT_EQ(london.CityAvailableState, CityAvailableState::NotAvailable);
    EXPECT_EQ(london.ExpAmount->Value(), BigInteger(0));
    ModelCity& tokyo = launch.CityOf(City::Tokyo);
    EXPECT_EQ(tokyo.CityAvailableState, CityAvailableState::Pending);
    EXPECT_EQ(tokyo.TimeSpan->Value(), TimeSpan::FromMinutes(10));
    EXPECT_EQ(tokyo.UserLevel->Value(), 1);
    EXPECT_EQ(ServiceStorage::Named<int>(launch.Values, F::ShipJourneyCountField).Value(), 9);

    EXPECT_TRUE(log.Contains("[ServiceStorage] The saved \"WorldState\" loaded without its damaged parts: "));
    EXPECT_TRUE(log.Contains("city 0, placement 1: \"FieldName\" is not text"));
    EXPECT_TRUE(log.Contains("city 0, placement 2: "));
    EXPECT_TRUE(log.Contains("element 1: its value does not fit: \"UserLevel\" is not a number"));
    const std::vector<Engine::IPreferenceStore::AsideValue> kept = store.ValuesKeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Key, "WorldState");
    // The text kept aside equals the stored one character for character, damaged parts included.
    EXPECT_EQ(kept[0].Value, saved);

    // What could be read is saved as it loaded, and the next launch reads it whole.
    launch.World->SetLevel(nullptr);
    // With the level unset, the save takes New York's loaded layout and not the fake level's
    // board, which this test leaves unfilled.
    ASSERT_TRUE(launch.Storage.SaveSettings());
    Launch next(store);
    EXPECT_EQ(next.Loaded.Partial, 0);
    EXPECT_EQ(next.CityOf(City::NewYork).State, (std::vector<ViewLevelState>{{"Field0", 4}, {"Field3", 6}}));
    EXPECT_EQ(next.CityOf(City::Tokyo).UserLevel->Value(), 1);
    // Still one: the second load found nothing damaged, so it put nothing more aside.
    EXPECT_EQ(store.ValuesKeptAside().size(), 1u);
}

// The world record with each damage the save file's table can hold: the
// world starts as a new game has it, every other key loads, and what the
// record held is kept aside in the file.
TEST(WorldStateTest, EveryDamageOfTheRecordInTheFileCostsTheRecordAlone) {
    Testing::TryEveryDamage(
        "WorldState",
        [](Engine::IPreferenceStore& store) {
            // This callback writes the save that is then damaged, and the next one examines a
            // launch made afterwards. A failed ASSERT_TRUE leaves only the callback it is in.
            Launch first(store);
            first.CityOf(City::NewYork).UserLevel->SetValue(3);
            ServiceStorage::Named<int>(first.Values, F::ShipJourneyCountField).SetValue(9);
            ASSERT_TRUE(first.Storage.SaveSettings());
        },
        [](Engine::IPreferenceStore& store) {
            Launch second(store);
            // Level 0 instead of the saved 3 shows the record was dropped, and the count of 9
            // shows the other key was still loaded.
            EXPECT_EQ(second.CityOf(City::NewYork).UserLevel->Value(), 0);
            EXPECT_EQ(ServiceStorage::Named<int>(second.Values, F::ShipJourneyCountField).Value(), 9);
        });
}

} // namespace
