/*
 * Steps a headless runtime by hand to check when coroutine tasks resume and on which thread. Tasks
 * start either directly or from an Update handler, and a test then reads their progress through a
 * trace, a thread id or a flag held by reference. A frame wait resumes once per step, a result set
 * on another thread waits for the next step, and tearing down the backend destroys a coroutine
 * that is still suspended.
 */
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/DetachedTask.h"
#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Engine::FramePhase;
using Engine::HeadlessBackend;
using Game::Utils::Task;
using Game::Utils::TaskCompletionSource;

// Both references live in the coroutine frame, so the runtime and the trace must outlive the task.
// The test declares them first, which destroys the task before them.
Task<void> WaitTwoFrames(Engine::Runtime& runtime, std::vector<std::string>& trace) {
    trace.push_back("begin");
    co_await Game::Utils::NextFrame(runtime.Routines());
    trace.push_back(std::string("after first wait, in ") + std::string(Engine::ToString(runtime.CurrentPhase())));
    co_await Game::Utils::NextFrame(runtime.Routines());
    trace.push_back("after second wait");
}

TEST(RuntimeAsyncTest, NextFrameResumesInTheRoutinesPhaseOncePerFrame) {
    HeadlessBackend backend;
    std::vector<std::string> trace;
    Task<void> task = WaitTwoFrames(backend.GetRuntime(), trace);
    // Eager: it ran to its first wait inside the call.
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    backend.Step();
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[1], "after first wait, in Routines");
    // The second NextFrame is awaited during Routines, yet that same phase does not satisfy it:
    // two waits take two steps.
    EXPECT_FALSE(task.IsDone());
    backend.Step();
    EXPECT_TRUE(task.IsDone());
}

Task<int> AwaitWorker(TaskCompletionSource<int> source, std::thread::id& resumedOn) {
    const int value = co_await source.GetTask();
    resumedOn = std::this_thread::get_id();
    co_return value;
}

TEST(RuntimeAsyncTest, CompletionOnAWorkerResumesTheAwaiterOnTheMainThreadInTheNextDrainedFrame) {
    HeadlessBackend backend;
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    std::optional<Task<int>> task;
    // Awaiting inside a frame captures the runtime's dispatcher as the context.
    Engine::HookConnection start = backend.GetRuntime().AddPhaseHandler(FramePhase::Update, [&](float) {
        // The handler runs on both steps, so this check keeps the second one from replacing the
        // suspended task.
        if (!task) {
            task.emplace(AwaitWorker(source, resumedOn));
        }
    });
    backend.Step();
    ASSERT_TRUE(task.has_value());

    std::thread worker([source]() mutable { source.SetResult(42); });
    worker.join();
    // Completed, but nobody on the worker ran the continuation.
    EXPECT_FALSE(task->IsDone());

    backend.Step();
    ASSERT_TRUE(task->IsDone());
    EXPECT_EQ(task->Result(), 42);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

Task<void> WaitForever(TaskCompletionSource<void> never, bool& cleanedUp) {
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = true; }
    } guard{cleanedUp};
    co_await never.GetTask();
}

TEST(RuntimeAsyncTest, SuspendedDetachedWorkEndsCleanlyWhenTheRuntimeGoes) {
    bool cleanedUp = false;
    TaskCompletionSource<void> never;
    {
        HeadlessBackend backend;
        Engine::HookConnection start = backend.GetRuntime().AddPhaseHandler(FramePhase::Update, [&](float) {
            // The count equals 1 in only one of the two steps, so a single coroutine is started.
            if (backend.GetRuntime().GetClock().FrameCount() == 1) {
                Game::Utils::RunDetached(WaitForever(never, cleanedUp), "Test");
            }
        });
        backend.Step();
        backend.Step();
        EXPECT_FALSE(cleanedUp);
    }
    // The completion source is still alive here, so it is the end of the backend that ran the
    // guard's destructor.
    EXPECT_TRUE(cleanedUp);
}

} // namespace
