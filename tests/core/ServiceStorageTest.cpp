#include "DamagedEntries.h"
#include "SavedValueRows.h"
#include "core/PauseDetector.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A service state as the services will declare theirs: a record with
// nlohmann's to_json and from_json next to it.
namespace Shop {
struct State {
    int PurchaseCount = 0;
    int Level = 1;
};
void to_json(nlohmann::json& out, const State& state) {
    out = {{"PurchaseCount", state.PurchaseCount}, {"Level", state.Level}};
}
void from_json(const nlohmann::json& in, State& state) {
    state.PurchaseCount = in.value("PurchaseCount", state.PurchaseCount);
    state.Level = in.value("Level", state.Level);
}
} // namespace Shop

// Two lists of counts: one whose damaged element goes, and one read by
// position, whose damaged element keeps its place.
namespace Counts {
struct Dropped {
    int Count = 0;
};
struct Placed {
    static constexpr bool ListedByPosition = true;
    int Count = 0;
};
void to_json(nlohmann::json& out, const Dropped& element) {
    out = {{"Count", element.Count}};
}
void from_json(const nlohmann::json& in, Dropped& element) {
    element.Count = in.at("Count").get<int>();
}
void to_json(nlohmann::json& out, const Placed& element) {
    out = {{"Count", element.Count}};
}
void from_json(const nlohmann::json& in, Placed& element) {
    element.Count = in.at("Count").get<int>();
}
template <class E> std::vector<int> Of(const std::vector<E>& elements) {
    std::vector<int> counts;
    for (const E& element : elements) {
        counts.push_back(element.Count);
    }
    return counts;
}
} // namespace Counts

namespace {

using Engine::MemoryPreferenceStore;
using Engine::SqlitePreferenceStore;
using Game::Utils::Parameter;
using Testing::BigInteger;
using Testing::City;
using Testing::Launch;
using Testing::SavedRow;
using Testing::ServiceStorage;
using Testing::ServiceTimerState;
using F = Game::MainFields;

constexpr std::size_t SavedKeyCount = 30;

std::unique_ptr<SqlitePreferenceStore> OpenFile(const std::string& path) {
    SqlitePreferenceStore::Result opened = SqlitePreferenceStore::Open(path);
    EXPECT_TRUE(opened.Ok()) << opened.Error;
    return std::move(opened.Store);
}

std::vector<std::string> KeysOf(const std::vector<SavedRow>& rows) {
    std::vector<std::string> keys;
    for (const SavedRow& row : rows) {
        keys.push_back(row.Key);
    }
    return keys;
}

TEST(ServiceStorageTest, FirstLaunchKeepsEveryDefaultAndTheFirstSaveWritesEveryKeyInItsOrder) {
    MemoryPreferenceStore store;
    Launch launch(store);
    EXPECT_EQ(launch.Loaded.Missing, static_cast<int>(SavedKeyCount));
    EXPECT_EQ(launch.Loaded.Loaded + launch.Loaded.Failed, 0);
    for (const SavedRow& row : launch.Rows()) {
        EXPECT_TRUE(row.IsDefault(launch.Values));
    }

    ASSERT_EQ(launch.Storage.Keys(), KeysOf(launch.Rows()));
    ASSERT_EQ(launch.Storage.Count(), SavedKeyCount);
    EXPECT_TRUE(launch.Storage.SaveSettings());
    for (const SavedRow& row : launch.Rows()) {
        EXPECT_TRUE(store.HasKey(row.Key)) << row.Key;
    }
    // A first launch is session 0, and saves it so.
    EXPECT_EQ(store.GetInt(F::SessionNumberField, -1), 0);
}

TEST(ServiceStorageTest, EverySavedValueRoundTripsThroughTheFile) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    Testing::SaveGenerationInFile(path, 1);
    std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
    Launch second(*store);
    EXPECT_EQ(second.Loaded.Loaded, static_cast<int>(SavedKeyCount));
    EXPECT_TRUE(second.HoldsGeneration(1));
}

