/*
 * Starts the game's composition root on a headless backend and checks how far the start-up gets,
 * what it waits for and what ends up in the preference store. StartGame fills the references with
 * the backend's services and adds the component. Nothing runs until the first Step, and composing
 * then pauses until the analytics task completes, fails or times out. The tests read progress from
 * the lifecycle state and the logged steps, and use Pause to trigger a save. The save-time key
 * serves as the sign that a save took place.
 */
#include "main/Main.h"

#include "core/PauseDetector.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/DateTime.h"
#include "framework/TaskCompletionSource.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/analytics/RemoteConfigParameters.h"
#include "support/LogCapture.h"
#include "support/SourceResources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Game::Main;
using Game::MainReferences;
using Engine::HeadlessBackend;

// Keeps the lines that begin with the step prefix, in logging order, and cuts the prefix off:
// "[Main] Step 3: PrepareServiceConf" gives "3: PrepareServiceConf".
std::vector<std::string> StepsLogged(const Testing::LogCapture& log) {
    std::vector<std::string> steps;
    for (const Testing::LogCapture::Line& line : log.Lines()) {
        if (line.Text.rfind("[Main] Step ", 0) == 0) {
            steps.push_back(line.Text.substr(std::string("[Main] Step ").size()));
        }
    }
    return steps;
}

using Platform::Analytics::RemoteConfigParameters;

// The game's shipped resources: the built-in configuration among them.
const Engine::Resources& ShippedResources() {
    // A function-local static is built on first use and lives to the end of the process, so the
    // pointer that StartGame stores in the references outlasts each test's Main.
    static const Engine::Resources resources(Testing::SourceResources::Root() + "/resources");
    return resources;
}

// The scene's composition root over `store`, on the backend's clock.
template <class M = Main>
M& StartGame(HeadlessBackend& backend, Engine::IPreferenceStore& store, MainReferences references = {}) {
    // These five references are overwritten whatever the caller passed. The others, such as
    // UILoad, InitializeAnalytics and the analytics timeout, go through untouched. A test that
    // needs one of the five absent or different has to build its Main by hand.
    references.Device = &backend.GetRuntime().Device();
    references.Clock = &backend.GetRuntime().GetClock();
    references.Preferences = &store;
    references.Resources = &ShippedResources();
    references.Frames = &backend.GetRuntime().Routines();
    return backend.GetScene().CreateGameObject("Main").AddComponent<M>(std::move(references));
}

// Declaration order matters here. The log capture comes first, so it is in place while the other
// members are built and torn down. The store precedes the backend whose scene owns Main, so it is
// still there when that scene is destroyed.
class MainTest : public ::testing::Test {
protected:
    Main& AddMain(MainReferences references) { return StartGame(backend, store, std::move(references)); }

    Testing::LogCapture log;
    Engine::MemoryPreferenceStore store;
    HeadlessBackend backend;
    // Fades and clip loads of the sound player run in this runtime.
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &ShippedResources()};
};

TEST_F(MainTest, StartupBeginsAtTheFirstFrameAndRunsEverySixteenStepsInOrder) {
    Main& main = AddMain({});
    // Start never runs inside the call that created the component.
    EXPECT_EQ(main.State(), Main::Lifecycle::NotStarted);
    // With no analytics start-up given there is nothing to wait for, so a single frame takes the
    // sequence from the first step to Running.
    backend.Step();
    EXPECT_EQ(main.State(), Main::Lifecycle::Running);
    const std::vector<std::string> expected = {
        "1: SetTargetFrameRate",       "2: RegisterEntries",
        "3: PrepareServiceConf",       "4: Popups.Initialize",
        "5: ServiceStorage.Initialize", "6: WorldService.Initialize",
        "7: ViewLevel.Initialize",     "8: UIShopService.Initialize",
        "9: ServiceTourist.Initialize", "10: ServiceTasks.Initialize",
        "11: BindDailyTask",           "12: SoundsPlayer.Initialize",
        "13: OfflineCatchUp",          "14: UITutorial.RunBaseTutorial",
        "15: Popups.Show(UIHud)",      "16: ServiceNotification.OnOffline",
    };
    // The whole list is compared, so a step that is added, dropped, renamed or moved fails here
    // and the table above must change with it.
    EXPECT_EQ(StepsLogged(log), expected);
    EXPECT_EQ(backend.GetRuntime().Device().TargetFrameRate(), 60);
}

