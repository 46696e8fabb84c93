/*
 * Checks, frame by frame, how coroutine tasks for fades, state waits and asset loads behave when a
 * RoutineManager resumes them. Most tests start a task, step the headless backend a set number of
 * frames, then look at what was written and whether the task is done. A fade or wait makes no
 * progress between steps, so the number and length of the steps decide the expected values. The
 * host is created on demand through Manager() and shared by the routines of a scene. The later
 * tests end routines early: by destroying the host, by throwing, or by having no runtime bound.
 */
#include "framework/scene/TaskExtensions.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "framework/Job.h"
#include "framework/NextFrameQueue.h"
#include "framework/scene/RoutineManager.h"
#include "framework/scene/SceneJob.h"
#include "support/LifetimeProbe.h"
#include "support/LogCapture.h"
#include "tests/framework_scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

namespace Job = Game::Utils::Job;
using Engine::FramePhase;
using Game::Utils::Task;
using Platform::Utils::RoutineManager;
using Platform::Utils::TaskExtensions;
using ::testing::ElementsAre;

class TaskExtensionsTest : public Testing::SceneFixture {
protected:
    // Shared by the fades of a test that use Collect(), in the order they write. The lambda holds
    // the fixture's address, so it must not be called after the fixture is gone.
    std::vector<float> values;
    std::function<void(float)> Collect() {
        return [this](float v) { values.push_back(v); };
    }
};

TEST_F(TaskExtensionsTest, FadeWritesTheValueAtTheTimeElapsedAndCompletesAfterWritingTheEnd) {
    Task<bool> fade = TaskExtensions::FadeValue(Collect(), 1.0f, 0.0f, 0.5f);
    EXPECT_TRUE(values.empty()) << "the first run only waits for the next frame";
    // Time counts from the first resumption, not from the call, so frame 1 writes the start value
    // at elapsed 0. With 0.125 s frames a 0.5 s fade needs five frames: 1, 0.75, 0.5, 0.25 and 0.
    // These fractions are exact in binary, which the exact comparison of floats relies on; a step
    // such as 0.1 would not be.
    Steps(4, 0.125f);
    // Half way after 0.25 s of frames.
    EXPECT_THAT(values, ElementsAre(1.0f, 0.75f, 0.5f, 0.25f));
    EXPECT_FALSE(fade.IsDone());
    backend.Step(0.125f);
    EXPECT_THAT(values, ElementsAre(1.0f, 0.75f, 0.5f, 0.25f, 0.0f));
    ASSERT_TRUE(fade.IsDone());
    EXPECT_TRUE(fade.Result());
    EXPECT_EQ(TaskExtensions::Manager()->GetGameObject().Name(), "RoutineManager");
    // A finished routine leaves the host's count in the same frame as its last write.
    EXPECT_EQ(TaskExtensions::Manager()->RunningCount(), 0u);
}

// With no duration the start value 0.2 is never written; the end still waits for a frame rather
// than being written inside the call.
TEST_F(TaskExtensionsTest, AFadeOfNoTimeJumpsToItsEndOnTheFirstFrame) {
    Task<bool> fade = TaskExtensions::FadeValue(Collect(), 0.2f, 0.9f, 0.0f);
    backend.Step();
    EXPECT_THAT(values, ElementsAre(0.9f));
    EXPECT_TRUE(fade.IsDone());
}

TEST_F(TaskExtensionsTest, ARoutineStartedDuringAFrameFirstResumesInTheNextOne) {
    // Started from a button handler (Update) and from a job: neither may be
    // resumed again in the frame that started it.
    std::optional<Task<bool>> fromUpdate;
    std::optional<Task<bool>> fromJob;
    std::vector<float> fromJobValues;
    // The handler runs again in later frames, so the check keeps it from replacing the fade it has
    // already started.
    hooks.push_back(runtime.AddPhaseHandler(FramePhase::Update, [&](float) {
        if (!fromUpdate) {
            fromUpdate.emplace(TaskExtensions::FadeValue(Collect(), 0.0f, 1.0f, 0.25f));
        }
    }));
    Job::RunAsync(Job::Action(Job::Sequence(), [&] {
        fromJob.emplace(
            TaskExtensions::FadeValue([&](float v) { fromJobValues.push_back(v); }, 0.0f, 1.0f, 0.25f));
    }));
    // This frame only starts the two fades, so both vectors stay empty although routines resume
    // later in the same frame than jobs. The next three frames are at 0, 0.125 and 0.25 s of a
    // 0.25 s fade, giving 0, 0.5 and 1.
    backend.Step(0.125f);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(fromJobValues.empty());
    Steps(3, 0.125f);
    EXPECT_THAT(values, ElementsAre(0.0f, 0.5f, 1.0f));
    EXPECT_THAT(fromJobValues, ElementsAre(0.0f, 0.5f, 1.0f));
    EXPECT_TRUE(fromUpdate->IsDone());
    EXPECT_TRUE(fromJob->IsDone());
}

