/*
 * Holds work posted from any thread until the main thread drains it. One mutex guards the list and
 * the closed flag, while the main thread's id is atomic and read without it. Queued functions are
 * run or destroyed with the mutex released, so they may call back into the queue.
 */
#include "framework/DispatchQueue.h"

#include "framework/Log.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Utils {

DispatchQueue::DispatchQueue() : mMainThread(std::this_thread::get_id()) {}

void DispatchQueue::Post(std::function<void()> work) {
    std::unique_lock lock(mMutex);
    if (mClosed) {
        lock.unlock();
        // Destroyed here, outside the lock, in case it owns something that posts.
        work = nullptr;
        return;
    }
    mWork.push_back(std::move(work));
}

std::size_t DispatchQueue::Drain() {
    if (!IsMainThread()) {
        throw std::logic_error("[MainThreadDispatcher] Drain called off the main thread");
    }
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mMutex);
        batch.swap(mWork);
    }
    for (std::function<void()>& work : batch) {
        try {
            // An empty function is skipped, since calling it would throw std::bad_function_call,
            // but it still counts in the result.
            if (work) {
                work();
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThreadDispatcher] Posted work failed: ") + e.what());
        } catch (...) {
            Log::Error("[MainThreadDispatcher] Posted work failed: unknown error");
        }
    }
    return batch.size();
}

bool DispatchQueue::IsMainThread() const {
    return mMainThread.load() == std::this_thread::get_id();
}

void DispatchQueue::BindToCurrentThread() {
    mMainThread.store(std::this_thread::get_id());
}

std::size_t DispatchQueue::Pending() const {
    std::lock_guard lock(mMutex);
    return mWork.size();
}

void DispatchQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mMutex);
    dropped.swap(mWork);
    // `dropped` is destroyed after the lock is released (declared first).
}

void DispatchQueue::Close() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mMutex);
    // Set under the same lock as the swap, so no Post can slip between them and leave work in a
    // closed queue.
    mClosed = true;
    dropped.swap(mWork);
}

} // namespace Game::Utils