TEST_F(MainTest, LoadingWindowIsShownAsSoonAsTheSceneIsLoaded) {
    Engine::GameObject& load = backend.GetScene().CreateGameObject("UILoad");
    load.SetActive(false);
    MainReferences references;
    references.UILoad = &load;
    AddMain(std::move(references));
    // No frame has been stepped yet: the window must come up while the component is being added,
    // not in the deferred start.
    EXPECT_TRUE(load.ActiveSelf());
}

TEST_F(MainTest, CompositionWaitsForTheAnalyticsStartupAndResumesOnTheMainThread) {
    Game::Utils::TaskCompletionSource<bool> analytics;
    MainReferences references;
    // The lambda holds a copy of the completion source. Copies share one task, so setting the
    // result through another copy releases this one.
    references.InitializeAnalytics = [analytics](RemoteConfigParameters&) { return analytics.GetTask(); };
    Main& main = AddMain(std::move(references));

    for (int frame = 0; frame < 5; ++frame) {
        backend.Step();
    }
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    // Steps 1 to 3 come before the wait for analytics. The remaining thirteen follow only once the
    // task is done.
    EXPECT_EQ(StepsLogged(log).size(), 3u);

    // The result is false, yet the start-up goes on to Running below: completion is what releases
    // the wait. The join makes sure the result is set before the state is checked.
    std::thread sdk([analytics]() mutable { analytics.SetResult(false); });
    sdk.join();
    // The remote values were applied on the SDK's thread; composing waits for
    // the main thread.
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    backend.Step();
    EXPECT_EQ(main.State(), Main::Lifecycle::Running);
    EXPECT_EQ(StepsLogged(log).size(), 16u);
}

TEST_F(MainTest, AnErrorEndsTheSequenceAndIsLoggedAsUnhandled) {
    Game::Utils::TaskCompletionSource<bool> analytics;
    MainReferences references;
    references.InitializeAnalytics = [analytics](RemoteConfigParameters&) { return analytics.GetTask(); };
    Main& main = AddMain(std::move(references));
    backend.Step();
    analytics.SetException(std::make_exception_ptr(std::runtime_error("no remote configuration")));
    backend.Step();
    // The failed task leaves the state at Waiting with the same three steps logged, since the
    // exception surfaces where the sequence was suspended.
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    EXPECT_EQ(StepsLogged(log).size(), 3u);
    EXPECT_TRUE(log.Contains("[Main] Unhandled exception: no remote configuration"));
    // A pause in this condition must write nothing, because no game has been loaded that could be
    // saved.
    backend.Pause();
    EXPECT_FALSE(store.HasKey(Main::SaveTimeField));
}

TEST_F(MainTest, InsideTheEditorTheFrameRateIsLeftAlone) {
    // 30 differs from the 60 that the first step sets outside the editor, so finding 30 afterwards
    // shows the step left the rate alone.
    backend.GetRuntime().Device().SetTargetFrameRate(30);
    backend.GetRuntime().Device().SetEditor(true);
    AddMain({});
    backend.Step();
    EXPECT_EQ(backend.GetRuntime().Device().TargetFrameRate(), 30);
}

