#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Game::Assets {

// Paints while the game runs: a batch of independent jobs (one picture, or
// one painting that makes several) worked through on background threads in
// the order they were added, so the window shows its first frame without
// waiting for the whole art. Whoever needs a job's result first calls Await:
// a job no thread has begun is run there and then on the calling thread,
// one already running is waited for, so what is drawn never depends on how
// far the threads have come.
//
// `finished` runs once on one of the easel's threads after the last job,
// unless it is stopped first; destroying it stops it.
//
// Its threads start with it, or, made `Later`, at Begin: a window's first
// frame is drawn before anything paints beside it, and a launch that quits
// at its first frame has no painting to interrupt.
class Easel {
public:
    enum class Threads { AtOnce, Later };

    Easel(std::vector<std::function<void()>> jobs, unsigned threads, std::function<void()> finished,
          Threads start = Threads::AtOnce);
    Easel(const Easel&) = delete;
    Easel& operator=(const Easel&) = delete;
    ~Easel();

    // Starts the threads, once; nothing after Stop. Jobs awaited before run
    // on the thread awaiting them.
    void Begin();
    // Returns once job `index` has run. An index out of range returns at once.
    void Await(std::size_t index);
    // Every job has run (and `finished` with them).
    bool Finished() const;
    // Blocks until Finished, or until Stop; begins the threads if need be.
    void AwaitAll();
    // Interrupts the jobs running on its threads and stops them: the jobs
    // not finished run only when awaited, and `finished` no longer runs.
    void Stop();

private:
    enum class State { Waiting, Running, Done };

    // Takes job `index` if no one has, runs it and marks it done; true if this thread ran it.
    bool RunIfWaiting(std::size_t index, std::unique_lock<std::mutex>& lock);
    void Work();

    std::vector<std::function<void()>> mJobs;
    std::vector<State> mStates;
    std::function<void()> mFinished;
    unsigned mThreadCount;
    mutable std::mutex mLock;
    std::condition_variable mChanged;
    std::size_t mNext = 0;
    std::size_t mDone = 0;
    bool mStopping = false;
    // mStopping for the jobs running on the easel's threads, which end early.
    std::atomic<bool> mInterrupt{false};
    // `finished` taken by a thread, and ended.
    bool mFinishedRun = false;
    bool mFinishedDone = false;
    // The threads are (or were) running.
    bool mBegun = false;
    std::vector<std::thread> mThreads;
};

} // namespace Game::Assets
