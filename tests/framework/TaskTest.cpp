/*
 * Exercises coroutine tasks that start at the call, run until an await has to wait, and go on
 * inside the SetResult or ResumeAll that ends the wait. Small coroutines record steps, threads,
 * errors or destroyed frames, and the tests drive them by hand through a TaskCompletionSource or
 * the context's frame queue. Since resumption is synchronous, the expectations can follow the
 * trigger directly. Sources and recorders taken by reference must outlive the coroutine frame.
 */
#include "framework/Task.h"

#include "framework/TaskCompletionSource.h"
#include "support/LifetimeProbe.h"
#include "support/MainThreadContext.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Game::Utils::Task;
using Game::Utils::TaskCompletionSource;
using Testing::LifetimeProbe;

Task<int> RecordSteps(std::vector<std::string>& steps, const TaskCompletionSource<int>& source) {
    steps.push_back("started");
    const int value = co_await source.GetTask();
    steps.push_back("resumed");
    co_return value * 2;
}

TEST(TaskTest, RunsInsideTheCallUpToItsFirstSuspension) {
    std::vector<std::string> steps;
    TaskCompletionSource<int> source;

    Task<int> task = RecordSteps(steps, source);
    EXPECT_EQ(steps, std::vector<std::string>{"started"});
    EXPECT_FALSE(task.IsDone());
    // Reading an unfinished task throws; it does not wait for the value.
    EXPECT_THROW(static_cast<void>(task.Result()), std::logic_error);

    source.SetResult(21);
    EXPECT_EQ(steps, (std::vector<std::string>{"started", "resumed"}));
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
}

Task<void> AwaitAndRecordThread(const TaskCompletionSource<int>& source, std::thread::id& resumedOn,
                                bool& resumed) {
    co_await source.GetTask();
    resumedOn = std::this_thread::get_id();
    resumed = true;
}

TEST(TaskTest, CompletionOnTheMainThreadContinuesInlineWithoutTheQueue) {
    Testing::MainThreadContext context;
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    bool resumed = false;
    Task<void> task = AwaitAndRecordThread(source, resumedOn, resumed);

    source.SetResult(1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(context.Dispatcher.Pending(), 0u);
    EXPECT_TRUE(task.IsDone());
}

// With false the exception leaves the body during the call itself, before any suspension; with
// true only when ResumeAll continues the coroutine. Either way it is stored in the task and not
// thrown at the caller.
Task<int> Fail(bool afterSuspending, Game::Utils::NextFrameQueue& frames) {
    if (afterSuspending) {
        co_await frames.NextFrame();
    }
    throw std::runtime_error("inner failed");
}

// The await rethrows the inner error, so the addition is never reached.
Task<int> PassThrough(bool afterSuspending, Game::Utils::NextFrameQueue& frames) {
    const int value = co_await Fail(afterSuspending, frames);
    co_return value + 1;
}

Task<std::string> CatchAtTheTop(bool afterSuspending, Game::Utils::NextFrameQueue& frames) {
    try {
        co_await PassThrough(afterSuspending, frames);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught: ") + e.what();
    }
    co_return "nothing thrown";
}

TEST(TaskTest, ErrorsReachTheAwaiterThroughTwoLevels) {
    for (const bool afterSuspending : {false, true}) {
        SCOPED_TRACE(afterSuspending ? "thrown after a suspension" : "thrown at once");
        Testing::MainThreadContext context;
        Task<std::string> top = CatchAtTheTop(afterSuspending, context.Frames);
        // Needed only for the suspended variant; in the other, the task finished during the call.
        context.Frames.ResumeAll();
        ASSERT_TRUE(top.IsDone());
        EXPECT_EQ(top.Result(), "caught: inner failed");

        // Without an awaiter the error stays in the task, and Result rethrows it.
        Task<int> middle = PassThrough(afterSuspending, context.Frames);
        context.Frames.ResumeAll();
        EXPECT_TRUE(middle.IsFaulted());
        EXPECT_THROW(static_cast<void>(middle.Result()), std::runtime_error);
    }
}

Task<int> Identity(int value) {
    co_return value;
}

// Each pass adds i twice and 1 once, from awaits that find their task finished. The shared task is
// awaited as an lvalue, so its value stays readable on every pass.
Task<long long> SumOfFinishedTasks(int count) {
    long long sum = 0;
    const Task<int> one = Task<int>::FromResult(1);
    for (int i = 0; i < count; ++i) {
        sum += co_await Task<int>::FromResult(i);
        sum += co_await Identity(i);
        sum += co_await one;
        co_await Task<void>::Completed();
    }
    co_return sum;
}

// The sanitizer build is -O0, where a suspension per finished await would
// overflow the stack long before the end.
TEST(TaskTest, LongLoopOverFinishedTasksKeepsTheStackFlat) {
    constexpr int kCount = 200000;
    Task<long long> task = SumOfFinishedTasks(kCount);
    ASSERT_TRUE(task.IsDone());
    const long long n = kCount;
    // Twice the sum of 0 to n - 1 is n * (n - 1), plus n ones: 40,000,000,000 here, too large for
    // a 32-bit int.
    EXPECT_EQ(task.Result(), n * (n - 1) + n);
}

Task<std::unique_ptr<int>> MakeBox(const TaskCompletionSource<int>& source) {
    const int value = co_await source.GetTask();
    co_return std::make_unique<int>(value);
}

Task<int> OpenBoxes(Task<std::unique_ptr<int>>& stored, const TaskCompletionSource<int>& source) {
    // An lvalue await leaves the value in the task, an rvalue await moves it out.
    const std::unique_ptr<int>& kept = co_await stored;
    std::unique_ptr<int> taken = co_await MakeBox(source);
    co_return *kept + *taken;
}

TEST(TaskTest, MoveOnlyResultsAreMovedOutOrLentByReference) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    Task<std::unique_ptr<int>> stored = MakeBox(first);
    Task<int> sum = OpenBoxes(stored, second);

    // Finishes stored and runs OpenBoxes on to its second await, where it waits for the other
    // source.
    first.SetResult(3);
    EXPECT_FALSE(sum.IsDone());
    second.SetResult(4);
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), 7);
    // The lvalue await only lent the box, so the task still owns it until the rvalue Result below
    // moves it out.
    ASSERT_NE(stored.Result(), nullptr);
    std::unique_ptr<int> moved = std::move(stored).Result();
    EXPECT_EQ(*moved, 3);

    Task<std::unique_ptr<int>> ready = Task<std::unique_ptr<int>>::FromResult(std::make_unique<int>(5));
    EXPECT_EQ(*std::move(ready).Result(), 5);
    EXPECT_TRUE(Task<void>::Completed().IsDone());
}