// The body runs at once up to the first wait, so its first entry carries frame 0 and the phase
// before any step. The parameters are references kept across suspensions: host, trace and runtime
// must outlive the coroutine.
Task<void> Routine(RoutineManager& host, std::vector<std::string>& trace, Engine::Runtime& runtime) {
    for (int i = 0; i < 2; ++i) {
        trace.push_back("routine@" + std::to_string(runtime.GetClock().FrameCount()) + ":" +
                        std::string(ToString(runtime.CurrentPhase())));
        // The second wait is followed by no entry; the routine resumes in frame 2 only to end,
        // which is why the count is 0 after two steps.
        co_await host.NextFrame();
    }
}

Task<void> PlainWaiter(Game::Utils::NextFrameQueue& queue, std::vector<std::string>& trace) {
    co_await Game::Utils::NextFrame(queue);
    trace.push_back("next-frame waiter");
}

TEST_F(TaskExtensionsTest, RoutinesResumeAfterTheJobPassOncePerFrame) {
    RoutineManager& host = *TaskExtensions::Manager();
    host.Run(Routine(host, trace, runtime));
    // Waits on the runtime's own queue rather than on the host. It is started after the host's
    // routine yet resumes before it in frame 1, and the expected trace pins that order.
    Task<void> plain = PlainWaiter(runtime.Routines(), trace);
    Job::RunAsync(Job::Wait(Job::Sequence(), [this] {
        Note("job");
        // False keeps the job waiting, so it notes itself in both frames.
        return false;
    }));
    Steps(2);
    EXPECT_THAT(trace, ElementsAre("routine@0:Input", "job@1:Jobs", "next-frame waiter", "routine@1:Routines",
                                   "job@2:Jobs"));
    EXPECT_EQ(host.RunningCount(), 0u);
}

TEST_F(TaskExtensionsTest, WaitStateEndCompletesTheFrameAfterTheStateIsLeft) {
    std::string state = "Idle";
    const Job::StateQuery query = [&]() -> std::optional<bool> { return state == "Showing"; };
    Task<bool> wait = TaskExtensions::WaitStateEndAsync(query);
    // The state has to be seen once before its end counts; a query that is false from the start
    // therefore leaves the task pending.
    Task<bool> never = TaskExtensions::WaitStateEndAsync([]() -> std::optional<bool> { return false; });
    Steps(2);
    state = "Showing";
    // The state must hold during at least one step, since the routine learns of it only by asking
    // the query.
    backend.Step();
    state = "Idle";
    EXPECT_FALSE(wait.IsDone());
    backend.Step();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_TRUE(wait.Result());
    Steps(200);
    EXPECT_FALSE(never.IsDone()) << "a state never entered is never left";
}

TEST_F(TaskExtensionsTest, FadeVolumeMovesTheSourcesVolumeAndStopsWhenTheSourceGoes) {
    Engine::GameObject& player = scene.CreateGameObject("Music");
    Engine::AudioSource& music = player.AddComponent<Engine::AudioSource>();
    Task<bool> fade = TaskExtensions::FadeVolume(music, 1.0f, 0.0f, 0.5f);
    std::vector<float> volumes;
    for (int i = 0; i < 5; ++i) {
        backend.Step(0.125f);
        volumes.push_back(music.Volume());
    }
    EXPECT_THAT(volumes, ElementsAre(1.0f, 0.75f, 0.5f, 0.25f, 0.0f));
    ASSERT_TRUE(fade.IsDone());
    EXPECT_TRUE(fade.Result());

    // The source is destroyed long before this fade could reach its end, so the task completes
    // with false instead of true.
    Task<bool> cut = TaskExtensions::FadeVolume(music, 0.0f, 1.0f, 1.0f);
    Steps(3);
    scene.Destroy(player);
    Steps(2);
    ASSERT_TRUE(cut.IsDone());
    EXPECT_FALSE(cut.Result());
}

