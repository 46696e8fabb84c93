// Painting in the background while the game runs: every job runs once,
// whoever needs one first gets it whole, and stopping (the game quitting)
// neither waits for long paintings nor loses what is asked for after.
#include "assets/Easel.h"

#include "assets/Interruption.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using Game::Assets::Easel;
using Game::Assets::Interruption;

TEST(EaselTest, EveryJobRunsOnceAndTheFinishedSetIsReportedOnceAfterAll) {
    std::vector<std::atomic<int>> runs(300);
    std::vector<std::function<void()>> jobs;
    for (std::atomic<int>& count : runs) {
        jobs.emplace_back([&count] { ++count; });
    }
    std::atomic<int> finished{0};
    std::atomic<bool> allRanBefore{false};
    Easel easel(std::move(jobs), 4, [&] {
        bool all = true;
        for (const std::atomic<int>& count : runs) {
            all = all && count.load() == 1;
        }
        allRanBefore = all;
        ++finished;
    });
    // Awaited from the back, where the threads come last: run here.
    for (std::size_t i = runs.size(); i-- > 0;) {
        easel.Await(i);
        ASSERT_EQ(runs[i].load(), 1) << i;
    }
    easel.AwaitAll();
    EXPECT_TRUE(easel.Finished());
    EXPECT_TRUE(allRanBefore.load());
    EXPECT_EQ(finished.load(), 1);
    for (const std::atomic<int>& count : runs) {
        EXPECT_EQ(count.load(), 1);
    }
}

TEST(EaselTest, StoppingInterruptsALongPaintingWhichIsPaintedWholeWhenAwaitedAfter) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> begun{false};
    std::atomic<int> interrupted{0};
    std::atomic<bool> ranWhole{false};
    std::atomic<int> finished{0};
    std::vector<std::function<void()>> jobs;
    jobs.emplace_back([&] {
        begun = true;
        try {
            // Endless on the easel's thread; ends at once on the caller's,
            // which nothing interrupts.
            while (std::this_thread::get_id() != caller) {
                Interruption::Check();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        } catch (const Interruption::Interrupted&) {
            ++interrupted;
            throw;
        }
        ranWhole = true;
    });
    Easel easel(std::move(jobs), 1, [&] { ++finished; });
    while (!begun) {
        std::this_thread::yield();
    }
    easel.Stop();
    EXPECT_EQ(interrupted.load(), 1);
    EXPECT_FALSE(ranWhole.load());
    EXPECT_FALSE(easel.Finished());
    easel.Await(0);
    EXPECT_TRUE(ranWhole.load());
    EXPECT_EQ(finished.load(), 0);
}

// Made to begin later: nothing runs on its own until Begin, a job awaited
// before runs on the caller, Begin starts the rest, and AwaitAll begins it
// when no one has; one stopped first never begins.
TEST(EaselTest, OneMadeForLaterRunsOnlyWhatIsAwaitedUntilBegun) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn(3);
    std::atomic<int> runs{0};
    std::atomic<int> finished{0};
    const auto finish = [&] { ++finished; };
    const auto jobs = [&] {
        std::vector<std::function<void()>> made;
        for (std::size_t i = 0; i < ranOn.size(); ++i) {
            made.emplace_back([&, i] {
                ranOn[i] = std::this_thread::get_id();
                ++runs;
            });
        }
        return made;
    };
    {
        Easel easel(jobs(), 2, finish, Easel::Threads::Later);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(runs.load(), 0);
        easel.Await(1);
        EXPECT_EQ(runs.load(), 1);
        EXPECT_EQ(ranOn[1], caller);
        EXPECT_FALSE(easel.Finished());
        easel.Begin();
        easel.AwaitAll();
        EXPECT_EQ(runs.load(), 3);
        EXPECT_EQ(finished.load(), 1);
    }
    runs = 0;
    {
        // Never begun by hand: AwaitAll does, so `finished` still runs on a thread of its own.
        Easel easel(jobs(), 2, finish, Easel::Threads::Later);
        easel.AwaitAll();
        EXPECT_EQ(runs.load(), 3);
        EXPECT_EQ(finished.load(), 2);
    }
    runs = 0;
    {
        Easel easel(jobs(), 2, finish, Easel::Threads::Later);
        easel.Stop();
        easel.Begin();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(runs.load(), 0);
        easel.Await(0);
        EXPECT_EQ(ranOn[0], caller);
    }
    EXPECT_EQ(finished.load(), 2);
}

} // namespace