TEST_F(MainTest, AColdStartSavesNothingUntilThePauseWhichWritesTheGameAndEndsTheFirstSession) {
    AddMain({});
    backend.Step();
    Game::Services::PauseDetector* detector =
        backend.GetScene().FindComponent<Game::Services::PauseDetector>();
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->GetGameObject().Name(), "PauseDetector");
    // The world service first, the ad session's restart, the report of the
    // reminder the game was opened from, the offline catch-up, then save on
    // pause: all five of the game.
    EXPECT_EQ(detector->HandlerCount(), 5u);
    // The detector's first run: a resume, which saves nothing.
    backend.Step();
    EXPECT_FALSE(store.HasKey(Main::SaveTimeField));

    // The time is read before the pause, because the save must carry the moment the player left.
    const std::int64_t leftAt = backend.NowTicks();
    backend.Pause();
    EXPECT_EQ(store.GetString(Main::SaveTimeField), Game::Utils::DateTime(leftAt).ToInvariantString());
    // The world's record is the first key of the save.
    EXPECT_NE(store.GetString("WorldState").find("\"Name\":\"WorldState\""), std::string::npos);
    // The fallback of -1 is never a saved value here, so a missing key cannot pass for the
    // expected 0. The first launch is session number 0.
    EXPECT_EQ(store.GetInt(Main::IsFirstSessionField, -1), 0);
    EXPECT_EQ(store.GetInt(Main::SessionNumberField, -1), 0);
    EXPECT_EQ(store.GetInt(Main::IsSoundEnabledField, -1), 1);
}

TEST(MainLaunchesTest, SessionNumberCountsLaunchesHoweverManyPausesComeBetween) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    for (int launch = 0; launch < 3; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        // The store is reopened from the same file on each pass, so the count can only carry over
        // through what the previous launch wrote. It is declared before the backend and so closes
        // after it.
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.Ok()) << opened.Error;
        HeadlessBackend backend;
        Main& main = StartGame(backend, *opened.Store);
        backend.Step();
        ASSERT_EQ(main.State(), Main::Lifecycle::Running);
        // Launch 0 pauses once, launch 1 twice and launch 2 three times. Counting saves instead of
        // launches would leave a number larger than the launch index.
        for (int pause = 0; pause < launch + 1; ++pause) {
            backend.Pause();
            backend.Resume(30);
            backend.Step();
        }
        EXPECT_EQ(opened.Store->GetInt(Main::SessionNumberField, -1), launch);
        EXPECT_EQ(opened.Store->GetInt(Main::IsFirstSessionField, -1), 0);
    }
}

// A start-up step that fails after the load must not let a pause write the
// half-built game over the player's save.
class MainFailingAtTasks : public Main {
public:
    using Main::Main;

protected:
    // The base step runs first, so the failure comes at step 10, after storage was initialized at
    // step 5 and with the later steps still to run.
    void InitializeTasks() override {
        Main::InitializeTasks();
        throw std::runtime_error("the task catalogue is empty");
    }
};

TEST_F(MainTest, AStartupThatFailsAfterTheLoadNeverWritesOverTheSave) {
    // Recognizable values stand in for an earlier save. The load has taken them in by the time the
    // step throws, so a pause that saved would raise the session number from 6 to 7.
    store.SetString(Main::UserRevenueCoinsField, "123456789");
    store.SetInt(Main::SessionNumberField, 6);
    Main& main = StartGame<MainFailingAtTasks>(backend, store);
    backend.Step();
    backend.Step();
    EXPECT_NE(main.State(), Main::Lifecycle::Running);
    EXPECT_TRUE(log.Contains("[Main] Unhandled exception: the task catalogue is empty"));

    backend.Pause();
    EXPECT_TRUE(log.Contains("[ServiceStorage] Not saving"));
    EXPECT_FALSE(store.HasKey(Main::SaveTimeField));
    EXPECT_EQ(store.GetString(Main::UserRevenueCoinsField), "123456789");
    EXPECT_EQ(store.GetInt(Main::SessionNumberField), 6);
}

TEST(MainReferencesTest, WithoutAPreferenceStoreStartupStopsWithAClearError) {
    Testing::LogCapture log;
    HeadlessBackend backend;
    // Built by hand because StartGame would supply a preference store. The start-up then stops at
    // Composing, before it ever reaches the wait for analytics.
    MainReferences references;
    references.Clock = &backend.GetRuntime().GetClock();
    references.Resources = &ShippedResources();
    Main& main = backend.GetScene().CreateGameObject("Main").AddComponent<Main>(std::move(references));
    backend.Step();
    EXPECT_EQ(main.State(), Main::Lifecycle::Composing);
    EXPECT_TRUE(log.Contains("No preference store"));
}