TEST_F(TaskExtensionsTest, WaitStateEndOnAnAnimatorCompletesTheFrameAfterTheStateIsLeft) {
    Engine::Animator& animator = MakeWindowAnimator();
    Task<bool> wait = TaskExtensions::WaitStateEndAsync(animator, "Showing");
    Steps(3);
    animator.SetTrigger("Show");
    backend.Step();
    ASSERT_TRUE(animator.IsInState("Showing"));
    // The routine has already looked at the animator in the frame that leaves the state, so the
    // task is still pending here.
    ASSERT_TRUE(StepUntilLeft(animator, "Showing"));
    EXPECT_FALSE(wait.IsDone());
    // Routines resume before the animators step: seen in the next frame.
    backend.Step();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_TRUE(wait.Result());

    // Losing the animator while waiting for a state completes the task with false, so the awaiter
    // is not left hanging.
    Task<bool> gone = TaskExtensions::WaitStateEndAsync(animator, "Shown");
    Steps(2);
    scene.Destroy(animator.GetGameObject());
    Steps(2);
    ASSERT_TRUE(gone.IsDone());
    EXPECT_FALSE(gone.Result());
}

TEST_F(TaskExtensionsTest, LoadResourceGivesTheAssetOrNoneForAMissingPathOrAnotherType) {
    Testing::LogCapture log;
    Engine::Resources resources{"/nonexistent-resources"};
    const auto packing = std::make_shared<const Engine::Material>("Packing_01");
    resources.Register<Engine::Material>("Materials/Packing_01", packing);
    {
        // Without resources bound, the load completes at once with null and a log line; no frame
        // is needed.
        Task<std::shared_ptr<const Engine::Material>> unbound =
            TaskExtensions::LoadResource<Engine::Material>("Materials/Packing_01");
        ASSERT_TRUE(unbound.IsDone());
        EXPECT_EQ(unbound.Result(), nullptr);
        EXPECT_TRUE(log.Contains("[TaskExtensions] No resources bound"));
    }
    // Declared after the resources it points to, so it is destroyed before them.
    Game::Utils::RuntimeBinding withResources(runtime, &resources);
    // Our loads finish at once, so the task is complete when it comes back.
    auto material = TaskExtensions::LoadResource<Engine::Material>("Materials/Packing_01");
    // The path exists but holds a Material, so asking for an AudioClip gives null, the same answer
    // as for a missing path.
    auto wrongType = TaskExtensions::LoadResource<Engine::AudioClip>("Materials/Packing_01");
    auto missing = TaskExtensions::LoadResource<Engine::Material>("Materials/Packing_09");
    ASSERT_TRUE(material.IsDone() && wrongType.IsDone() && missing.IsDone());
    EXPECT_EQ(material.Result(), packing);
    EXPECT_EQ(wrongType.Result(), nullptr);
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(scene.FindComponents<RoutineManager>().size(), 1u) << "the second binding found the first host";
    backend.Step();
    EXPECT_EQ(TaskExtensions::Manager()->RunningCount(), 0u);
}

TEST_F(TaskExtensionsTest, WaitStateEndGivesFalseWhenTheAnimatorGoes) {
    bool gone = false;
    Task<bool> wait = TaskExtensions::WaitStateEndAsync([&]() -> std::optional<bool> {
        if (gone) {
            // An empty optional means the owner of the state is gone, as distinct from false,
            // which means not in the state. The wait then ends with false even though the state
            // was never seen to end.
            return std::nullopt;
        }
        return true;
    });
    Steps(3);
    gone = true;
    backend.Step();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_FALSE(wait.Result());
}

