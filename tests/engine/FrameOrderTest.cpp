/*
 * Pins down what one frame does and in which order, by having components, phase handlers and
 * listeners append to one shared log. Events such as a press, a pause or a focus change are queued
 * between frames and take effect once the next Step reaches their phase. The other tests cover
 * what handlers may do while a frame runs: throw, unregister themselves, add others, or try to
 * start a second frame.
 */
#include "engine/FramePhase.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "support/LogCapture.h"
#include "tests/engine/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::FramePhase;
using Engine::GameObject;
using Engine::HeadlessBackend;
using Engine::HookConnection;
using ::testing::ElementsAre;
using Testing::Recorder;

// Members are destroyed in reverse order, and that order matters: connections go first, while the
// runtime they are registered with still exists, and the log outlives the backend whose components
// write to it.
class FrameOrderTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    HeadlessBackend backend;
    Engine::Runtime& runtime = backend.GetRuntime();
    std::vector<HookConnection> connections;

    // Adds one handler per phase that logs the phase's name. Handlers run after the engine's own
    // work for that phase, so "Start" appears behind the Start calls of the components.
    void RecordEveryPhase() {
        for (FramePhase phase : Engine::AllFramePhases) {
            connections.push_back(
                runtime.AddPhaseHandler(phase, [this, phase](float) { log.emplace_back(ToString(phase)); }));
        }
    }
};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    Recorder& worker =
        backend.GetScene().CreateGameObject("Worker").AddComponent<Recorder>(log, "worker", true);
    GameObject& doomed = backend.GetScene().CreateGameObject("Doomed");
    doomed.AddComponent<Recorder>(log, "doomed");
    // Destroy is requested during Update but carried out later: doomed's OnDisable and OnDestroy
    // show up only after Dispatch, right before "Destroy".
    worker.OnUpdateDo = [&doomed](Recorder& self) { self.GetScene().Destroy(doomed); };
    RecordEveryPhase();
    connections.push_back(runtime.AddPauseListener([this](bool) { log.emplace_back("listener.Pause"); }));
    // Registered after the recording handler of the same phase, so it logs second; it shows that
    // the pointer is already sampled when Input handlers run.
    connections.push_back(runtime.AddPhaseHandler(FramePhase::Input, [this](float) {
        log.emplace_back(runtime.Pointer().WentDown() ? "pointer sampled" : "pointer not sampled");
    }));
    // Drops whatever the setup logged, leaving the coming frame alone in the log.
    log.clear();

    backend.PressAt(10.0f, 10.0f);
    runtime.NotifyPause(true);
    backend.Step();
    EXPECT_THAT(log, ElementsAre("Input", "pointer sampled",                                   //
                                 "worker.Pause(true)", "doomed.Pause(true)", "listener.Pause", //
                                 "Pause",                                                      //
                                 "worker.Start", "doomed.Start", "Start",                      //
                                 "worker.Update", "Update",                                    //
                                 "Jobs", "Routines", "Animators", "Dispatch",                  //
                                 "doomed.OnDisable", "doomed.OnDestroy", "Destroy",            //
                                 "Render"));
}

TEST_F(FrameOrderTest, AThrowingHandlerIsLoggedWithItsPhaseAndTheFrameGoesOn) {
    Testing::LogCapture capture;
    RecordEveryPhase();
    const HookConnection faulty = runtime.AddPhaseHandler(
        FramePhase::Jobs, [](float) { throw std::runtime_error("oops"); }, "job runner");
    backend.Step();
    EXPECT_TRUE(capture.Contains("[Jobs] job runner threw: oops"));
    EXPECT_EQ(log.back(), "Render");
    // No components log here, so the count proves that each phase was recorded once, Jobs
    // included, despite the exception.
    EXPECT_EQ(log.size(), Engine::FramePhaseCount);
}

TEST_F(FrameOrderTest, HandlersMayComeAndGoWhileTheirPhaseRuns) {
    std::vector<std::string> seen;
    HookConnection once;
    HookConnection added;
    once = runtime.AddPhaseHandler(FramePhase::Routines, [&](float) {
        seen.emplace_back("once");
        // The lambda goes on using its captures after this, so the runtime has to keep the
        // callable alive until it returns.
        once.Reset(); // leaves while it runs
        added = runtime.AddPhaseHandler(FramePhase::Routines, [&](float) { seen.emplace_back("added"); });
    });
    HookConnection later =
        runtime.AddPhaseHandler(FramePhase::Routines, [&](float) { seen.emplace_back("later"); });
    backend.Step();
    // The handler added during the phase sits out this frame. It first runs in the second one,
    // behind "later", because handlers run in the order they were added.
    EXPECT_THAT(seen, ElementsAre("once", "later"));
    backend.Step();
    EXPECT_THAT(seen, ElementsAre("once", "later", "later", "added"));
    later.Reset();
    // Assigning an empty connection over a live one unregisters its handler just as Reset does, so
    // the third frame adds nothing to the four entries.
    added = HookConnection();
    backend.Step();
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(FrameOrderTest, AFrameCannotStartInsideAFrame) {
    Testing::LogCapture capture;
    int frames = 0;
    const HookConnection counter = runtime.AddPhaseHandler(FramePhase::Render, [&](float) { ++frames; });
    // Were the inner call not refused, it would reach Update again and recurse without end.
    const HookConnection nested =
        runtime.AddPhaseHandler(FramePhase::Update, [&](float) { runtime.RunFrame(); });
    backend.Step();
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(capture.Contains("[Runtime] RunFrame called inside a frame (phase Update)"));
}

TEST_F(FrameOrderTest, FocusChangesReachComponentsAndListenersInTheNextFrame) {
    backend.GetScene().CreateGameObject("Hud").AddComponent<Recorder>(log, "hud");
    connections.push_back(runtime.AddFocusListener(
        [this](bool f) { log.emplace_back(f ? "listener(true)" : "listener(false)"); }));
    log.clear();
    backend.Focus(false);
    backend.Focus(false); // no change, nothing more to say
    EXPECT_TRUE(log.empty());
    backend.Step();
    // Focus is delivered ahead of Start, so a new component can hear OnFocus before it has
    // started.
    EXPECT_THAT(log, ElementsAre("hud.Focus(false)", "listener(false)", "hud.Start"));
}

} // namespace
