/*
 * Checks jobs that run inside a scene: tweens, delays, alpha fades, scrolling, and tasks that
 * await a sequence or an animation. A test appends jobs to a sequence and hands it to RunAsync or
 * Async, which have it stepped by one JobManager object during the frame's Jobs phase; the
 * backend's steps then drive it forward. Most expectations name exact frames, since a sequence
 * starts its next job one frame after the previous one ended. The fixture binds the runtime that
 * the jobs need and collects notes of the form what@frame:Phase.
 */
#include "framework/scene/SceneJob.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "framework/Job.h"
#include "framework/JobGeneric.h"
#include "framework/scene/JobManager.h"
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
using Engine::GameObject;
using Engine::Vector3;
using Game::Utils::Easings;
using Game::Utils::Task;
using ::testing::ElementsAre;

class SceneJobTest : public Testing::SceneFixture {};

TEST_F(SceneJobTest, RunAsyncMakesOneJobManagerObjectAndItsPassRunsBetweenUpdatesAndRoutines) {
    EXPECT_EQ(scene.FindComponent<Job::JobManager>(), nullptr) << "nothing before the first job";
    auto seq = Job::Sequence();
    // The lambda runs when the manager steps the sequence, not when it is appended, so the trace
    // stays empty until the first backend step.
    Job::Action(seq, [this] { Note("job"); });
    Job::JobManager* manager = Job::RunAsync(seq);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject().Name(), "JobManager");
    // A second sequence, even an empty one, goes to the manager that already exists.
    EXPECT_EQ(Job::RunAsync(Job::Sequence()), manager);
    EXPECT_EQ(scene.FindComponents<Job::JobManager>().size(), 1u);

    // These handlers are added after the job was started, yet "update" comes first in the trace:
    // the phase decides the order, not the time of registration.
    hooks.push_back(runtime.AddPhaseHandler(FramePhase::Update, [this](float) { Note("update"); }));
    hooks.push_back(runtime.AddPhaseHandler(FramePhase::Routines, [this](float) { Note("routines"); }));
    backend.Step();
    EXPECT_THAT(trace, ElementsAre("update@1:Update", "job@1:Jobs", "routines@1:Routines"));
}

TEST_F(SceneJobTest, TweensEndOnTheFrameTheirFloatTimeRunsOutAndLandExactlyOnTheDestination) {
    struct Case {
        float Time;
        int Frames;
    };
    // At 60 fps, in float: 0.25 s takes 16 steps and 1 s takes 61.
    const Case cases[] = {{0.25f, 16}, {0.5f, 30}, {1.0f, 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Time);
        Engine::Transform& t = scene.CreateGameObject("Mover").GetTransform();
        t.SetLocalPosition({1.0f, 2.0f, 3.0f});
        // The comparisons with this value are exact, so a tween that stopped at a rounded
        // interpolation near -7.3 would fail.
        const Vector3 destination{101.0f, -7.3f, 3.0f};
        auto seq = Job::Sequence();
        std::optional<int> endedAt;
        const std::uint64_t start = Frame();
        // This action runs one frame after the move ends, and the subtraction takes that frame
        // off. For 0.25 s it runs in frame 17 counted from start, which gives 16.
        Job::Action(Job::MoveLocal(seq, t, destination, c.Time),
                    [&] { endedAt = static_cast<int>(Frame() - start) - 1; });
        Job::RunAsync(seq);

        backend.Step(Fps60);
        EXPECT_EQ(t.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f)) << "the first step shows the start";
        // One step came before and one follows, so this stops a single step short of the end: 1 +
        // 14 + 1 = 16 for the first case.
        Steps(c.Frames - 2);
        EXPECT_NE(t.LocalPosition(), destination);
        backend.Step(Fps60);
        EXPECT_EQ(t.LocalPosition(), destination);
        backend.Step(Fps60);
        EXPECT_EQ(endedAt, c.Frames) << "the job behind it runs the next frame";
    }
}

