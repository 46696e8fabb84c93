#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

namespace Game::Utils {

class DetachedTaskRegistry;
class Resumption;

namespace Detail {

// What every Task coroutine's promise shares, whatever its result type: the
// done flag, the error, the ticket of the coroutine awaiting it, the ticket it
// is itself suspended on, and, once detached, who owns it. Ownership rules are
// written down in Task.h.
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Cancels the ticket this frame is suspended on, so its wake-up source
    // never resumes a destroyed frame.
    ~TaskPromiseBase();

    // Eager: the body runs inside the call, up to its first suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { mError = std::current_exception(); }

    bool IsDone() const noexcept { return mDone.load(std::memory_order_acquire); }
    bool IsFaulted() const noexcept { return IsDone() && mError != nullptr; }
    // Throws std::logic_error before completion, the task's error after a fault.
    void RethrowIfNotSucceeded() const;

    // Every awaiter calls this from await_suspend before handing the ticket to
    // its wake-up source.
    std::shared_ptr<Resumption> PrepareSuspend(std::coroutine_handle<> self);

    // Records the coroutine awaiting this one. False when this one has already
    // finished (the awaiter then does not suspend). One awaiter at a time.
    bool SetContinuation(std::shared_ptr<Resumption> awaiter);

    // Hands the frame to `registry` (or to itself when null) until it
    // finishes; an error is then logged under `tag`. A frame that already
    // finished is reported and destroyed at once.
    void Detach(std::coroutine_handle<> self, std::string tag, DetachedTaskRegistry* registry);
    bool IsDetached() const;
    // Shutdown: destroys a detached frame where it is suspended.
    void DestroyDetached();

    // The promise of the coroutine awaiting this one, while it waits.
    TaskPromiseBase* AwaiterPromise() const;

    // final_suspend: marks done and wakes the awaiter, or frees a detached frame.
    std::coroutine_handle<> Finish(std::coroutine_handle<> self) noexcept;

protected:
    std::exception_ptr mError;

private:
    struct DetachedOwner {
        std::coroutine_handle<> Frame;
        std::string Tag;
        DetachedTaskRegistry* Registry;
    };

    mutable std::mutex mMutex;
    std::atomic<bool> mDone{false};
    std::shared_ptr<Resumption> mContinuation;
    std::shared_ptr<Resumption> mWaitingOn;
    std::unique_ptr<DetachedOwner> mDetached;
};

// Writes "[tag] Unhandled exception: what" as an error.
void LogUnhandledException(const std::string& tag, std::exception_ptr error);

} // namespace Detail
} // namespace Game::Utils
