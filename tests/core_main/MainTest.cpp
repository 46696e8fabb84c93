/*
 * Drives the startup component frame by frame on a headless backend and checks it through its
 * lifecycle state, its log lines and the device's frame rate. The fixture builds the component on
 * a fresh scene object, and a test then calls Step to let startup advance. Where a test supplies
 * an analytics task, startup parks after its third step until that task completes and a further
 * frame runs.
 */
#include "core/Main.h"

#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/TaskCompletionSource.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Game::Main;
using Game::MainReferences;
using Engine::HeadlessBackend;

// Keeps the lines that begin with the step prefix and strips it, so "[Main] Step 3:
// PrepareServiceConf" becomes "3: PrepareServiceConf". Log order is preserved, which lets callers
// check sequence as well as count.
std::vector<std::string> StepsLogged(const Testing::LogCapture& log) {
    std::vector<std::string> steps;
    for (const Testing::LogCapture::Line& line : log.Lines()) {
        if (line.Text.rfind("[Main] Step ", 0) == 0) {
            steps.push_back(line.Text.substr(std::string("[Main] Step ").size()));
        }
    }
    return steps;
}

class MainTest : public ::testing::Test {
protected:
    Main& AddMain(MainReferences references) {
        // Replaces any Device the caller set, so the frame rate the tests read back is on the same
        // device the component was given.
        references.Device = &backend.GetRuntime().Device();
        Engine::GameObject& root = backend.GetScene().CreateGameObject("Main");
        return root.AddComponent<Main>(std::move(references));
    }

    // Declared before the backend, so the capture is constructed first and destroyed last.
    Testing::LogCapture log;
    HeadlessBackend backend;
};

TEST_F(MainTest, StartupBeginsAtTheFirstFrameAndRunsEverySixteenStepsInOrder) {
    Main& main = AddMain({});
    // Start never runs inside the call that created the component.
    EXPECT_EQ(main.State(), Main::Lifecycle::NotStarted);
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
    EXPECT_EQ(StepsLogged(log), expected);
    EXPECT_EQ(backend.GetRuntime().Device().TargetFrameRate(), 60);
}

TEST_F(MainTest, LoadingWindowIsShownAsSoonAsTheSceneIsLoaded) {
    Engine::GameObject& load = backend.GetScene().CreateGameObject("UILoad");
    // Starts inactive, so the final check can pass only if adding the component activated it; no
    // frame is stepped here.
    load.SetActive(false);
    MainReferences references;
    references.UILoad = &load;
    AddMain(std::move(references));
    EXPECT_TRUE(load.ActiveSelf());
}

TEST_F(MainTest, CompositionWaitsForTheAnalyticsStartupAndResumesOnTheMainThread) {
    Game::Utils::TaskCompletionSource<bool> analytics;
    MainReferences references;
    // The lambda holds a copy of the source, as does the thread below; completing one copy
    // completes the task handed out by the other.
    references.InitializeAnalytics = [analytics] { return analytics.GetTask(); };
    Main& main = AddMain(std::move(references));

    for (int frame = 0; frame < 5; ++frame) {
        backend.Step();
    }
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    // Three steps place the wait between PrepareServiceConf and Popups.Initialize.
    EXPECT_EQ(StepsLogged(log).size(), 3u);

    std::thread sdk([analytics]() mutable { analytics.SetResult(false); });
    // Joining first guarantees the result is already set when the state is read, so Waiting cannot
    // be a matter of timing.
    sdk.join();
    // The remote values were applied on the SDK's thread; composing waits for
    // the main thread.
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    backend.Step();
    // A result of false still lets startup finish; only an exception ends it.
    EXPECT_EQ(main.State(), Main::Lifecycle::Running);
    EXPECT_EQ(StepsLogged(log).size(), 16u);
}

TEST_F(MainTest, AnErrorEndsTheSequenceAndIsLoggedAsUnhandled) {
    Game::Utils::TaskCompletionSource<bool> analytics;
    MainReferences references;
    references.InitializeAnalytics = [analytics] { return analytics.GetTask(); };
    Main& main = AddMain(std::move(references));
    backend.Step();
    analytics.SetException(std::make_exception_ptr(std::runtime_error("no remote configuration")));
    backend.Step();
    // The state stays at Waiting after the failure, so the log line is what tells a failed start
    // from a pending one.
    EXPECT_EQ(main.State(), Main::Lifecycle::Waiting);
    EXPECT_EQ(StepsLogged(log).size(), 3u);
    EXPECT_TRUE(log.Contains("[Main] Unhandled exception: no remote configuration"));
}

TEST_F(MainTest, InsideTheEditorTheFrameRateIsLeftAlone) {
    // 30 differs from the 60 set by a normal start, so an overwrite would show.
    backend.GetRuntime().Device().SetTargetFrameRate(30);
    backend.GetRuntime().Device().SetEditor(true);
    AddMain({});
    backend.Step();
    EXPECT_EQ(backend.GetRuntime().Device().TargetFrameRate(), 30);
}

} // namespace