TEST(MainConfigurationTest, ARemoteStartBalanceGivesANewGameItsCoinsAndASavedBalanceWins) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved balance" : "new game");
        Engine::MemoryPreferenceStore store;
        if (saved) {
            store.SetString(Main::UserRevenueCoinsField, "77");
        }
        HeadlessBackend backend;
        MainReferences references;
        // The SDK applies the remote values on its own thread, then completes.
        std::thread sdk;
        // The thread keeps a reference to the remote registry, which belongs to the running
        // start-up, so it must be joined before Main goes away.
        references.InitializeAnalytics = [&sdk](RemoteConfigParameters& remote) -> Game::Utils::Task<bool> {
            Game::Utils::TaskCompletionSource<bool> done;
            sdk = std::thread([&remote, done]() mutable {
                remote.Set("start_user_coins_balance", "500");
                done.SetResult(true);
            });
            return done.GetTask();
        };
        Main& main = StartGame(backend, store, std::move(references));
        // The first frame calls InitializeAnalytics and so creates the thread, which makes the
        // join below valid. The frame after the join lets composing resume on the main thread.
        backend.Step();
        sdk.join();
        backend.Step();
        ASSERT_EQ(main.State(), Main::Lifecycle::Running);
        backend.Pause();
        // The remote 500 is only a starting balance: it reaches a new game, while a stored 77 is
        // kept.
        EXPECT_EQ(store.GetString(Main::UserRevenueCoinsField), saved ? "77" : "500");
    }
}

TEST(MainConfigurationTest, AnAnalyticsStartupThatNeverAnswersTimesOutAndLateValuesAreDropped) {
    Testing::LogCapture log;
    Engine::MemoryPreferenceStore store;
    HeadlessBackend backend;
    RemoteConfigParameters* registry = nullptr;
    Game::Utils::TaskCompletionSource<bool> never;
    MainReferences references;
    references.AnalyticsTimeoutSeconds = 2.0;
    references.InitializeAnalytics = [&registry, never](RemoteConfigParameters& remote) {
        registry = &remote;
        return never.GetTask();
    };
    Main& main = StartGame(backend, store, std::move(references));
    // The limit is 2 s: after 1.5 s the game still waits, and after 2.5 s in total it has started
    // without an answer.
    backend.Advance(1.5);
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    backend.Advance(1.0);
    ASSERT_EQ(main.State(), Main::Lifecycle::Running);
    EXPECT_TRUE(log.Contains("[Main] The analytics start-up gave no answer within 2 s"));

    ASSERT_NE(registry, nullptr);
    // The registry closes when the wait is given up, so a late Set is refused and reports Closed.
    // The late completion after it must not change the game either, and the saved balance stays at
    // 0, not 500.
    EXPECT_EQ(registry->Set("start_user_coins_balance", "500"), RemoteConfigParameters::SetResult::Closed);
    never.SetResult(true);
    backend.Step();
    backend.Pause();
    EXPECT_EQ(store.GetString(Main::UserRevenueCoinsField), "0");
}

TEST(MainConfigurationTest, WithoutTheBuiltInConfigurationStartupStopsAndSaysWhy) {
    Testing::LogCapture log;
    Engine::MemoryPreferenceStore store;
    HeadlessBackend backend;
    const Engine::Resources empty(Testing::SourceResources::Root() + "/no-such-folder");
    // StartGame would put the shipped resources back, so the references are filled by hand with a
    // folder that holds none.
    MainReferences references;
    references.Device = &backend.GetRuntime().Device();
    references.Clock = &backend.GetRuntime().GetClock();
    references.Preferences = &store;
    references.Resources = &empty;
    Main& main = backend.GetScene().CreateGameObject("Main").AddComponent<Main>(std::move(references));
    backend.Step();
    // The pause comes before the checks so that the last one can show that a start-up stopped this
    // early saves nothing.
    backend.Pause();
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    EXPECT_TRUE(log.Contains("Config/DefaultConfig"));
    EXPECT_TRUE(log.Contains("[Main] Unhandled exception"));
    EXPECT_FALSE(store.HasKey(Main::SaveTimeField));
}

} // namespace
