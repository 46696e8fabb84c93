#pragma once

#include <atomic>
#include <coroutine>
#include <memory>

namespace Game::Utils {

class DispatchQueue;

namespace Detail {
class TaskPromiseBase;
}

// The wake-up ticket of one suspended coroutine. Whatever the coroutine waits
// on (a task, a completion source, the next frame, the dispatch queue) holds
// the ticket, never the bare frame; the frame cancels its ticket when it is
// destroyed. So a wake-up that comes late finds a cancelled ticket and does
// nothing, and no one resumes a destroyed frame. A ticket resumes its frame at
// most once.
//
// The ticket remembers the main-thread context that was current when the
// coroutine suspended: a wake-up from that main thread resumes inline, one from
// any other thread is posted to the context's queue. With no context, the
// frame resumes on whichever thread wakes it.
class Resumption : public std::enable_shared_from_this<Resumption> {
public:
    Resumption(std::coroutine_handle<> frame, Detail::TaskPromiseBase* promise,
               std::shared_ptr<DispatchQueue> context);
    Resumption(const Resumption&) = delete;
    Resumption& operator=(const Resumption&) = delete;

    // A ticket for `frame`, capturing the calling thread's main-thread context.
    static std::shared_ptr<Resumption> Capture(std::coroutine_handle<> frame,
                                               Detail::TaskPromiseBase* promise);

    // The frame is going away: later wake-ups do nothing.
    void Cancel() noexcept;
    bool IsPending() const noexcept;

    // Resumes the frame now, or posts that to the captured main thread.
    void Wake();
    // As Wake, for a final_suspend: returns the frame to transfer to, or a
    // no-op handle when the frame was posted, cancelled or already resumed.
    std::coroutine_handle<> WakeForTransfer();
    // Resumes on the calling thread, whatever was captured (the caller knows it
    // is on the main thread).
    void ResumeHere();

    // The promise of the waiting frame while the ticket is pending, else null.
    Detail::TaskPromiseBase* Promise() const noexcept;

private:
    std::coroutine_handle<> Take() noexcept;
    // Posts to the captured main thread when called elsewhere (returns null);
    // otherwise takes the frame to resume here (null when cancelled or taken).
    std::coroutine_handle<> PostOrTake();

    std::atomic<void*> mFrame;
    Detail::TaskPromiseBase* mPromise;
    std::shared_ptr<DispatchQueue> mContext;
};

} // namespace Game::Utils