// The written forms, as another copy of the game (or an older one) reads them.
TEST(ServiceStorageTest, ValuesAreWrittenInTheirFixedTextsAndReadBack) {
    using Game::Utils::DateTime;
    using Game::Utils::TimeSpan;
    using Stored = std::variant<int, std::string>;
    struct Example {
        const char* Key;
        std::function<void(Game::Container&)> Set;
        Stored Written;
    };
    const auto span = [](TimeSpan value) {
        return [value](Game::Container& c) {
            ServiceStorage::Named<TimeSpan>(c, F::XCountdownField).SetValue(value);
        };
    };
    const auto coins = [](const char* digits) {
        return [digits](Game::Container& c) {
            ServiceStorage::Named<BigInteger>(c, F::UserRevenueCoinsField)
                .SetValue(*BigInteger::Parse(digits));
        };
    };
    const std::vector<Example> examples = {
        {F::XCountdownField, span(TimeSpan::FromSeconds(151.5)), "00:02:31.5000000"},
        {F::XCountdownField, span(TimeSpan::FromMinutes(3)), "00:03:00"},
        {F::XCountdownField, span(TimeSpan::FromSeconds(-1)), "-00:00:01"},
        {F::XCountdownField, span(TimeSpan::FromHours(26) + TimeSpan::FromSeconds(184)), "1.02:03:04"},
        {F::ActiveCityField,
         [](Game::Container& c) {
             ServiceStorage::Named<City>(c, F::ActiveCityField).SetValue(City::London);
         },
         R"({"Name":"CurrentCity","Value":1})"},
        {F::XTimerStateField,
         [](Game::Container& c) {
             ServiceStorage::Named<ServiceTimerState>(c, F::XTimerStateField)
                 .SetValue(ServiceTimerState::Cooldown);
         },
         R"({"Name":"XTimerWasEnabled","Value":2})"},
        {F::UserRevenueCoinsField, coins("-12345678901234567890123"), "-12345678901234567890123"},
        {F::UserRevenueCoinsField, coins("0"), "0"},
        {F::TutorialPassedField,
         [](Game::Container& c) { ServiceStorage::Named<bool>(c, F::TutorialPassedField).SetValue(true); },
         1},
        {F::IsSoundEnabledField,
         [](Game::Container& c) { ServiceStorage::Named<bool>(c, F::IsSoundEnabledField).SetValue(false); },
         0},
        // Never set, so the earliest date-time, which must read back as itself.
        {F::ShipDepartureTimeField, [](Game::Container&) {}, "01/01/0001 00:00:00"},
        // The save's own stamp: 17 December 18:10:10.75 loses its fraction.
        {F::SaveTimeField, [](Game::Container&) {}, "12/17/2025 18:10:10"},
    };

    for (const Example& example : examples) {
        SCOPED_TRACE(example.Key);
        Testing::TempFolder folder;
        const std::string path = folder.File("preferences.sqlite");
        {
            std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
            Launch first(*store, Testing::SaveTimeOf(0));
            example.Set(first.Values);
            ASSERT_TRUE(first.Storage.SaveSettings());
        }
        std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
        if (const std::string* text = std::get_if<std::string>(&example.Written)) {
            EXPECT_EQ(store->GetString(example.Key, "(none)"), *text);
        } else {
            EXPECT_EQ(store->GetInt(example.Key, -1), std::get<int>(example.Written));
        }
        // Loading and saving again writes the very same text: the value came back whole.
        Launch second(*store, Testing::SaveTimeOf(0));
        EXPECT_EQ(second.Loaded.Failed, 0);
        ASSERT_TRUE(second.Storage.SaveSettings());
        if (const std::string* text = std::get_if<std::string>(&example.Written)) {
            EXPECT_EQ(store->GetString(example.Key, "(none)"), *text);
        } else {
            EXPECT_EQ(store->GetInt(example.Key, -1), std::get<int>(example.Written));
        }
    }
}

