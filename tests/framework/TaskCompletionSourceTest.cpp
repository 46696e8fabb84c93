/*
 * Checks a completion source whose result is set by hand, often from another thread, and awaited
 * by a coroutine. With a main-thread context in force, completion queues the waiting coroutine and
 * Drain resumes it; without one, the completing thread resumes it directly. Observe is the usual
 * awaiter: it records outcome and thread, and its probe shows when the coroutine frame is
 * destroyed. Further tests cover completing once, owners or dispatchers that are gone, and
 * copyable against move-only results.
 */
#include "framework/TaskCompletionSource.h"

#include "support/LifetimeProbe.h"
#include "support/MainThreadContext.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Game::Utils::MainThreadDispatcher;
using Game::Utils::Task;
using Game::Utils::TaskCompletionSource;
using Testing::LifetimeProbe;

// Written by the coroutine and read by the test, so it must outlive the task that holds a
// reference to it.
struct Observed {
    bool Resumed = false;
    std::thread::id Thread;
    std::string Outcome;
};

// The source is passed by value so that the coroutine frame keeps its own handle; a reference
// could dangle while the coroutine is suspended.
Task<void> Observe(TaskCompletionSource<std::string> source, Observed& seen, int& destroyed) {
    // Lives in the coroutine frame, so destroyed goes up when the coroutine ends or when its frame
    // is dropped while suspended.
    LifetimeProbe probe(destroyed);
    try {
        seen.Outcome = co_await source.GetTask();
    } catch (const std::exception& e) {
        seen.Outcome = std::string("error: ") + e.what();
    }
    // Placed after the try block so that a value and an error both count as resumed.
    seen.Resumed = true;
    seen.Thread = std::this_thread::get_id();
}

// Joins before returning, so whatever the worker wrote can be read by the caller without further
// locking.
void OnWorker(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

TEST(TaskCompletionSourceTest, WorkerCompletionResumesTheAwaiterOnTheMainThreadAtDrain) {
    struct Case {
        const char* Name;
        std::function<void(const TaskCompletionSource<std::string>&)> Complete;
        std::string Expected;
    };
    const Case cases[] = {
        {"value", [](const auto& source) { source.SetResult("granted"); }, "granted"},
        {"error",
         [](const auto& source) {
             source.SetException(std::make_exception_ptr(std::runtime_error("no fill")));
         },
         "error: no fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::MainThreadContext context;
        TaskCompletionSource<std::string> source;
        Observed seen;
        int destroyed = 0;
        // The coroutine runs up to its co_await within this call, so it is already waiting when
        // the worker completes the source.
        Task<void> task = Observe(source, seen, destroyed);

        OnWorker([&] { c.Complete(source); });
        EXPECT_FALSE(seen.Resumed);
        // The worker only queued the continuation; nothing runs until the main thread drains.
        EXPECT_EQ(context.Dispatcher.Pending(), 1u);

        context.Dispatcher.Drain();
        EXPECT_TRUE(seen.Resumed);
        EXPECT_EQ(seen.Thread, std::this_thread::get_id());
        EXPECT_EQ(seen.Outcome, c.Expected);
        EXPECT_TRUE(task.IsDone());
    }
}

// The worker answers while the main thread is still starting to wait: however
// the two interleave, the awaiter goes on exactly once, on the main thread.
TEST(TaskCompletionSourceTest, CompletionRacingTheAwaitResumesOnceOnTheMainThread) {
    Testing::MainThreadContext context;
    for (int round = 0; round < 300; ++round) {
        TaskCompletionSource<std::string> source;
        std::atomic<bool> go = false;
        std::thread worker([&] {
            // Spins instead of sleeping, so that SetResult comes as close as possible to the start
            // of the await.
            while (!go) {
            }
            source.SetResult("raced");
        });
        Observed seen;
        int destroyed = 0;
        // Released before Observe is called, so the result may arrive before, during or after the
        // moment the coroutine starts to wait.
        go = true;
        Task<void> task = Observe(source, seen, destroyed);
        // The join must come before Drain; otherwise the worker could queue the continuation after
        // the queue had been emptied and the task would not be done.
        worker.join();
        context.Dispatcher.Drain();
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(seen.Outcome, "raced");
        EXPECT_EQ(seen.Thread, std::this_thread::get_id());
        // A second wake-up for the same await would still be waiting in the queue here.
        EXPECT_EQ(context.Dispatcher.Pending(), 0u);
    }
}

TEST(TaskCompletionSourceTest, WithoutAContextTheCompletingThreadResumes) {
    TaskCompletionSource<std::string> source;
    Observed seen;
    int destroyed = 0;
    // No context is in force when the wait begins, so there is no queue to return to and the
    // coroutine runs on inside SetResult.
    Task<void> task = Observe(source, seen, destroyed);
    std::thread::id worker;
    OnWorker([&] {
        worker = std::this_thread::get_id();
        source.SetResult("inline");
    });
    EXPECT_TRUE(seen.Resumed);
    EXPECT_EQ(seen.Thread, worker);
    EXPECT_EQ(seen.Outcome, "inline");
}

TEST(TaskCompletionSourceTest, CompletesExactlyOnce) {
    const std::exception_ptr error = std::make_exception_ptr(std::runtime_error("late"));
    TaskCompletionSource<int> source;
    EXPECT_FALSE(source.IsCompleted());
    source.SetResult(1);
    EXPECT_TRUE(source.IsCompleted());
    EXPECT_FALSE(source.TrySetResult(2));
    // The Try forms report a lost race with false, while SetResult and SetException throw in the
    // same situation.
    EXPECT_FALSE(source.TrySetException(error));
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_THROW(source.SetException(error), std::logic_error);
    // The first value stands; neither the rejected 2 and 3 nor the error replaced it.
    EXPECT_EQ(source.GetTask().Result(), 1);

    TaskCompletionSource<void> done;
    EXPECT_TRUE(done.TrySetException(error));
    EXPECT_THROW(done.SetResult(), std::logic_error);
    // Result rethrows the stored exception, so its own type comes out and not the logic_error of a
    // second completion.
    EXPECT_THROW(done.GetTask().Result(), std::runtime_error);
    // A null exception pointer is refused even though this source has not been completed yet.
    EXPECT_THROW(TaskCompletionSource<void>().SetException(nullptr), std::invalid_argument);
}

// The awaiting coroutine's owner is gone before the SDK answers; the answer
// must wake nothing, on the main thread or from a worker.
TEST(TaskCompletionSourceTest, CompletionAfterTheAwaiterWasDestroyedWakesNothing) {
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "from a worker" : "on the main thread");
        Testing::MainThreadContext context;
        TaskCompletionSource<std::string> source;
        Observed seen;
        int destroyed = 0;
        auto task = std::make_unique<Task<void>>(Observe(source, seen, destroyed));
        // Destroying the task destroys the suspended coroutine with it, which the probe counts as
        // 1.
        task.reset();
        EXPECT_EQ(destroyed, 1);

        if (fromWorker) {
            OnWorker([&] { source.SetResult("late"); });
        } else {
            source.SetResult("late");
        }
        context.Dispatcher.Drain();
        EXPECT_FALSE(seen.Resumed);
        // Still 1: the late answer neither resumed the frame nor destroyed it a second time.
        EXPECT_EQ(destroyed, 1);
    }
}

