#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Game::Utils {

// The thread-safe heart of a MainThreadDispatcher. Suspended coroutines keep a
// shared pointer to it rather than to the dispatcher, so an SDK worker that
// completes something after the engine has gone finds a closed queue (and its
// work is dropped) instead of freed memory.
class DispatchQueue {
public:
    // The constructing thread is the main thread until BindToCurrentThread.
    DispatchQueue();
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    // From any thread. Once closed, work is dropped (destroyed on the caller's thread).
    void Post(std::function<void()> work);
    // On the main thread: runs what was queued when the call began; work posted
    // meanwhile waits for the next call. A throwing item is logged and the rest
    // still run. Returns how many items ran.
    std::size_t Drain();
    bool IsMainThread() const;
    void BindToCurrentThread();
    std::size_t Pending() const;
    // Drops what is queued.
    void Clear();
    // Clears, and refuses work from now on.
    void Close();

private:
    mutable std::mutex mMutex;
    std::vector<std::function<void()>> mWork;
    bool mClosed = false;
    std::atomic<std::thread::id> mMainThread;
};

} // namespace Game::Utils