TEST(ServiceStorageTest, AnUnreadableValueKeepsItsDefaultLogsItsKeyAndLeavesTheOthersWhole) {
    const Game::Utils::DateTime unused;
    const std::vector<SavedRow> rows = Testing::SavedRows(unused, BigInteger(0));
    for (std::size_t damaged = 0; damaged < rows.size(); ++damaged) {
        SCOPED_TRACE(rows[damaged].Key);
        MemoryPreferenceStore store;
        {
            Launch first(store);
            first.SetGeneration(1);
            ASSERT_TRUE(first.Storage.SaveSettings());
        }
        rows[damaged].Garble(store);

        Testing::LogCapture log;
        Launch second(store, Testing::SaveTimeOf(500));
        EXPECT_EQ(second.Loaded.Failed, 1);
        EXPECT_TRUE(log.Contains("[ServiceStorage] Can't read the saved \"" + rows[damaged].Key + "\""));
        EXPECT_TRUE(Testing::KeepsAside(store, rows[damaged].Key));
        const std::vector<SavedRow> now = second.Rows();
        EXPECT_TRUE(now[damaged].IsDefault(second.Values));
        for (std::size_t other = 0; other < now.size(); ++other) {
            if (other != damaged) {
                EXPECT_TRUE(now[other].IsLoaded(second.Values, 1));
            }
        }
        // The next save writes the default over the damage, and it reads
        // cleanly; what the key held is still kept aside.
        ASSERT_TRUE(second.Storage.SaveSettings());
        Launch third(store);
        EXPECT_EQ(third.Loaded.Failed, 0);
        EXPECT_EQ(store.ValuesKeptAside().size(), 1u);
    }
}

// Each saved key with every damage the file's table can hold: that key alone
// starts from its default, named in the log, with what it held kept aside in
// the file; every other key loads, and after the next save the store reads
// cleanly and still keeps the damage. One test per key, so they run side by
// side.
class EveryDamageTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryDamageTest, CostsThatKeyAlone) {
    Testing::TempFolder folder;
    const std::string saved = folder.File("saved.sqlite");
    Testing::SaveGenerationInFile(saved, 1);
    const std::string& key = GetParam();
    const std::vector<std::string> keys = KeysOf(Testing::SavedRows(Game::Utils::DateTime(), BigInteger(0)));
    const auto damaged = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    ASSERT_LT(damaged, keys.size());
    const std::string path = folder.File("preferences.sqlite");
    for (const Testing::DamagedEntry& damage : Testing::DamagedEntries()) {
        SCOPED_TRACE(damage.Name);
        std::filesystem::copy_file(saved, path, std::filesystem::copy_options::overwrite_existing);
        Testing::Damage(path, key, damage);

        bool kept = false;
        {
            Testing::LogCapture log;
            std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
            Launch second(*store, Testing::SaveTimeOf(500));
            const std::vector<SavedRow> now = second.Rows();
            EXPECT_TRUE(now[damaged].IsDefault(second.Values));
            for (std::size_t other = 0; other < now.size(); ++other) {
                if (other != damaged) {
                    EXPECT_TRUE(now[other].IsLoaded(second.Values, 1)) << now[other].Key;
                }
            }
            // Only a damage that is a value of the key's own kind (empty text
            // for a text) loads as one, and keeps nothing aside.
            kept = Testing::KeepsAside(*store, key);
            EXPECT_TRUE(kept || second.Loaded.Failed == 0);
            EXPECT_EQ(kept, log.Contains("\"" + key + "\""));
            ASSERT_TRUE(second.Storage.SaveSettings());
        }
        std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
        Launch third(*store);
        EXPECT_EQ(third.Loaded.Failed, 0);
        EXPECT_EQ(Testing::KeepsAside(*store, key), kept);
    }
}

