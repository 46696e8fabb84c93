// The save at every pause and the load at every launch, on a real SQLite file
// in a temporary folder. Targets: a save under 5 ms with a durable commit, a
// load under 2 ms. The save holds the 30 saved named values; the service
// records (the world with its layouts, the shop, the statistics, the tasks,
// the notification plan) join it with their services, and the world record
// will be the largest of them.

#include "core/Container.h"
#include "core/MainFields.h"
#include "core/NamedValues.h"
#include "core/storage/ServiceStorage.h"
#include "core/storage/StoredKeys.h"
#include "engine/SqlitePreferenceStore.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Log.h"
#include "framework/Parameter.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Game::Container;
using Game::Services::NamedValues;
using Game::Services::ServiceStorage;
using Game::Services::StoredKeys;
using Game::Utils::BigInteger;
using Game::Utils::DateTime;
using F = Game::MainFields;

const DateTime Now = DateTime::FromParts(2025, 12, 17, 18, 10, 10);

class TempFile {
public:
    TempFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quayvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        mFolder = pattern;
    }
    ~TempFile() {
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    std::string Path() const { return (std::filesystem::path(mFolder) / "preferences.sqlite").string(); }

private:
    std::string mFolder;
};

std::unique_ptr<Engine::SqlitePreferenceStore> Open(const std::string& path) {
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
    if (!opened.Ok()) {
        throw std::runtime_error(opened.Error);
    }
    return std::move(opened.Store);
}

// The launch's side of the save: the named values and the save store with
// every key, loaded from `store`.
struct Session {
    explicit Session(Engine::IPreferenceStore& store) : Storage(store) {
        NamedValues::Register(Values, [] { return Now; });
        NamedValues::RegisterConfigurationValues(Values, {});
        StoredKeys::AddTo(Storage, Values, [] { return Now; });
        Storage.Load();
        Storage.EnableSaving();
    }
    Container Values;
    ServiceStorage Storage;
};

// A player some hours in: large balances, the tutorials passed.
void Play(Session& game) {
    ServiceStorage::Named<BigInteger>(game.Values, F::UserRevenueCoinsField)
        .SetValue(*BigInteger::Parse("123456789012345678901234567890"));
    ServiceStorage::Named<BigInteger>(game.Values, F::UserRevenueBucksField).SetValue(BigInteger(4321));
    for (const char* key :
         {F::TutorialPassedField, F::TutorialShopPassedField, F::TutorialFirstMergeDoneField}) {
        ServiceStorage::Named<bool>(game.Values, key).SetValue(true);
    }
}

// A save as the game makes it at every pause, with a new value each time:
// `save` is the store's plain commit or its durable one.
void MeasureSave(benchmark::State& state, bool (ServiceStorage::*save)()) {
    TempFile file;
    std::unique_ptr<Engine::SqlitePreferenceStore> store = Open(file.Path());
    Session game(*store);
    Play(game);
    int journeys = 0;
    for (auto _ : state) {
        ServiceStorage::Named<int>(game.Values, F::ShipJourneyCountField).SetValue(++journeys);
        if (!(game.Storage.*save)()) {
            state.SkipWithError("the save failed");
        }
    }
}

// The commit the game makes at every pause: it survives the process being
// killed the moment it returns.
void BM_SaveSettings(benchmark::State& state) {
    MeasureSave(state, &ServiceStorage::SaveSettings);
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMillisecond);

// The same save made durable on disk (the journal checkpointed and synced):
// what survives a power cut as well.
void BM_SaveDurable(benchmark::State& state) {
    MeasureSave(state, &ServiceStorage::Save);
}
BENCHMARK(BM_SaveDurable)->Unit(benchmark::kMillisecond);

// A launch's load: the file opened (every row read), the values registered
// and every key loaded over the defaults.
void BM_OpenAndLoad(benchmark::State& state) {
    TempFile file;
    {
        std::unique_ptr<Engine::SqlitePreferenceStore> store = Open(file.Path());
        Session game(*store);
        Play(game);
        game.Storage.Save();
    }
    for (auto _ : state) {
        std::unique_ptr<Engine::SqlitePreferenceStore> store = Open(file.Path());
        Session game(*store);
        benchmark::DoNotOptimize(game.Values);
    }
}
BENCHMARK(BM_OpenAndLoad)->Unit(benchmark::kMillisecond);

// The load alone, from a store already open.
void BM_Load(benchmark::State& state) {
    TempFile file;
    std::unique_ptr<Engine::SqlitePreferenceStore> store = Open(file.Path());
    {
        Session game(*store);
        Play(game);
        game.Storage.SaveSettings();
    }
    for (auto _ : state) {
        Session game(*store);
        benchmark::DoNotOptimize(game.Values);
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

} // namespace
