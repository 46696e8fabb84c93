/*
 * Settles what happens when a coroutine finishes: who is resumed and who destroys the frame. One
 * mutex guards the awaiter slot, the detached owner and the switch to done, so a SetContinuation
 * or Detach on another thread falls wholly before or wholly after the switch made in Finish.
 * Frames are destroyed only once that lock is released, because the mutex lives inside the frame.
 */
#include "framework/TaskPromiseBase.h"

#include "framework/DetachedTaskRegistry.h"
#include "framework/Log.h"
#include "framework/Resumption.h"

#include <stdexcept>
#include <utility>

namespace Game::Utils::Detail {

TaskPromiseBase::~TaskPromiseBase() {
    if (mWaitingOn) {
        mWaitingOn->Cancel();
    }
}

void TaskPromiseBase::RethrowIfNotSucceeded() const {
    if (!IsDone()) {
        throw std::logic_error("[Task] Result read before the task finished");
    }
    if (mError) {
        std::rethrow_exception(mError);
    }
}

std::shared_ptr<Resumption> TaskPromiseBase::PrepareSuspend(std::coroutine_handle<> self) {
    mWaitingOn = Resumption::Capture(self, this);
    return mWaitingOn;
}

bool TaskPromiseBase::SetContinuation(std::shared_ptr<Resumption> awaiter) {
    std::lock_guard lock(mMutex);
    // Checked again under the lock: the task may have finished since await_ready, and a ticket
    // stored after Finish emptied the slot would never be woken.
    if (IsDone()) {
        return false;
    }
    // A ticket that is no longer pending doesn't block the slot; the new one replaces it.
    if (mDetached || (mContinuation && mContinuation->IsPending())) {
        throw std::logic_error("[Task] A task can be awaited by one coroutine at a time");
    }
    mContinuation = std::move(awaiter);
    return true;
}

void TaskPromiseBase::Detach(std::coroutine_handle<> self, std::string tag, DetachedTaskRegistry* registry) {
    {
        std::lock_guard lock(mMutex);
        if (mContinuation && mContinuation->IsPending()) {
            throw std::logic_error("[Task] A task that is being awaited can't be detached");
        }
        if (!IsDone()) {
            // Registered under our lock, so Finish can't remove it before it is added.
            if (registry) {
                registry->Add(self);
            }
            mDetached = std::make_unique<DetachedOwner>(DetachedOwner{self, std::move(tag), registry});
            return;
        }
    }
    if (mError) {
        LogUnhandledException(tag, mError);
    }
    self.destroy();
}

bool TaskPromiseBase::IsDetached() const {
    std::lock_guard lock(mMutex);
    return mDetached != nullptr;
}

void TaskPromiseBase::DestroyDetached() {
    std::unique_ptr<DetachedOwner> owner;
    {
        std::lock_guard lock(mMutex);
        // Finish takes the owner the same way, so whichever comes second finds null and the frame
        // is destroyed once.
        owner = std::move(mDetached);
    }
    if (!owner) {
        return;
    }
    if (owner->Registry) {
        owner->Registry->Remove(owner->Frame);
    }
    // This promise dies with the frame, so no member may be touched afterwards; owner is a local
    // and survives.
    owner->Frame.destroy();
}

TaskPromiseBase* TaskPromiseBase::AwaiterPromise() const {
    std::lock_guard lock(mMutex);
    return mContinuation ? mContinuation->Promise() : nullptr;
}

std::coroutine_handle<> TaskPromiseBase::Finish(std::coroutine_handle<> self) noexcept {
    std::shared_ptr<Resumption> continuation;
    std::unique_ptr<DetachedOwner> owner;
    {
        std::lock_guard lock(mMutex);
        // The error was stored before this release, so a thread that reads done as true also sees
        // the error.
        mDone.store(true, std::memory_order_release);
        continuation = std::move(mContinuation);
        owner = std::move(mDetached);
    }
    if (owner) {
        if (mError) {
            LogUnhandledException(owner->Tag, mError);
        }
        if (owner->Registry) {
            owner->Registry->Remove(self);
        }
        // Nothing touches the frame after this: we return straight to whoever resumed it.
        self.destroy();
        return std::noop_coroutine();
    }
    if (continuation) {
        // The final awaiter returns this handle, and the language resumes it without growing the
        // stack.
        return continuation->WakeForTransfer();
    }
    return std::noop_coroutine();
}

void LogUnhandledException(const std::string& tag, std::exception_ptr error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("[" + tag + "] Unhandled exception: " + what);
}

} // namespace Game::Utils::Detail