INSTANTIATE_TEST_SUITE_P(SavedKeys, EveryDamageTest,
                         ::testing::ValuesIn(KeysOf(Testing::SavedRows(Game::Utils::DateTime(),
                                                                       BigInteger(0)))),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A list with damaged elements loads what can be read: the element alone is
// left out, or keeps its place at its default when the list is read by
// position; the log names the key, and the entry as it was is kept aside,
// since the next save writes the list without the damage.
TEST(ServiceStorageTest, ADamagedElementCostsItsListThatElementAlone) {
    MemoryPreferenceStore store;
    const auto saved = [](const std::string& key) {
        return R"({"Name":")" + key + R"(","Value":[{"Count":1},{"Count":"two"},7,{"Count":4}]})";
    };
    store.SetString("Dropped", saved("Dropped"));
    store.SetString("Placed", saved("Placed"));
    std::vector<Counts::Dropped> dropped;
    std::vector<Counts::Placed> placed;
    const auto launch = [&] {
        ServiceStorage storage(store);
        storage.Add<std::vector<Counts::Dropped>>(
            "Dropped", [&](const std::vector<Counts::Dropped>& loaded) { dropped = loaded; },
            [&] { return dropped; });
        storage.Add<std::vector<Counts::Placed>>(
            "Placed", [&](const std::vector<Counts::Placed>& loaded) { placed = loaded; },
            [&] { return placed; });
        const ServiceStorage::LoadSummary loaded = storage.Load();
        storage.EnableSaving();
        EXPECT_TRUE(storage.SaveSettings());
        return loaded;
    };

    Testing::LogCapture log;
    const ServiceStorage::LoadSummary first = launch();
    EXPECT_EQ(first.Loaded, 2);
    EXPECT_EQ(first.Partial, 2);
    EXPECT_EQ(first.Failed, 0);
    EXPECT_EQ(Counts::Of(dropped), (std::vector<int>{1, 4}));
    EXPECT_EQ(Counts::Of(placed), (std::vector<int>{1, 0, 0, 4}));
    EXPECT_TRUE(
        log.Contains("[ServiceStorage] The saved \"Dropped\" loaded without its damaged parts: element 1: "));
    EXPECT_TRUE(log.Contains("; element 2: "));
    const std::vector<Engine::IPreferenceStore::AsideValue> kept = store.ValuesKeptAside();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Key, "Dropped");
    EXPECT_EQ(kept[0].Value, saved("Dropped"));
    EXPECT_EQ(kept[0].Reason.rfind("left out: element 1: ", 0), 0u) << kept[0].Reason;
    EXPECT_EQ(kept[1].Value, saved("Placed"));

    // What loaded was saved; the next launch reads it whole.
    const ServiceStorage::LoadSummary second = launch();
    EXPECT_EQ(second.Partial, 0);
    EXPECT_EQ(Counts::Of(placed), (std::vector<int>{1, 0, 0, 4}));
    EXPECT_EQ(store.ValuesKeptAside().size(), 2u);
}

// Launches are counted in an int: the count stops at its largest instead of
// wrapping round to a negative one.
TEST(ServiceStorageTest, TheLargestSessionNumberStaysTheLargest) {
    MemoryPreferenceStore store;
    store.SetInt(F::SessionNumberField, std::numeric_limits<int>::max());
    Testing::LogCapture log;
    Launch launch(store);
    EXPECT_EQ(launch.Loaded.Failed, 0);
    EXPECT_TRUE(Testing::Holds<int>(launch.Values, F::SessionNumberField, std::numeric_limits<int>::max()));
    EXPECT_TRUE(log.Contains("[ServiceStorage] The saved \"SessionNumber\" 2147483647 is the largest"));

    store.SetInt(F::SessionNumberField, std::numeric_limits<int>::max() - 1);
    Launch next(store);
    EXPECT_TRUE(Testing::Holds<int>(next.Values, F::SessionNumberField, std::numeric_limits<int>::max()));
}

