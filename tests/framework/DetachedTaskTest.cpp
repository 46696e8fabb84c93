/*
 * Checks how a fire-and-forget coroutine starts, fails, finishes and is cancelled. Each test hands
 * a task to RunDetached inside a MainThreadContext, moves suspended ones on with Frames.ResumeAll,
 * and reads the dispatcher's DetachedTasks count to see whether the task is still held. The
 * coroutines take counters by reference, so those ints must outlive the tasks.
 */
#include "framework/DetachedTask.h"

#include "framework/DetachedTaskRegistry.h"
#include "framework/TaskCompletionSource.h"
#include "support/LifetimeProbe.h"
#include "support/LogCapture.h"
#include "support/MainThreadContext.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

using Game::Utils::NextFrameQueue;
using Game::Utils::RunDetached;
using Game::Utils::Task;
using Game::Utils::TaskCompletionSource;
using Testing::LifetimeProbe;

struct NotAnException {};

// Throws after exactly frameCount resumes. With 0 the loop never suspends, so the error arises
// without a frame being resumed.
Task<void> FailAfter(int frameCount, NextFrameQueue& frames, bool standardError) {
    for (int i = 0; i < frameCount; ++i) {
        co_await frames.NextFrame();
    }
    if (standardError) {
        throw std::runtime_error("purchase failed");
    }
    // This type does not derive from std::exception, so there is no what() text to log and the
    // case expects "unknown error".
    throw NotAnException{};
}

TEST(DetachedTaskTest, ErrorIsLoggedAsUnhandledUnderItsTag) {
    struct Case {
        int FrameCount;
        bool StandardError;
        const char* Expected;
    };
    const Case cases[] = {
        {0, true, "[Shop] Unhandled exception: purchase failed"},
        {2, true, "[Shop] Unhandled exception: purchase failed"},
        {1, false, "[Shop] Unhandled exception: unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        // A new capture for each case keeps the counts from adding up across cases.
        Testing::LogCapture log;
        Testing::MainThreadContext context;
        RunDetached(FailAfter(c.FrameCount, context.Frames, c.StandardError), "Shop");
        for (int i = 0; i < c.FrameCount; ++i) {
            // Checked before each resume, so an error logged a frame too early fails here. With
            // two frames, the second ResumeAll is the one that reaches the throw.
            EXPECT_EQ(log.Count("Unhandled"), 0);
            context.Frames.ResumeAll();
        }
        EXPECT_EQ(log.Count(c.Expected), 1);
        EXPECT_EQ(context.Dispatcher.DetachedTasks().Count(), 0u);
    }
}

Task<void> CountFrames(int frameCount, NextFrameQueue& frames, int& counted, int& destroyed) {
    // The probe lives in the coroutine frame, so destroyed changes when the body ends or the
    // suspended frame is destroyed.
    LifetimeProbe probe(destroyed);
    for (int i = 0; i < frameCount; ++i) {
        co_await frames.NextFrame();
        ++counted;
    }
}

TEST(DetachedTaskTest, LivesOnUntilItFinishesAndThenFreesItself) {
    Testing::MainThreadContext context;
    int counted = 0;
    int destroyed = 0;
    RunDetached(CountFrames(3, context.Frames, counted, destroyed), "Tutorial");
    EXPECT_EQ(context.Dispatcher.DetachedTasks().Count(), 1u);
    for (int frame = 1; frame <= 3; ++frame) {
        context.Frames.ResumeAll();
        EXPECT_EQ(counted, frame);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(context.Dispatcher.DetachedTasks().Count(), 0u);
}

Task<int> WaitForAnswer(TaskCompletionSource<int> source, int& destroyed) {
    LifetimeProbe probe(destroyed);
    co_return co_await source.GetTask();
}

Task<void> WaitForAnswerDetached(TaskCompletionSource<int> source, int& innerDestroyed, int& destroyed) {
    LifetimeProbe probe(destroyed);
    co_await WaitForAnswer(source, innerDestroyed);
}

// The SDK never answers: Clear at shutdown ends the chain, and an answer that
// comes even later, from a worker, wakes nothing.
TEST(DetachedTaskTest, ClearEndsDetachedTasksThatStillWait) {
    // The source and both counters are declared outside the block, so they outlive the context and
    // any coroutine frame still held by it.
    TaskCompletionSource<int> source;
    int innerDestroyed = 0;
    int destroyed = 0;
    {
        Testing::MainThreadContext context;
        RunDetached(WaitForAnswerDetached(source, innerDestroyed, destroyed), "Ads");
        context.Dispatcher.Clear();
        EXPECT_EQ(innerDestroyed, 1);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(context.Dispatcher.DetachedTasks().Count(), 0u);
        std::thread worker([&] { source.SetResult(1); });
        // Joining first means SetResult has returned before Drain looks for queued work.
        worker.join();
        EXPECT_EQ(context.Dispatcher.Drain(), 0u);
    }
    // Still 1 after the context has gone: its teardown must not end the task a second time.
    EXPECT_EQ(destroyed, 1);
}

TEST(DetachedTaskTest, AFinishedTaskIsDoneWithAtOnce) {
    Testing::LogCapture log;
    Testing::MainThreadContext context;
    int counted = 0;
    int destroyed = 0;
    RunDetached(CountFrames(0, context.Frames, counted, destroyed), "Boot");
    // A default-constructed Task has no coroutine behind it; RunDetached must accept it without
    // logging or registering anything.
    RunDetached(Task<void>(), "Boot");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(context.Dispatcher.DetachedTasks().Count(), 0u);
    EXPECT_EQ(log.Count("Unhandled"), 0);
}

} // namespace
