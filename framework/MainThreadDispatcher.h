#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace Game::Utils {

class DispatchQueue;
class DetachedTaskRegistry;

// Runs work on the main thread. SDK callbacks arrive on worker threads and
// post here; the engine drains the queue once per frame. The thread that
// constructs the dispatcher (or last called BindToCurrentThread) is its main
// thread.
//
// While the engine runs it makes its dispatcher the thread's current
// main-thread context with a Scope. Coroutines capture the current context
// when they suspend: a completion on another thread is then posted here and
// the coroutine goes on during the next Drain; a completion on the main thread
// resumes it inline. Fire-and-forget coroutines started inside the context are
// owned by it (DetachedTasks) until they finish, so Clear can end them at
// shutdown.
class MainThreadDispatcher {
public:
    // Makes a dispatcher the calling thread's current context while it lives;
    // restores the previous one after. Must not outlive the dispatcher.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(MainThreadDispatcher& dispatcher);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        MainThreadDispatcher* mPrevious;
    };

    MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;
    // Refuses further work, then ends detached coroutines and drops the queue.
    ~MainThreadDispatcher();

    // From any thread.
    void Post(std::function<void()> work);
    // On the main thread, with this dispatcher as the current context: runs
    // everything posted before the call began. Returns how many items ran.
    std::size_t Drain();
    bool IsMainThread() const;
    void BindToCurrentThread();
    std::size_t Pending() const;
    // At shutdown: drops queued work and destroys the detached coroutines this
    // context still owns (suspended ones end without resuming).
    void Clear();

    // The calling thread's current context, or null outside any Scope.
    static MainThreadDispatcher* Current();

    DetachedTaskRegistry& DetachedTasks() { return *mDetached; }
    const std::shared_ptr<DispatchQueue>& Queue() const { return mQueue; }

private:
    std::shared_ptr<DispatchQueue> mQueue;
    std::unique_ptr<DetachedTaskRegistry> mDetached;
};

} // namespace Game::Utils