// The time the player left is the time of the last save on disk: a save that
// failed moves nothing the next absence is measured from.
TEST(ServiceStorageTest, TheSaveTimeMovesOnlyWithASaveThatReachedTheDisk) {
    using Game::Utils::DateTime;
    Testing::TempFolder folder;
    std::unique_ptr<SqlitePreferenceStore> store = OpenFile(folder.File("preferences.sqlite"));
    Launch launch(*store);
    launch.Now = Testing::SaveTimeOf(1);
    ASSERT_TRUE(launch.Storage.SaveSettings());
    Parameter<DateTime>& saveTime = ServiceStorage::Named<DateTime>(launch.Values, F::SaveTimeField);
    EXPECT_EQ(saveTime.Value(), Testing::SaveTimeOf(1));
    int told = 0;
    saveTime.Subscribe([&told](const DateTime&) { ++told; });

    launch.Now = Testing::SaveTimeOf(2);
    store->SetCommitsFailForTesting(true);
    EXPECT_FALSE(launch.Storage.SaveSettings());
    EXPECT_EQ(saveTime.Value(), Testing::SaveTimeOf(1));
    EXPECT_EQ(told, 0);
    store->SetCommitsFailForTesting(false);
    ASSERT_TRUE(launch.Storage.SaveSettings());
    EXPECT_EQ(saveTime.Value(), Testing::SaveTimeOf(2));
    EXPECT_EQ(told, 1);

    // A key that fails half-way through stops the save before its commit too.
    launch.Now = Testing::SaveTimeOf(3);
    launch.Storage.Add<int>(
        "Broken", [](const int&) {}, []() -> int { throw std::runtime_error("no state yet"); });
    EXPECT_FALSE(launch.Storage.SaveSettings());
    EXPECT_EQ(saveTime.Value(), Testing::SaveTimeOf(2));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(store->GetString(F::SaveTimeField), "12/17/2025 18:10:12");
}

TEST(ServiceStorageTest, StoredJsonIsCheckedAgainstItsKeyAndItsEnumeration) {
    struct Case {
        const char* Text;
        bool Loads;
        City Expected;
    };
    const std::vector<Case> cases = {
        {R"({"Name":"CurrentCity","Value":2})", true, City::Tokyo},
        {R"({"Name":"CurrentCity","Value":3})", true, City::ComingSoon},
        // Without a name the value is still this key's.
        {R"( { "Value" : 1 } )", true, City::London},
        // Written for another key: taking its name would move later saves there.
        {R"({"Name":"XTimerWasEnabled","Value":1})", false, City::NewYork},
        {R"({"Name":7,"Value":1})", false, City::NewYork},
        {R"({"Name":"CurrentCity","Value":7})", false, City::NewYork},
        {R"({"Name":"CurrentCity","Value":-1})", false, City::NewYork},
        {R"({"Name":"CurrentCity","Value":4294967297})", false, City::NewYork},
        {R"({"Name":"CurrentCity","Value":1.5})", false, City::NewYork},
        {R"({"Name":"CurrentCity","Value":"1"})", false, City::NewYork},
        {R"({"Name":"CurrentCity"})", false, City::NewYork},
        {R"([1])", false, City::NewYork},
        {R"({"Name":"CurrentCity","Value":1)", false, City::NewYork},
        {"", false, City::NewYork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        MemoryPreferenceStore store;
        store.SetString(F::ActiveCityField, c.Text);
        // A neighbour that must load whatever happens to this key.
        store.SetInt(F::ShipJourneyCountField, 9);
        Testing::LogCapture log;
        Launch launch(store);
        EXPECT_EQ(launch.Loaded.Failed, c.Loads ? 0 : 1);
        EXPECT_EQ(ServiceStorage::Named<City>(launch.Values, F::ActiveCityField).Value(), c.Expected);
        EXPECT_EQ(ServiceStorage::Named<int>(launch.Values, F::ShipJourneyCountField).Value(), 9);
        EXPECT_EQ(log.Contains("\"CurrentCity\""), !c.Loads);
    }
    MemoryPreferenceStore store;
    store.SetString(F::XTimerStateField, R"({"Name":"XTimerWasEnabled","Value":3})");
    Launch launch(store);
    EXPECT_EQ(launch.Loaded.Failed, 1);
}

TEST(ServiceStorageTest, AServiceRecordJoinsTheSaveWithOneLine) {
    MemoryPreferenceStore store;
    std::vector<Shop::State> shop = {{2, 3}, {0, 1}};
    std::vector<Shop::State> loaded;
    {
        Launch launch(store);
        launch.Storage.Add<std::vector<Shop::State>>(
            "StoreState", [&](const std::vector<Shop::State>& state) { loaded = state; },
            [&] { return shop; });
        ASSERT_TRUE(launch.Storage.SaveSettings());
    }
    EXPECT_EQ(
        store.GetString("StoreState"),
        R"({"Name":"StoreState","Value":[{"Level":3,"PurchaseCount":2},{"Level":1,"PurchaseCount":0}]})");

    const auto load = [&](const std::string& text) {
        store.SetString("StoreState", text);
        loaded.clear();
        Launch launch(store);
        launch.Storage.Add<std::vector<Shop::State>>(
            "StoreState", [&](const std::vector<Shop::State>& state) { loaded = state; },
            [&] { return shop; });
        return launch.Storage.Load().Failed == 0;
    };
    // A member the text lacks keeps its default.
    EXPECT_TRUE(load(R"({"Name":"StoreState","Value":[{"PurchaseCount":4}]})"));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].PurchaseCount, 4);
    EXPECT_EQ(loaded[0].Level, 1);
    // An element with a member of the wrong type is left out; the others load.
    EXPECT_TRUE(load(R"({"Name":"StoreState","Value":[{"PurchaseCount":"four"},{"PurchaseCount":5}]})"));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].PurchaseCount, 5);
    // No list at all is unreadable: the service keeps its own state.
    EXPECT_FALSE(load(R"({"Name":"StoreState","Value":{"PurchaseCount":4}})"));
    EXPECT_TRUE(loaded.empty());
}