// EaseOutBack runs past its end value before it settles, so without a limit the largest x would
// exceed 333.3. For a RectTransform the destination is compared with the anchored position.
TEST_F(SceneJobTest, AnOvershootingCurveIsCutAtTheDestinationOfARectangle) {
    GameObject& panel = scene.CreateUIObject("Panel");
    Engine::RectTransform& rect = *panel.GetRectTransform();
    rect.SetAnchors({0.25f, 0.75f}, {0.25f, 0.75f});
    rect.SetAnchoredPosition({-40.0f, 10.0f});
    const Vector3 destination{333.3f, 10.0f, 0.0f};
    Job::RunAsync(Job::MoveLocal(Job::Sequence(), rect, destination, 0.5f, Easings::Ease::EaseOutBack));
    // Starts far below any x the panel can have, so the first frame replaces it.
    float furthest = -1e9f;
    for (int frame = 0; frame < 35; ++frame) {
        backend.Step(Fps60);
        furthest = std::max(furthest, rect.AnchoredPosition().x);
    }
    EXPECT_LE(furthest, destination.x);
    EXPECT_EQ(rect.AnchoredPosition(), destination.XY());
}

TEST_F(SceneJobTest, StartValuesAndDeparturesAreTakenWhenTheTweenIsAppended) {
    Engine::Transform& t = scene.CreateGameObject("Mover").GetTransform();
    auto seq = Job::Sequence();
    // The form with two vectors takes a departure and a destination, and moves the object to the
    // departure while appending.
    Job::MoveLocal(seq, t, {10, 0, 0}, {20, 0, 0}, 0.1f);
    EXPECT_EQ(t.LocalPosition(), Vector3(10, 0, 0)) << "placed at the departure at once";
    // Starts from where the object is now (the departure), not from where the
    // first move will have left it.
    Job::MoveLocal(seq, t, {30, 0, 0}, 0.1f);
    Job::RunAsync(seq);
    // A tween of 0.1 s takes seven steps at 60 fps, so the first move has just ended here.
    Steps(7);
    EXPECT_EQ(t.LocalPosition(), Vector3(20, 0, 0));
    // The second tween begins by showing its recorded start, so the object jumps from 20 back to
    // 10 before it moves towards 30.
    backend.Step();
    EXPECT_EQ(t.LocalPosition(), Vector3(10, 0, 0));
    Steps(7);
    EXPECT_EQ(t.LocalPosition(), Vector3(30, 0, 0));
}

TEST_F(SceneJobTest, MoveWorldTweensTheWorldPositionUnderAMovedParent) {
    GameObject& parent = scene.CreateGameObject("Parent");
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    GameObject& child = scene.CreateGameObject("Child", &parent);
    Job::RunAsync(Job::MoveWorld(Job::Sequence(), child.GetTransform(), {0, 0, 0}, {50, 0, 0}, 0.25f));
    // With the parent at 100, world position 0 is local -100. A tween that wrote local values
    // would leave the child at local 0 here.
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(-100, 0, 0));
    // The sixteen steps that a tween of 0.25 s needs at 60 fps.
    Steps(16);
    EXPECT_EQ(child.GetTransform().Position(), Vector3(50, 0, 0));
}

