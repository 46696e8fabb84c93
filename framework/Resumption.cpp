/*
 * Lets a suspended coroutine be resumed at most once, whichever thread wakes it. The frame's
 * address sits in one atomic, which cancelling clears and resuming empties. Both kinds of wake-up
 * go through PostOrTake, which either hands the frame to the calling thread or posts ResumeHere to
 * the captured queue.
 */
#include "framework/Resumption.h"

#include "framework/DispatchQueue.h"
#include "framework/MainThreadDispatcher.h"

#include <utility>

namespace Game::Utils {

Resumption::Resumption(std::coroutine_handle<> frame, Detail::TaskPromiseBase* promise,
                       std::shared_ptr<DispatchQueue> context)
    : mFrame(frame.address()), mPromise(promise), mContext(std::move(context)) {}

std::shared_ptr<Resumption> Resumption::Capture(std::coroutine_handle<> frame,
                                                Detail::TaskPromiseBase* promise) {
    MainThreadDispatcher* current = MainThreadDispatcher::Current();
    return std::make_shared<Resumption>(frame, promise, current ? current->Queue() : nullptr);
}

void Resumption::Cancel() noexcept {
    mFrame.store(nullptr);
}

bool Resumption::IsPending() const noexcept {
    return mFrame.load() != nullptr;
}

void Resumption::Wake() {
    if (std::coroutine_handle<> frame = PostOrTake()) {
        frame.resume();
    }
}

std::coroutine_handle<> Resumption::WakeForTransfer() {
    if (std::coroutine_handle<> frame = PostOrTake()) {
        return frame;
    }
    // Symmetric transfer needs a handle it can resume, so null cannot be returned.
    return std::noop_coroutine();
}

void Resumption::ResumeHere() {
    if (std::coroutine_handle<> frame = Take()) {
        frame.resume();
    }
}

Detail::TaskPromiseBase* Resumption::Promise() const noexcept {
    return IsPending() ? mPromise : nullptr;
}

std::coroutine_handle<> Resumption::Take() noexcept {
    // Reading and clearing are one atomic step: of two threads arriving together, one gets the
    // frame and the other null.
    return std::coroutine_handle<>::from_address(mFrame.exchange(nullptr));
}

std::coroutine_handle<> Resumption::PostOrTake() {
    if (!IsPending()) {
        return nullptr;
    }
    if (mContext && !mContext->IsMainThread()) {
        // Cancellation may still win before the post runs; ResumeHere checks again.
        std::shared_ptr<Resumption> self = shared_from_this();
        // The lambda keeps the ticket alive until it runs. The frame is not taken yet, so a second
        // post may follow and will find nothing.
        mContext->Post([self] { self->ResumeHere(); });
        return nullptr;
    }
    return Take();
}

} // namespace Game::Utils