// A service state's item is made by the layer of its service, above this
// one; the save still keeps it in its own row.
TEST(ServiceStorageTest, ServiceStatesTakeTheirRowsInTheSaveOrder) {
    using Game::Services::StoredKeys;
    const auto item = [](const char* key) {
        return std::make_unique<ServiceStorage::Storagable<int>>(
            key, [](const int&) {}, [] { return 0; });
    };
    Game::Container values;
    Game::Services::NamedValues::Register(values, [] { return Testing::SaveTimeOf(0); });
    MemoryPreferenceStore store;
    ServiceStorage storage(store);
    StoredKeys::StateItems states;
    states.push_back(item(StoredKeys::ScheduledNotificationsStateKey));
    states.push_back(item(StoredKeys::WorldStateKey));
    StoredKeys::AddTo(
        storage, values, [] { return Testing::SaveTimeOf(0); }, std::move(states));

    std::vector<std::string> expected = KeysOf(Launch(store).Rows());
    expected.insert(expected.begin(), "WorldState");
    const auto before = std::find(expected.begin(), expected.end(), F::TutorialFirstTouristArrivedDoneField);
    expected.insert(before, "ScheduledNotificationsState");
    EXPECT_EQ(storage.Keys(), expected);

    // A key the save has no state row for, or one given twice, would put the
    // save out of its order.
    for (const std::vector<const char*>& keys :
         {std::vector<const char*>{"ShopState"}, {StoredKeys::StoreStateKey, StoredKeys::StoreStateKey}}) {
        StoredKeys::StateItems wrong;
        for (const char* key : keys) {
            wrong.push_back(item(key));
        }
        ServiceStorage other(store);
        EXPECT_THROW(StoredKeys::AddTo(
                         other, values, [] { return Testing::SaveTimeOf(0); }, std::move(wrong)),
                     std::logic_error);
    }
}

TEST(ServiceStorageTest, ALoadThatFailsInItsCallbackLeavesTheOtherKeysLoaded) {
    MemoryPreferenceStore store;
    {
        Launch first(store);
        first.SetGeneration(1);
        ASSERT_TRUE(first.Storage.SaveSettings());
    }
    Testing::LogCapture log;
    // A service that refuses its saved state throws from its callback.
    Launch second(store, Testing::SaveTimeOf(0), [](Game::Container& c) {
        ServiceStorage::Named<bool>(c, F::TutorialPassedField).Subscribe([](const bool&) {
            throw std::runtime_error("refused");
        });
    });
    EXPECT_EQ(second.Loaded.Failed, 1);
    EXPECT_EQ(second.Loaded.Loaded, static_cast<int>(SavedKeyCount) - 1);
    EXPECT_TRUE(log.Contains("[ServiceStorage] Loading \"TutorialPassed\" failed: refused"));
    EXPECT_TRUE(Testing::Holds<int>(second.Values, F::GlobalBuildingLevelField, 7));
    // The next save writes the service's own state over what it refused.
    const std::vector<Engine::IPreferenceStore::AsideValue> kept = store.ValuesKeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Key, F::TutorialPassedField);
    EXPECT_EQ(kept[0].Reason, "its load failed: refused");
}

