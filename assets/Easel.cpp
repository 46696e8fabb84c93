#include "assets/Easel.h"

#include "assets/Interruption.h"
#include "framework/Log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace Game::Assets {

namespace {

// A third of a normal thread's share of a busy core.
constexpr int BackgroundNice = 5;

} // namespace

Easel::Easel(std::vector<std::function<void()>> jobs, unsigned threads, std::function<void()> finished,
             Threads start)
    : mJobs(std::move(jobs)), mStates(mJobs.size(), State::Waiting), mFinished(std::move(finished)),
      mThreadCount(threads) {
    if (start == Threads::AtOnce) {
        Begin();
    }
}

void Easel::Begin() {
    // Under the lock, so a Stop from another thread either comes first, and
    // nothing begins, or finds every thread made, and joins them.
    const std::lock_guard<std::mutex> lock(mLock);
    if (mBegun || mStopping) {
        return;
    }
    mBegun = true;
    // At least one thread even for no jobs: `finished` runs on it, never on
    // the thread that made the easel.
    const std::size_t count = std::clamp<std::size_t>(mJobs.size(), 1, std::max(mThreadCount, 1u));
    mThreads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        mThreads.emplace_back([this] { Work(); });
    }
}

Easel::~Easel() {
    Stop();
}

void Easel::Stop() {
    {
        const std::lock_guard<std::mutex> lock(mLock);
        mStopping = true;
        mInterrupt = true;
    }
    mChanged.notify_all();
    for (std::thread& thread : mThreads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

bool Easel::RunIfWaiting(std::size_t index, std::unique_lock<std::mutex>& lock) {
    if (mStates[index] != State::Waiting) {
        return false;
    }
    mStates[index] = State::Running;
    lock.unlock();
    try {
        mJobs[index]();
    } catch (const Interruption::Interrupted&) {
        // Begun again, from the start, by whoever awaits it.
        lock.lock();
        mStates[index] = State::Waiting;
        mChanged.notify_all();
        return true;
    } catch (const std::exception& error) {
        Utils::Log::Error(std::string("[Easel] a painting failed: ") + error.what());
    } catch (...) {
        Utils::Log::Error("[Easel] a painting failed");
    }
    // Its captures (the whole manifest entry, a theme) are not needed again.
    mJobs[index] = nullptr;
    lock.lock();
    mStates[index] = State::Done;
    ++mDone;
    mChanged.notify_all();
    return true;
}

void Easel::Work() {
    // Painting ahead yields to the game's own frames where they share a
    // core, yet keeps a fair share beside other programs: the game may be
    // waiting for the very picture a thread paints.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BackgroundNice);
    Interruption::Watch(&mInterrupt);
    std::unique_lock<std::mutex> lock(mLock);
    while (!mStopping) {
        while (mNext < mJobs.size() && mStates[mNext] != State::Waiting) {
            ++mNext;
        }
        if (mNext < mJobs.size()) {
            RunIfWaiting(mNext, lock);
            continue;
        }
        // Nothing left to start: the last one out keeps the finished set.
        mChanged.wait(lock, [this] { return mStopping || mDone == mJobs.size(); });
        if (mStopping || mFinishedRun) {
            return;
        }
        mFinishedRun = true;
        lock.unlock();
        if (mFinished) {
            mFinished();
        }
        lock.lock();
        mFinishedDone = true;
        mChanged.notify_all();
        return;
    }
}

void Easel::Await(std::size_t index) {
    if (index >= mJobs.size()) {
        return;
    }
    std::unique_lock<std::mutex> lock(mLock);
    // A job interrupted on a stopping thread is waiting again: run it here.
    while (mStates[index] != State::Done) {
        if (!RunIfWaiting(index, lock)) {
            mChanged.wait(lock);
        }
    }
}

bool Easel::Finished() const {
    const std::lock_guard<std::mutex> lock(mLock);
    return mFinishedDone;
}

void Easel::AwaitAll() {
    // `finished` runs on the easel's threads only.
    Begin();
    for (std::size_t i = 0; i < mJobs.size(); ++i) {
        Await(i);
    }
    std::unique_lock<std::mutex> lock(mLock);
    mChanged.wait(lock, [this] { return mFinishedDone || mStopping; });
}

} // namespace Game::Assets