TEST(TaskTest, EmptyTaskIsNeitherDoneNorReadable) {
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsDone());
    EXPECT_THROW(static_cast<void>(empty.Result()), std::logic_error);

    Task<int> moved = Task<int>::FromResult(1);
    Task<int> target = std::move(moved);
    EXPECT_FALSE(moved.IsValid());
    EXPECT_EQ(target.Result(), 1);
}

// The source is taken by value, so the coroutine frame holds its own copy; completing the caller's
// copy still finishes this task.
Task<int> Forward(TaskCompletionSource<int> source) {
    co_return co_await source.GetTask();
}

// The probe lives in the coroutine frame and counts in destroyed when the frame's locals go,
// whether by finishing or by destroying the suspended task.
Task<int> AwaitStored(Task<int>& stored, int& destroyed) {
    LifetimeProbe probe(destroyed);
    co_return co_await stored;
}

// The awaiter goes away first (its owner was destroyed); the awaited task
// finishes later and must not resume it, and may then be awaited by another.
TEST(TaskTest, AwaiterDestroyedBeforeTheTaskItAwaitsFinishes) {
    TaskCompletionSource<int> source;
    Task<int> stored = Forward(source);
    int firstDestroyed = 0;
    int secondDestroyed = 0;
    auto first = std::make_unique<Task<int>>(AwaitStored(stored, firstDestroyed));
    first.reset();
    EXPECT_EQ(firstDestroyed, 1);

    Task<int> second = AwaitStored(stored, secondDestroyed);
    source.SetResult(8);
    EXPECT_TRUE(stored.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), 8);
    EXPECT_EQ(firstDestroyed, 1);
}

TEST(TaskTest, OneUnfinishedTaskServesOneAwaiterAtATime) {
    TaskCompletionSource<int> source;
    Task<int> stored = Forward(source);
    int destroyed = 0;
    Task<int> first = AwaitStored(stored, destroyed);
    // The refusal surfaces as a fault of this second coroutine, not as a throw from the call, and
    // leaves the first awaiter in place.
    Task<int> second = AwaitStored(stored, destroyed);
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(static_cast<void>(second.Result()), std::logic_error);

    source.SetResult(2);
    EXPECT_EQ(first.Result(), 2);
}

} // namespace