// An SDK thread answering after the engine has shut down and freed its
// dispatcher finds a closed queue, not freed memory.
TEST(TaskCompletionSourceTest, CompletionAfterTheDispatcherIsGoneIsDropped) {
    TaskCompletionSource<std::string> source;
    Observed seen;
    int destroyed = 0;
    // Declared outside the block so that the waiting coroutine outlives the dispatcher it would
    // return to.
    Task<void> task;
    {
        MainThreadDispatcher dispatcher;
        // Destroyed before the dispatcher, as locals go in reverse order, so the scope never
        // refers to a dead one.
        MainThreadDispatcher::Scope scope(dispatcher);
        task = Observe(source, seen, destroyed);
    }
    OnWorker([&] { source.SetResult("too late"); });
    EXPECT_FALSE(seen.Resumed);
    // The dropped completion leaves the coroutine suspended; replacing the task releases its
    // frame, which the probe confirms.
    task = Task<void>();
    EXPECT_EQ(destroyed, 1);
}

Task<int> Doubled(TaskCompletionSource<int> source) {
    co_return 2 * co_await source.GetTask();
}

TEST(TaskCompletionSourceTest, EveryTaskOfACopyableResultGetsTheValue) {
    TaskCompletionSource<int> source;
    // Each call awaits a task of its own, so one completion has to serve both coroutines and the
    // direct task: 2 * 5 gives 10 twice, and 5 goes to the third.
    Task<int> first = Doubled(source);
    Task<int> second = Doubled(source);
    Task<int> direct = source.GetTask();
    source.SetResult(5);
    EXPECT_EQ(first.Result(), 10);
    EXPECT_EQ(second.Result(), 10);
    EXPECT_EQ(direct.Result(), 5);
    // A task asked for after completion gets the value too.
    EXPECT_EQ(source.GetTask().Result(), 5);
}

TEST(TaskCompletionSourceTest, MoveOnlyResultGoesToOneTask) {
    TaskCompletionSource<std::unique_ptr<int>> source;
    Task<std::unique_ptr<int>> task = source.GetTask();
    // A unique_ptr cannot be copied to a second task, so asking for one fails at once, before any
    // result is set.
    EXPECT_THROW(static_cast<void>(source.GetTask()), std::logic_error);
    source.SetResult(std::make_unique<int>(9));
    // Result is called on an rvalue so that the pointer can be moved out of the task.
    EXPECT_EQ(*std::move(task).Result(), 9);
}

} // namespace