// The loop has no exit, so the probe in the coroutine's frame can only go when that frame is
// destroyed. The count it raises shows that the host released the routine.
Task<void> Forever(RoutineManager& host, int& ended) {
    Testing::LifetimeProbe probe(ended);
    for (;;) {
        co_await host.NextFrame();
    }
}

TEST_F(TaskExtensionsTest, DestroyingTheHostEndsItsRoutinesAndTheNextUseMakesANewOne) {
    int ended = 0;
    RoutineManager* first = TaskExtensions::Manager();
    first->Run(Forever(*first, ended));
    Task<bool> fade = TaskExtensions::FadeValue(Collect(), 0.0f, 1.0f, 10.0f);
    Steps(2);
    scene.Destroy(first->GetGameObject());
    backend.Step();
    EXPECT_EQ(ended, 1);
    const std::size_t written = values.size();
    Steps(5);
    EXPECT_EQ(values.size(), written) << "no routine resumes after its host is gone";
    // Destroying the host does not complete the tasks of its routines: this one stays pending,
    // with neither a result nor an error.
    EXPECT_FALSE(fade.IsDone());

    // The earlier pointer is not used again; Manager() has to be asked anew once a host is
    // destroyed.
    RoutineManager* second = TaskExtensions::Manager();
    ASSERT_NE(second, nullptr);
    Task<bool> again = TaskExtensions::FadeValue(Collect(), 0.0f, 1.0f, 0.0f);
    backend.Step();
    EXPECT_TRUE(again.IsDone());
}

Task<void> Faulty(RoutineManager& host) {
    // Waiting first puts the throw inside a resumption by the host, not inside the call that
    // starts the routine.
    co_await host.NextFrame();
    throw std::runtime_error("clip missing");
}

TEST_F(TaskExtensionsTest, ARoutineThatThrowsIsLogged) {
    Testing::LogCapture log;
    RoutineManager& host = *TaskExtensions::Manager();
    host.Run(Faulty(host));
    backend.Step();
    EXPECT_TRUE(log.Contains("[RoutineManager] A routine ended with an error: clip missing"));
    EXPECT_EQ(host.RunningCount(), 0u);
}

// Takes the task by value, so the coroutine's frame owns it for as long as it waits. An error in
// the fade is thrown again at the co_await, where the catch turns it into a trace entry.
Task<void> AwaitFade(Task<bool> fade, std::vector<std::string>& trace) {
    try {
        co_await fade;
        trace.push_back("faded");
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("failed: ") + e.what());
    }
}

TEST_F(TaskExtensionsTest, ARoutineThatThrowsFailsItsTaskAndTheAwaiterGoesOn) {
    Testing::LogCapture log;
    int writes = 0;
    Task<void> flow = AwaitFade(TaskExtensions::FadeValue(
                                    [&writes](float) {
                                        // The fade writes once a frame, so two steps pass quietly
                                        // and the third throws, well before the 1 s fade would
                                        // end.
                                        if (++writes == 3) {
                                            throw std::runtime_error("volume of a freed source");
                                        }
                                    },
                                    0.0f, 1.0f, 1.0f),
                                trace);
    Steps(2);
    EXPECT_TRUE(trace.empty());
    backend.Step();
    // The awaiter goes on within the same step as the throw. The host logs the error as well, even
    // though the awaiter catches it.
    EXPECT_THAT(trace, ElementsAre("failed: volume of a freed source"));
    EXPECT_TRUE(flow.IsDone());
    EXPECT_TRUE(log.Contains("[RoutineManager] A routine ended with an error: volume of a freed source"));
    EXPECT_EQ(TaskExtensions::Manager()->RunningCount(), 0u);
}

// A plain TEST without the scene fixture, so nothing binds a runtime. The fade must complete
// inside the call, as there are no frames to wait for.
TEST(TaskExtensionsUnboundTest, WithNoRuntimeBoundAFadeCompletesWithFalse) {
    Testing::LogCapture log;
    Task<bool> fade = TaskExtensions::FadeValue([](float) {}, 0.0f, 1.0f, 1.0f);
    ASSERT_TRUE(fade.IsDone());
    EXPECT_FALSE(fade.Result());
    EXPECT_TRUE(log.Contains("[TaskExtensions] No runtime bound"));
}

} // namespace