TEST(ServiceStorageTest, ASaveThatCannotCommitLeavesThePreviousSaveWhole) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    {
        std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
        Launch launch(*store);
        launch.SetGeneration(1);
        ASSERT_TRUE(launch.Storage.SaveSettings());

        launch.SetGeneration(2);
        store->SetCommitsFailForTesting(true);
        Testing::LogCapture log;
        EXPECT_FALSE(launch.Storage.SaveSettings());
        EXPECT_TRUE(log.Contains("[ServiceStorage] The save could not be written; the previous save stands"));
        // The store's memory went back too: what it reads is what is on disk.
        EXPECT_EQ(store->GetInt(F::ShipJourneyCountField), 3);
    }
    std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
    Launch again(*store);
    EXPECT_TRUE(again.HoldsGeneration(1));
}

TEST(ServiceStorageTest, AKeyThatCannotGiveItsValueStopsTheWholeSave) {
    MemoryPreferenceStore store;
    Launch launch(store);
    launch.SetGeneration(1);
    ASSERT_TRUE(launch.Storage.SaveSettings());
    launch.Storage.Add<int>(
        "Broken", [](const int&) {}, []() -> int { throw std::runtime_error("no state yet"); });

    launch.SetGeneration(2);
    Testing::LogCapture log;
    EXPECT_FALSE(launch.Storage.SaveSettings());
    EXPECT_TRUE(log.Contains("[ServiceStorage] Saving \"Broken\" failed: no state yet"));
    EXPECT_FALSE(store.HasKey("Broken"));
    Launch again(store);
    EXPECT_TRUE(again.HoldsGeneration(1));
}

// A pause before start-up has finished must not write its half-built defaults
// over the player's game; after it, every pause saves and a resume never does.
TEST(ServiceStorageTest, SavesOnPauseOnlyOnceSavingIsEnabled) {
    Engine::HeadlessBackend backend;
    auto& detector =
        backend.GetScene().CreateGameObject("PauseDetector").AddComponent<Game::Services::PauseDetector>();
    MemoryPreferenceStore store;
    store.SetInt(F::ShipJourneyCountField, 42);

    Game::Container values;
    Game::Services::NamedValues::Register(values, [] { return Testing::SaveTimeOf(0); });
    Game::Services::NamedValues::RegisterConfigurationValues(values, {});
    ServiceStorage storage(store);
    Game::Services::StoredKeys::AddTo(storage, values, [] { return Testing::SaveTimeOf(0); });
    storage.SetPauseDetector(&detector);
    storage.Initialize();
    EXPECT_EQ(detector.HandlerCount(), 1u);

    Testing::LogCapture log;
    backend.Step();
    backend.Pause();
    EXPECT_TRUE(log.Contains("[ServiceStorage] Not saving: the game has not finished starting"));
    EXPECT_FALSE(store.HasKey(F::SaveTimeField));
    EXPECT_FALSE(storage.SaveSettings());
    EXPECT_FALSE(store.HasKey(F::SaveTimeField));

    storage.EnableSaving();
    backend.Resume(60);
    backend.Step();
    EXPECT_FALSE(store.HasKey(F::SaveTimeField));
    ServiceStorage::Named<int>(values, F::ShipJourneyCountField).SetValue(43);
    backend.Pause();
    EXPECT_EQ(store.GetInt(F::ShipJourneyCountField), 43);

    ServiceStorage::Named<int>(values, F::ShipJourneyCountField).SetValue(44);
    backend.Resume(60);
    backend.Step();
    EXPECT_EQ(store.GetInt(F::ShipJourneyCountField), 43);
}

} // namespace
