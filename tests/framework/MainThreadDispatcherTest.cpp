/*
 * Exercises a queue that other threads post work to and the bound thread drains. Post stores a
 * callback; Drain runs what was queued when it began and returns how many that was. Further tests
 * cover which thread may drain, work that throws, dropping the queue with Clear, and Current,
 * which gives the dispatcher of the innermost Scope or of the running Drain.
 */
#include "framework/MainThreadDispatcher.h"

#include "support/LogCapture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Game::Utils::MainThreadDispatcher;

TEST(MainThreadDispatcherTest, DrainRunsOnlyWhatWasPostedBeforeItBegan) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Post([&] {
        ran.push_back(1);
        // Posted while Drain is running, so it waits for the second Drain; otherwise work that
        // reposts itself could keep one Drain going for ever.
        dispatcher.Post([&] { ran.push_back(3); });
    });
    dispatcher.Post([&] { ran.push_back(2); });
    EXPECT_EQ(dispatcher.Pending(), 2u);

    EXPECT_EQ(dispatcher.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(dispatcher.Pending(), 1u);
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadDispatcherTest, AcceptsWorkFromManyThreadsAndRunsItOnTheMainThread) {
    MainThreadDispatcher dispatcher;
    // Atomic because four workers add to it at once. ranOnMain can be a plain int, since the
    // posted work that changes it runs inside Drain on this thread.
    std::atomic<int> offMain = 0;
    int ranOnMain = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                offMain += dispatcher.IsMainThread() ? 0 : 1;
                dispatcher.Post([&] { ranOnMain += dispatcher.IsMainThread() ? 1 : 0; });
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(offMain, 2000);
    EXPECT_EQ(dispatcher.Drain(), 2000u);
    EXPECT_EQ(ranOnMain, 2000);
}

TEST(MainThreadDispatcherTest, DrainBelongsToTheBoundThread) {
    MainThreadDispatcher dispatcher;
    bool threw = false;
    std::thread worker([&] {
        // The exception has to be caught inside the worker, because one that leaves a thread's
        // function ends the process through std::terminate.
        try {
            dispatcher.Drain();
        } catch (const std::logic_error&) {
            threw = true;
        }
        dispatcher.BindToCurrentThread();
    });
    worker.join();
    EXPECT_TRUE(threw);
    // The worker's bind took the role away from this thread, which must bind again before it
    // counts as the main one.
    EXPECT_FALSE(dispatcher.IsMainThread());
    dispatcher.BindToCurrentThread();
    EXPECT_TRUE(dispatcher.IsMainThread());
}

TEST(MainThreadDispatcherTest, FailingWorkIsLoggedAndTheRestStillRuns) {
    Testing::LogCapture log;
    MainThreadDispatcher dispatcher;
    bool after = false;
    dispatcher.Post([] { throw std::runtime_error("callback broke"); });
    dispatcher.Post([&] { after = true; });
    dispatcher.Drain();
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains("[MainThreadDispatcher] Posted work failed: callback broke"));
}

TEST(MainThreadDispatcherTest, ScopesNestAndDrainRunsInsideItsOwnContext) {
    MainThreadDispatcher outer;
    MainThreadDispatcher inner;
    EXPECT_EQ(MainThreadDispatcher::Current(), nullptr);
    {
        MainThreadDispatcher::Scope outerScope(outer);
        {
            MainThreadDispatcher::Scope innerScope(inner);
            EXPECT_EQ(MainThreadDispatcher::Current(), &inner);
        }
        EXPECT_EQ(MainThreadDispatcher::Current(), &outer);
    }
    EXPECT_EQ(MainThreadDispatcher::Current(), nullptr);

    MainThreadDispatcher* seen = nullptr;
    // No Scope is open here, so the pointer seen can come only from Drain, which sets it while
    // work runs and puts null back afterwards.
    inner.Post([&] { seen = MainThreadDispatcher::Current(); });
    inner.Drain();
    EXPECT_EQ(seen, &inner);
    EXPECT_EQ(MainThreadDispatcher::Current(), nullptr);
}

TEST(MainThreadDispatcherTest, ClearDropsQueuedWork) {
    MainThreadDispatcher dispatcher;
    bool ran = false;
    dispatcher.Post([&] { ran = true; });
    dispatcher.Clear();
    EXPECT_EQ(dispatcher.Pending(), 0u);
    EXPECT_EQ(dispatcher.Drain(), 0u);
    EXPECT_FALSE(ran);
}

} // namespace
