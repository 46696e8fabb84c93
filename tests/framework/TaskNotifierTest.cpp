/*
 * Checks how one notifier hands out tasks and finishes them: GetTask starts a new pending task and
 * abandons the one before it, and Notify completes the current task with its value. Notify runs
 * the awaiting coroutine before it returns, so the results can be read directly after the call.
 */
#include "framework/TaskNotifier.h"

#include "support/MainThreadContext.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Game::Utils::Task;
using Platform::Utils::TaskNotifier;

TEST(TaskNotifierTest, NotifyCompletesThePendingTaskOnce) {
    Testing::MainThreadContext context;
    TaskNotifier<bool> notifier;
    Task<bool> task = notifier.GetTask();
    EXPECT_FALSE(task.IsDone());
    notifier.Notify(true);
    ASSERT_TRUE(task.IsDone());
    // No task is pending by now, so the first value stays.
    notifier.Notify(false);
    EXPECT_TRUE(task.Result());
}

TEST(TaskNotifierTest, ANewTaskDropsTheEarlierOneWhichNeverCompletes) {
    Testing::MainThreadContext context;
    TaskNotifier<int> notifier;
    Task<int> first = notifier.GetTask();
    Task<int> second = notifier.GetTask();
    notifier.Notify(7);
    EXPECT_FALSE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), 7);
}

// An ad flow that shows again as soon as the first show reports back.
Task<void> ShowTwice(TaskNotifier<int>& notifier, std::optional<Task<int>>& next, int& first) {
    first = co_await notifier.GetTask();
    next.emplace(notifier.GetTask());
}

TEST(TaskNotifierTest, AnAwaiterMayAskForANewTaskFromInsideNotify) {
    Testing::MainThreadContext context;
    TaskNotifier<int> notifier;
    std::optional<Task<int>> next;
    int first = 0;
    Task<void> flow = ShowTwice(notifier, next, first);
    // Resumes ShowTwice inside this call; the task from its second GetTask must survive the rest
    // of Notify and not receive the 1.
    notifier.Notify(1);
    ASSERT_TRUE(flow.IsDone());
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(next.has_value());
    EXPECT_FALSE(next->IsDone()) << "the new task waits for the next outcome";
    notifier.Notify(2);
    ASSERT_TRUE(next->IsDone());
    EXPECT_EQ(next->Result(), 2);
}

} // namespace
