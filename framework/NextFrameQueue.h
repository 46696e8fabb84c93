#pragma once

#include "framework/Resumption.h"
#include "framework/TaskPromiseBase.h"

#include <coroutine>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Game::Utils {

// The wake-up source for "wait one frame": `co_await NextFrame(queue);`. The
// engine calls ResumeAll once per frame, after the components' updates, on the
// main thread.
//
// The queue holds the waiting coroutines' tickets, never their frames: a frame
// destroyed while it waits simply drops out. At Shutdown (or destruction) the
// queue forgets every waiter, and destroys those whose chain of awaiters leads
// up to a detached task (which nobody else would end); the others belong to
// the tasks that own them and end with those.
class NextFrameQueue {
public:
    class [[nodiscard]] Awaiter {
    public:
        explicit Awaiter(NextFrameQueue& queue) : mQueue(queue) {}
        bool await_ready() const noexcept { return false; }
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> frame) {
            mQueue.Add(frame.promise().PrepareSuspend(frame));
        }
        void await_resume() const noexcept {}

    private:
        NextFrameQueue& mQueue;
    };

    NextFrameQueue() = default;
    NextFrameQueue(const NextFrameQueue&) = delete;
    NextFrameQueue& operator=(const NextFrameQueue&) = delete;
    ~NextFrameQueue();

    Awaiter NextFrame() { return Awaiter(*this); }

    // Resumes, on the calling thread, every coroutine that was waiting when the
    // call began; one that waits again during the call waits for the next call.
    void ResumeAll();
    // Ends the queue: see above. A coroutine that waits after this is never
    // resumed by the queue.
    void Shutdown();
    // Coroutines waiting now (destroyed ones no longer count).
    std::size_t Waiting() const;

private:
    void Add(std::shared_ptr<Resumption> waiter);

    mutable std::mutex mMutex;
    std::vector<std::shared_ptr<Resumption>> mWaiting;
    bool mShutDown = false;
};

inline NextFrameQueue::Awaiter NextFrame(NextFrameQueue& queue) {
    return queue.NextFrame();
}

} // namespace Game::Utils
