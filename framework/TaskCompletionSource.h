#pragma once

#include "framework/Resumption.h"
#include "framework/Task.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::Utils {

namespace Detail {

// What a completion source and its tasks share: the outcome, once set, and the
// tickets of the coroutines waiting for it.
template <class T> class CompletionState {
public:
    using Stored = TaskStored<T>;

    class Awaiter {
    public:
        explicit Awaiter(CompletionState& state) : mState(state) {}
        bool await_ready() const { return mState.IsCompleted(); }
        template <class Promise> bool await_suspend(std::coroutine_handle<Promise> frame) {
            return mState.AddWaiter(frame.promise().PrepareSuspend(frame));
        }
        void await_resume() const noexcept {}

    private:
        CompletionState& mState;
    };

    bool IsCompleted() const {
        std::lock_guard lock(mMutex);
        return mCompleted;
    }

    // False (and the waiter not kept) when the outcome is already there.
    bool AddWaiter(std::shared_ptr<Resumption> waiter) {
        std::lock_guard lock(mMutex);
        if (mCompleted) {
            return false;
        }
        std::erase_if(mWaiters, [](const auto& w) { return !w->IsPending(); });
        mWaiters.push_back(std::move(waiter));
        return true;
    }

    // Waiters are woken outside the lock: on the main thread they run inline,
    // and may well complete other sources.
    bool TryComplete(std::optional<Stored> value, std::exception_ptr error) {
        std::vector<std::shared_ptr<Resumption>> waiters;
        {
            std::lock_guard lock(mMutex);
            if (mCompleted) {
                return false;
            }
            mValue = std::move(value);
            mError = std::move(error);
            mCompleted = true;
            waiters.swap(mWaiters);
        }
        for (const std::shared_ptr<Resumption>& waiter : waiters) {
            waiter->Wake();
        }
        return true;
    }

    // A move-only value can go to one task only.
    void ClaimTask() {
        if constexpr (!std::is_copy_constructible_v<Stored>) {
            std::lock_guard lock(mMutex);
            if (mTaskClaimed) {
                throw std::logic_error("[TaskCompletionSource] GetTask called twice for a move-only result");
            }
            mTaskClaimed = true;
        }
    }

    // Only after completion, when nothing writes any more.
    Stored Outcome() {
        if (mError) {
            std::rethrow_exception(mError);
        }
        if constexpr (std::is_copy_constructible_v<Stored>) {
            return *mValue;
        } else {
            return std::move(*mValue);
        }
    }

private:
    mutable std::mutex mMutex;
    bool mCompleted = false;
    bool mTaskClaimed = false;
    std::optional<Stored> mValue;
    std::exception_ptr mError;
    std::vector<std::shared_ptr<Resumption>> mWaiters;
};

} // namespace Detail

// The producer side of a Task: an SDK callback completes it, from any thread,
// exactly once. A coroutine awaiting one of its tasks goes on inline when the
// completion comes on its main thread, and during the next dispatcher drain
// when it comes from another thread.
//
// Copies share one outcome (handy for callbacks that must be copyable).
// GetTask may be called any number of times and each task gets its own copy of
// the value; for a move-only T it may be called once. Destroying a source that
// was never completed leaves its tasks waiting; they end with their owners. A
// completion after every task is gone wakes nothing.
template <class T = void> class TaskCompletionSource {
public:
    using Stored = Detail::TaskStored<T>;

    TaskCompletionSource() : mState(std::make_shared<Detail::CompletionState<T>>()) {}

    Task<T> GetTask() const {
        mState->ClaimTask();
        return AwaitOutcome(mState);
    }

    bool IsCompleted() const { return mState->IsCompleted(); }

    // The Set calls throw std::logic_error when already completed; the Try
    // calls return false instead.
    void SetResult(Stored value) const requires(!std::is_void_v<T>) {
        ThrowIfRefused(TrySetResult(std::move(value)));
    }
    void SetResult() const requires std::is_void_v<T> { ThrowIfRefused(TrySetResult()); }
    bool TrySetResult(Stored value) const requires(!std::is_void_v<T>) {
        return mState->TryComplete(std::optional<Stored>(std::move(value)), nullptr);
    }
    bool TrySetResult() const requires std::is_void_v<T> {
        return mState->TryComplete(std::optional<Stored>(std::in_place), nullptr);
    }
    void SetException(std::exception_ptr error) const { ThrowIfRefused(TrySetException(std::move(error))); }
    bool TrySetException(std::exception_ptr error) const {
        if (!error) {
            throw std::invalid_argument("[TaskCompletionSource] SetException needs an exception");
        }
        return mState->TryComplete(std::nullopt, std::move(error));
    }

private:
    static void ThrowIfRefused(bool accepted) {
        if (!accepted) {
            throw std::logic_error("[TaskCompletionSource] Already completed");
        }
    }

    // Each task is a small coroutine waiting on the shared state; the state
    // pointer is a parameter, so the frame keeps the state alive.
    static Task<T> AwaitOutcome(std::shared_ptr<Detail::CompletionState<T>> state) {
        co_await typename Detail::CompletionState<T>::Awaiter(*state);
        if constexpr (std::is_void_v<T>) {
            state->Outcome();
        } else {
            co_return state->Outcome();
        }
    }

    std::shared_ptr<Detail::CompletionState<T>> mState;
};

} // namespace Game::Utils
