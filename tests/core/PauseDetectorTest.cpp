#include "core/PauseDetector.h"

#include "engine/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Services::PauseDetector;

// The engine's notifications, callable from a test: the runtime itself never
// repeats a state, but platforms do, and the detector must not pass that on.
class ReachablePauseDetector : public PauseDetector {
public:
    using PauseDetector::OnApplicationFocus;
    using PauseDetector::OnApplicationPause;
    using PauseDetector::PauseDetector;
};

class PauseDetectorTest : public ::testing::Test {
protected:
    ReachablePauseDetector& Add(bool isEditor = false) {
        ReachablePauseDetector& made = backend.GetScene()
                                           .CreateGameObject("PauseDetector")
                                           .AddComponent<ReachablePauseDetector>(isEditor);
        first = made.OnPausedChanged(
            [this](bool paused) { heard.push_back(std::string("1:") + (paused ? "T" : "F")); });
        second = made.OnPausedChanged(
            [this](bool paused) { heard.push_back(std::string("2:") + (paused ? "T" : "F")); });
        return made;
    }

    Engine::HeadlessBackend backend;
    std::vector<std::string> heard;
    Engine::HookConnection first;
    Engine::HookConnection second;
};

TEST_F(PauseDetectorTest, FirstRunRaisesOneResumeAndBackgroundAndReturnFollowInSubscriberOrder) {
    Add();
    // Never inside the call that created it.
    EXPECT_TRUE(heard.empty());
    backend.Step();
    backend.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"1:F", "2:F"}));

    backend.Pause();
    backend.Resume(3600);
    backend.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"1:F", "2:F", "1:T", "2:T", "1:F", "2:F"}));
}

TEST_F(PauseDetectorTest, RepeatedPausesAndResumesAreDroppedSoEventsAlternate) {
    ReachablePauseDetector& detector = Add();
    backend.Step();
    heard.clear();
    // A resume right after the first run's resume (a platform that reports
    // one at launch) would pay the same absence twice.
    detector.OnApplicationPause(false);
    detector.OnApplicationPause(true);
    detector.OnApplicationPause(true);
    detector.OnApplicationPause(false);
    detector.OnApplicationPause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"1:T", "2:T", "1:F", "2:F"}));
    EXPECT_FALSE(detector.IsPaused());
}

TEST_F(PauseDetectorTest, OnADeviceFocusOnlyUpdatesTheStateAndThePauseStillComes) {
    PauseDetector& detector = Add();
    backend.Step();
    heard.clear();
    // A system dialog over the game.
    backend.Focus(false);
    backend.Step();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(detector.IsPaused());
    // Going to the background from there is still a pause.
    backend.Pause();
    EXPECT_EQ(heard, (std::vector<std::string>{"1:T", "2:T"}));
}

TEST_F(PauseDetectorTest, InTheEditorFocusCountsAndAMinimiseIsOnePause) {
    Add(true);
    backend.Step();
    heard.clear();
    backend.Focus(false);
    backend.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"1:T", "2:T"}));
    // Minimising after the focus went is the same pause, not a second one.
    backend.Pause();
    backend.Resume();
    backend.Focus(true);
    backend.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"1:T", "2:T", "1:F", "2:F"}));
}

TEST_F(PauseDetectorTest, WithoutHandlersOnlyTheStateChangesAndADroppedConnectionStopsItsHandler) {
    auto& detector =
        backend.GetScene().CreateGameObject("PauseDetector").AddComponent<ReachablePauseDetector>();
    backend.Step();
    detector.OnApplicationPause(true);
    EXPECT_TRUE(detector.IsPaused());

    std::vector<bool> seen;
    Engine::HookConnection connection =
        detector.OnPausedChanged([&](bool paused) { seen.push_back(paused); });
    detector.OnApplicationPause(false);
    connection.Reset();
    detector.OnApplicationPause(true);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_EQ(detector.HandlerCount(), 0u);
}

} // namespace
