/*
 * Tests coroutines that wait in a queue until the next ResumeAll, and what becomes of them when
 * their owner goes or the queue shuts down first. CountFrames is the waiting coroutine; others
 * await it or destroy it, and probes in the coroutine frames count the destroyed ones. The queue
 * and the counters are passed by reference, so they have to outlive the coroutines that use them.
 */
#include "framework/NextFrameQueue.h"

#include "framework/DetachedTask.h"
#include "framework/DetachedTaskRegistry.h"
#include "framework/Task.h"
#include "support/LifetimeProbe.h"
#include "support/MainThreadContext.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using Game::Utils::NextFrame;
using Game::Utils::NextFrameQueue;
using Game::Utils::RunDetached;
using Game::Utils::Task;
using Testing::LifetimeProbe;

// The body runs at the call up to its first wait; each resume then adds one to counted. The probe
// sits in the coroutine frame and adds to destroyed when it goes, whether the body finished or was
// destroyed early.
Task<void> CountFrames(int frameCount, NextFrameQueue& frames, int& counted, int& destroyed) {
    LifetimeProbe probe(destroyed);
    for (int i = 0; i < frameCount; ++i) {
        co_await NextFrame(frames);
        ++counted;
    }
}

TEST(NextFrameQueueTest, EachCallResumesTheWaitersOnceAndRewaitsWaitForTheNext) {
    NextFrameQueue frames;
    int counted = 0;
    int destroyed = 0;
    Task<void> task = CountFrames(3, frames, counted, destroyed);
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(frames.Waiting(), 1u);
    for (int frame = 1; frame <= 3; ++frame) {
        // The coroutine waits again from inside this call. If that new wait were served at once,
        // counted would be 3 after the first round.
        frames.ResumeAll();
        EXPECT_EQ(counted, frame);
    }
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(frames.Waiting(), 0u);
    frames.ResumeAll();
    EXPECT_EQ(counted, 3);
}

Task<void> OuterOwningInner(NextFrameQueue& frames, int& counted, int& innerDestroyed, int& outerDestroyed) {
    LifetimeProbe probe(outerDestroyed);
    // The inner task lives in this coroutine's frame while it is awaited, so destroying the outer
    // one destroys both.
    co_await CountFrames(5, frames, counted, innerDestroyed);
}

// The caller stored the task and was destroyed while the coroutine it awaits
// sits in the queue.
TEST(NextFrameQueueTest, DestroyingTheOwnerOfAWaitingChainTakesItOutOfTheQueue) {
    NextFrameQueue frames;
    int counted = 0;
    int innerDestroyed = 0;
    int outerDestroyed = 0;
    auto owner =
        std::make_unique<Task<void>>(OuterOwningInner(frames, counted, innerDestroyed, outerDestroyed));
    frames.ResumeAll();
    EXPECT_EQ(counted, 1);

    owner.reset();
    EXPECT_EQ(innerDestroyed, 1);
    EXPECT_EQ(outerDestroyed, 1);
    EXPECT_EQ(frames.Waiting(), 0u);
    frames.ResumeAll();
    EXPECT_EQ(counted, 1);
}

Task<void> DestroyOtherNextFrame(NextFrameQueue& frames, std::optional<Task<void>>& other) {
    co_await frames.NextFrame();
    other.reset();
}

TEST(NextFrameQueueTest, AWaiterDestroyedByAnEarlierOneInTheSameCallIsSkipped) {
    NextFrameQueue frames;
    std::optional<Task<void>> victim;
    int counted = 0;
    int destroyed = 0;
    // The killer starts first and so queues ahead of the victim, which is still empty here; in the
    // one ResumeAll below the victim is gone before its turn comes.
    Task<void> killer = DestroyOtherNextFrame(frames, victim);
    victim.emplace(CountFrames(1, frames, counted, destroyed));
    frames.ResumeAll();
    EXPECT_TRUE(killer.IsDone());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(counted, 0);
}

Task<void> DetachedOverInner(NextFrameQueue& frames, int& counted, int& innerDestroyed, int& outerDestroyed) {
    LifetimeProbe probe(outerDestroyed);
    co_await CountFrames(100, frames, counted, innerDestroyed);
}

// At shutdown a detached chain waiting on the queue is ended from its root
// (whether a context owns it or it owns itself); a chain that a task owns is
// left to that task, and never resumed again.
TEST(NextFrameQueueTest, ShutdownEndsDetachedChainsAndLeavesOwnedOnesToTheirOwners) {
    for (const bool inContext : {true, false}) {
        SCOPED_TRACE(inContext ? "inside a context" : "outside any context");
        std::optional<Testing::MainThreadContext> context;
        if (inContext) {
            context.emplace();
        }
        NextFrameQueue frames;
        int detachedCounted = 0;
        int detachedInner = 0;
        int detachedOuter = 0;
        RunDetached(DetachedOverInner(frames, detachedCounted, detachedInner, detachedOuter), "Loop");
        int ownedCounted = 0;
        int ownedInner = 0;
        int ownedOuter = 0;
        Task<void> owned = OuterOwningInner(frames, ownedCounted, ownedInner, ownedOuter);
        // Both chains take one step and wait again, so Shutdown finds each of them in the queue.
        frames.ResumeAll();

        frames.Shutdown();
        EXPECT_EQ(detachedInner, 1);
        EXPECT_EQ(detachedOuter, 1);
        if (context) {
            EXPECT_EQ(context->Dispatcher.DetachedTasks().Count(), 0u);
        }
        EXPECT_EQ(ownedOuter, 0);
        frames.ResumeAll();
        EXPECT_EQ(ownedCounted, 1);

        // Assigning an empty task destroys the chain that owned held; until then its two frames
        // were intact but suspended.
        owned = Task<void>();
        EXPECT_EQ(ownedInner, 1);
        EXPECT_EQ(ownedOuter, 1);
    }
}

TEST(NextFrameQueueTest, AfterShutdownWaitersAreNeverResumed) {
    NextFrameQueue frames;
    frames.Shutdown();
    int counted = 0;
    int destroyed = 0;
    // The body still starts and reaches its wait, but the queue keeps no entry for it, so it stays
    // suspended until task is destroyed.
    Task<void> task = CountFrames(1, frames, counted, destroyed);
    frames.ResumeAll();
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(frames.Waiting(), 0u);
}

} // namespace