// The move would need 61 frames for its second, so an action that runs in frame 5 shows that the
// tween ended early and did not stop the sequence.
TEST_F(SceneJobTest, ATweenWhoseObjectIsDestroyedEndsQuietlyAndTheSequenceGoesOn) {
    Testing::LogCapture log;
    GameObject& mover = scene.CreateGameObject("Mover");
    auto seq = Job::Sequence();
    Job::Action(Job::MoveLocal(seq, mover.GetTransform(), {50, 0, 0}, 1.0f), [this] { Note("after"); });
    Job::RunAsync(seq);
    Steps(2);
    scene.Destroy(mover);
    // Gone in frame 3's Destroy phase; frame 4's step finds nothing and ends.
    Steps(3);
    EXPECT_THAT(trace, ElementsAre("after@5:Jobs"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneJobTest, OneStepOfHoursLeavesEveryKindOfJobInItsFinalState) {
    Engine::Transform& t = scene.CreateGameObject("Mover").GetTransform();
    float countdown = 60.0f;
    std::vector<float> progress;
    Job::RunAsync(Job::MoveLocal(Job::Sequence(), t, {5, 5, 0}, 0.5f, Easings::Ease::EaseInOutElastic));
    Job::RunAsync(Job::Action(Job::Delay(Job::Sequence(), 120.0f), [this] { Note("delayed"); }));
    Job::RunAsync(Job::Update(Job::Sequence(), [&](float dt) { return (countdown -= dt) <= 0.0f; }));
    Job::RunAsync(
        Job::Animate(Job::Sequence(), 1.0f, [&](Job::AnimateStates, float p) { progress.push_back(p); }));
    // An empty sequence is a way to get hold of the manager that runs the others.
    Job::JobManager* manager = Job::RunAsync(Job::Sequence());

    // A normal first step lets each job begin; the second is 10800 seconds long, far beyond their
    // durations.
    backend.Step(Fps60);
    backend.Step(3.0f * 3600.0f);
    EXPECT_EQ(t.LocalPosition(), Vector3(5, 5, 0));
    EXPECT_LT(countdown, 0.0f);
    Steps(2);
    // The long step ends the delay in frame 2, but the action behind it waits for frame 3, however
    // much time was left over.
    EXPECT_THAT(trace, ElementsAre("delayed@3:Jobs"));
    // The progress is cut at 1 although the step was 10800 times the duration; the callback gets 1
    // twice, after its initial 0.
    EXPECT_THAT(progress, ElementsAre(0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(manager->IsAllJobsCompleted()) << "every sequence has left by frame 4";
}

TEST_F(SceneJobTest, AlphaSetsTheStartAtOnceFadesAndEndsQuietlyWhenItsTargetGoes) {
    // Fade adds the component and appends its fade, and Alpha reads the value back, so one loop
    // body serves both kinds of target.
    struct Case {
        const char* Name;
        std::function<Job::JobSetPtr(Engine::GameObject&, const Job::JobSetPtr&)> Fade;
        std::function<float(Engine::GameObject&)> Alpha;
    };
    const Case cases[] = {
        {"image",
         [](Engine::GameObject& o, const Job::JobSetPtr& seq) {
             return Job::Alpha(seq, o.AddComponent<Engine::Image>(), 0.75f, 0.25f, 0.5f);
         },
         [](Engine::GameObject& o) { return o.GetComponent<Engine::Image>()->Alpha(); }},
        {"sprite renderer",
         [](Engine::GameObject& o, const Job::JobSetPtr& seq) {
             return Job::Alpha(seq, o.AddComponent<Engine::SpriteRenderer>(), 0.75f, 0.25f, 0.5f);
         },
         [](Engine::GameObject& o) { return o.GetComponent<Engine::SpriteRenderer>()->Alpha(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& shown = scene.CreateUIObject("Shown");
        auto seq = Job::Sequence();
        Job::Delay(seq, 0.1f);
        c.Fade(shown, seq);
        EXPECT_EQ(c.Alpha(shown), 0.75f) << "set to the start when appended, not when reached";
        Job::RunAsync(seq);
        std::vector<float> alphas;
        for (int frame = 0; frame < 4; ++frame) {
            backend.Step(0.25f);
            alphas.push_back(c.Alpha(shown));
        }
        // The delay takes the first frame; the fade three steps of a quarter.
        EXPECT_THAT(alphas, ElementsAre(0.75f, 0.75f, 0.5f, 0.25f));

        GameObject& doomed = scene.CreateUIObject("Doomed");
        auto cut = Job::Sequence();
        Job::Action(c.Fade(doomed, cut), [this] { Note("after"); });
        Job::RunAsync(cut);
        // Drops the note left by the previous case, since the fixture's trace is shared by the
        // whole loop.
        trace.clear();
        scene.Destroy(doomed);
        // Frame 1 still writes (the object goes in that frame's Destroy
        // phase); frame 2 finds nothing and ends the fade a step early; frame
        // 3 runs the action.
        Steps(3, 0.25f);
        EXPECT_EQ(trace.size(), 1u);
    }
}

TEST_F(SceneJobTest, ScrollMovesTheViewFromWhereItIsToTheWantedPosition) {
    GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<Engine::Canvas>(runtime.GetScreen());
    // With anchors and pivot at the lower left corner, the rectangle's position and size can be
    // set directly, relative to the parent's lower left corner.
    const auto box = [this](GameObject& parent, const char* name, Engine::Rect rect) -> GameObject& {
        GameObject& object = scene.CreateUIObject(name, &parent);
        Engine::RectTransform& t = *object.GetRectTransform();
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition(rect.Min());
        t.SetSizeDelta(rect.Size());
        return object;
    };
    GameObject& view = box(canvas, "View", {0, 1000, 400, 300});
    // The content is 1000 high and starts 700 below the view's lower edge, so its top meets the
    // view's top at 300 and the scroll position begins at 1.
    GameObject& content = box(view, "Content", {0, -700, 400, 1000});
    Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(content.GetRectTransform());
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);

    Job::RunAsync(Job::Scroll(Job::Sequence(), scroll, 0.0f, 0.5f));
    std::vector<float> positions;
    for (int frame = 0; frame < 3; ++frame) {
        // The first step shows the start and each later one covers half of the 0.5 s, which gives
        // 1, 0.5 and 0.
        backend.Step(0.25f);
        positions.push_back(scroll.VerticalNormalizedPosition());
    }
    EXPECT_THAT(positions,
                ElementsAre(::testing::FloatEq(1.0f), ::testing::FloatEq(0.5f), ::testing::FloatEq(0.0f)));
}

// Records where the flow resumes after the sequence. The sequence pointer is taken by value and so
// kept in the coroutine's frame, while trace, runtime and ended are references that must outlive
// the task.
Task<void> AwaitSequence(Job::JobSetPtr seq, std::vector<std::string>& trace, Engine::Runtime& runtime,
                         int& ended) {
    // Lives in the coroutine's frame: ended stays 0 while the coroutine is suspended and becomes 1
    // when it finishes, throws or is destroyed.
    Testing::LifetimeProbe probe(ended);
    co_await Job::Async(seq);
    trace.push_back("resumed@" + std::to_string(runtime.GetClock().FrameCount()) + ":" +
                    std::string(ToString(runtime.CurrentPhase())));
}

TEST_F(SceneJobTest, AsyncCompletesOneFrameAfterTheLastJobEndsInsideTheJobPass) {
    int ended = 0;
    auto seq = Job::Sequence();
    // At 0.25 s a step the delay ends in frame 2, this action runs in frame 3, and the awaiting
    // task resumes in frame 4.
    Job::Action(Job::Delay(seq, 0.25f), [this] { Note("last job"); });
    Task<void> flow = AwaitSequence(seq, trace, runtime, ended);
    Steps(3, 0.25f);
    EXPECT_FALSE(flow.IsDone());
    backend.Step(0.25f);
    EXPECT_TRUE(flow.IsDone());
    EXPECT_THAT(trace, ElementsAre("last job@3:Jobs", "resumed@4:Jobs"));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(seq->IsDone()) << "the sequence itself notices its end a frame later";
}

// What a window does: await its animation, then go on with its flow. A job
// of the animation that throws must not leave the window waiting for ever.
Task<void> ShowThenGoOn(Job::JobSetPtr animation, std::vector<std::string>& trace) {
    // The await has to be inside the try block, because the job's exception is thrown again at
    // this point, when the coroutine resumes.
    try {
        co_await Job::Async(animation);
        trace.push_back("shown");
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("failed: ") + e.what());
    }
    // Stands behind the handler, so both outcomes reach it; C++ does not allow co_await inside a
    // catch block.
    co_await Job::Async(Job::Action(Job::Sequence(), [&trace] { trace.push_back("next step"); }));
}

TEST_F(SceneJobTest, AJobThatThrowsFailsTheTaskAwaitingItsSequenceAndTheFlowGoesOn) {
    Testing::LogCapture log;
    auto animation = Job::Sequence();
    Job::Action(Job::Delay(animation, 0.02f), [] { throw std::runtime_error("no sprite"); });
    // Must never run: the throw drops the rest of its sequence, and a note here would make the
    // trace check below fail.
    Job::Action(animation, [this] { Note("after the throw"); });
    int steps = 0;
    // An unrelated job in the same manager that ends on its tenth step, used to see whether the
    // throw disturbs others.
    Job::RunAsync(std::make_shared<Job::JobGeneric>([&steps](float) { return ++steps == 10; }));
    Task<void> flow = ShowThenGoOn(animation, trace);

    // The delay ends on the second frame, the throwing action runs on the third.
    Steps(2);
    EXPECT_TRUE(trace.empty());
    // The awaiter goes on in that pass, and the sequence it starts there is
    // stepped in it too.
    backend.Step();
    EXPECT_THAT(trace, ElementsAre("failed: no sprite", "next step"));
    EXPECT_TRUE(log.Contains("[Job] A job threw; its sequence was dropped and the task awaiting it failed: "
                             "no sprite"));
    // The second sequence's action has already run, but its awaiter is completed one frame after
    // the last job.
    EXPECT_FALSE(flow.IsDone());
    backend.Step();
    EXPECT_TRUE(flow.IsDone());
    EXPECT_FALSE(flow.IsFaulted());
    Steps(10);
    EXPECT_EQ(steps, 10) << "the other jobs went on";
    EXPECT_EQ(log.Count("[Job]"), 1);
}

TEST_F(SceneJobTest, AnAwaiterThatDoesNotCatchEndsWithTheJobsError) {
    Testing::LogCapture log;
    auto animation = Job::Sequence();
    // The throwing action sits in an inner sequence that is itself a job of the awaited one, so
    // the error has to pass through two levels.
    Job::Add(animation, Job::Action(Job::Sequence(), [] { throw std::logic_error("bad state"); }));
    int ended = 0;
    Task<void> flow = AwaitSequence(animation, trace, runtime, ended);
    backend.Step();
    ASSERT_TRUE(flow.IsDone()) << "a failure inside a nested sequence reaches the awaiter too";
    // Reading the result throws the stored exception again with its own type, logic_error.
    EXPECT_THROW(flow.Result(), std::logic_error);
    // The line that records the resumption comes after the await and is skipped when the await
    // throws.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(SceneJobTest, AnAwaiterThatDiesFirstIsNeverResumedAndTheSequenceStillEnds) {
    int ended = 0;
    auto seq = Job::Sequence();
    Job::Action(Job::Delay(seq, 0.1f), [this] { Note("last job"); });
    std::optional<Task<void>> flow(AwaitSequence(seq, trace, runtime, ended));
    Steps(2);
    // Destroys the coroutine while it is suspended, so the probe reports at once. The sequence is
    // still run by the manager, which must not resume the destroyed frame later.
    flow.reset();
    EXPECT_EQ(ended, 1);
    Steps(10);
    // 0.1 s at 60 fps is seven float steps.
    EXPECT_THAT(trace, ElementsAre("last job@8:Jobs"));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(seq->IsDone());
}

TEST_F(SceneJobTest, IfTheRunnerGoesFirstTheTaskNeverCompletesAndANewRunnerTakesOver) {
    int ended = 0;
    auto seq = Job::Sequence();
    Job::Delay(seq, 1.0f);
    // Declared after ended, so it is destroyed first; the coroutine is still suspended at the end
    // of the test, and its probe then writes to ended.
    Task<void> flow = AwaitSequence(seq, trace, runtime, ended);
    Job::JobManager* first = Job::RunAsync(Job::Sequence());
    Steps(2);
    scene.Destroy(first->GetGameObject());
    // More than the 61 steps the delay of one second would need, so it is the loss of the runner
    // that keeps the task from completing, not a lack of time.
    Steps(100);
    EXPECT_FALSE(flow.IsDone());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(trace.empty());

    // Starting a job again makes a new manager. Its action runs in frame 103, after the 2 + 100
    // frames already stepped.
    Job::JobManager* second = Job::RunAsync(Job::Action(Job::Sequence(), [this] { Note("again"); }));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().Name(), "JobManager");
    backend.Step();
    EXPECT_THAT(trace, ElementsAre("again@103:Jobs"));
}

TEST_F(SceneJobTest, WaitForAnimationEndsCompletesAfterTheStateWasEnteredAndLeft) {
    std::string state = "Idle";
    // The condition is asked again as frames pass and reads state by reference, so changing the
    // string plays the part of an animator.
    Task<void> wait = Job::WaitForAnimationEnds([&]() -> std::optional<bool> { return state == "Show"; });
    // The state has not been entered yet. Being outside it now must not count as having left it.
    Steps(3);
    state = "Show";
    Steps(3);
    EXPECT_FALSE(wait.IsDone());
    state = "Idle";
    // The second wait sees it leave; its sequence's completing action runs next.
    backend.Step();
    EXPECT_FALSE(wait.IsDone());
    backend.Step();
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(SceneJobTest, WaitForAnimationEndsOnAnAnimatorCompletesTheFrameAfterItsWaitSeesTheStateGo) {
    Engine::Animator& animator = MakeWindowAnimator();
    Task<void> wait = Job::WaitForAnimationEnds(animator, "Showing");
    Steps(3);
    animator.SetTrigger("Show");
    backend.Step();
    ASSERT_TRUE(animator.IsInState("Showing"));
    // Showing lasts half a second and then goes on to Shown by itself, so this returns on the very
    // frame in which the state changed.
    ASSERT_TRUE(StepUntilLeft(animator, "Showing"));
    EXPECT_FALSE(wait.IsDone());
    // The animator steps after the jobs: the wait sees the change next frame,
    // and the completing action runs the frame after.
    backend.Step();
    EXPECT_FALSE(wait.IsDone());
    backend.Step();
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(SceneJobTest, AWaitOnADestroyedAnimatorEndsQuietly) {
    Engine::Animator& animator = MakeWindowAnimator();
    // Enters the state directly, without the trigger, so the wait is already watching for its end
    // when the object goes.
    animator.Play("Showing");
    Task<void> wait = Job::WaitForAnimationEnds(animator, "Showing");
    Steps(2);
    scene.Destroy(animator.GetGameObject());
    Steps(3);
    EXPECT_TRUE(wait.IsDone());
}

// Uses plain TEST with its own backend, because the fixture would bind a runtime. Without one,
// RunAsync returns null and Async returns a task that has already failed, so an awaiter gets an
// error instead of waiting for ever.
TEST(SceneJobUnboundTest, WithNoRuntimeBoundJobsAreRefusedLoudly) {
    Testing::LogCapture log;
    Engine::HeadlessBackend backend;
    auto seq = Job::Sequence();
    EXPECT_EQ(Job::RunAsync(seq), nullptr);
    Task<void> task = Job::Async(seq);
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::logic_error);
    // Two messages, one for the direct call and one for Async.
    EXPECT_EQ(log.Count("[Job] RunAsync with no runtime bound"), 2);
    // The refused calls left no JobManager object in the scene.
    EXPECT_EQ(backend.GetScene().RootCount(), 0);
}

} // namespace
