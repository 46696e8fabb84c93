#pragma once

#include "framework/TaskPromiseBase.h"

#include <coroutine>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// The game's async functions: `Task<T> LoadThing() { ... co_return thing; }`.
//
// Behaviour
// - Eager: calling an async function runs its body at once, up to the first
//   await that really suspends.
// - `co_await task` on a finished task goes on inline (no suspension, so long
//   loops over finished tasks don't grow the stack). Otherwise the awaiter
//   suspends and is resumed when the task finishes: inline when it finishes on
//   the awaiter's main thread, posted to that thread's dispatcher when it
//   finishes on another thread (see MainThreadDispatcher). An error thrown in
//   the task is rethrown from the `co_await`.
// - Awaiting an lvalue task gives `T&` (the value stays in the task), a const
//   one `const T&`; awaiting an rvalue, as in `co_await LoadThing()`, gives `T`
//   moved out. One coroutine at a time may wait on an unfinished task (a
//   second gets std::logic_error); any number may await it once it is done.
//
// Ownership
// - A Task owns its coroutine frame. Destroying the Task destroys the frame,
//   finished or not. Destroying a frame while its own code runs is undefined,
//   so never destroy a task from inside itself.
// - A suspended frame is never owned by what it waits on. The wake-up source
//   (a task's awaiter slot, a completion source, NextFrameQueue, the dispatch
//   queue) holds a Resumption ticket; the frame cancels its ticket when
//   destroyed, so a late wake-up does nothing. Hence destroying a Task that is
//   suspended anywhere is always safe, and nothing resumes a destroyed frame.
// - A coroutine awaiting a task that is destroyed before finishing is never
//   resumed; it ends when its own owner destroys it.
// - A detached task (RunDetached) is owned by the current main-thread
//   context's DetachedTaskRegistry, or by itself outside any context. It frees
//   itself when it finishes; MainThreadDispatcher::Clear and
//   NextFrameQueue::Shutdown destroy the ones still suspended. Nothing else
//   destroys a frame, so none is destroyed twice.
// - A new kind of awaitable follows the same rule: in await_suspend it takes a
//   ticket with `frame.promise().PrepareSuspend(frame)` and gives its wake-up
//   source only that (see NextFrameQueue::Awaiter).
namespace Game::Utils {

template <class T = void> class Task;
class DetachedTaskRegistry;
void RunDetached(Task<void> task, std::string tag);

namespace Detail {

// The type a task stores for T: void becomes an empty placeholder.
template <class T> using TaskStored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
        return self.promise().Finish(self);
    }
    void await_resume() const noexcept {}
};

template <class T> class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void return_value(T value) { mValue.emplace(std::move(value)); }

    T& Get() {
        RethrowIfNotSucceeded();
        return *mValue;
    }
    const T& Get() const {
        RethrowIfNotSucceeded();
        return *mValue;
    }
    T Take() {
        RethrowIfNotSucceeded();
        return std::move(*mValue);
    }

private:
    std::optional<T> mValue;
};

template <> class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}

    void Get() const { RethrowIfNotSucceeded(); }
    void Take() const { RethrowIfNotSucceeded(); }
};

// How `co_await task` hands out the result.
enum class AwaitResult { Lend, LendConst, Move };

template <class T, AwaitResult Mode> class TaskAwaiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> task) : mTask(task) {}

    bool await_ready() const noexcept { return !mTask || mTask.promise().IsDone(); }

    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return mTask.promise().SetContinuation(awaiting.promise().PrepareSuspend(awaiting));
    }

    decltype(auto) await_resume() {
        if (!mTask) {
            throw std::logic_error("[Task] Awaited an empty task");
        }
        if constexpr (Mode == AwaitResult::Move) {
            return mTask.promise().Take();
        } else if constexpr (Mode == AwaitResult::LendConst) {
            return std::as_const(mTask.promise()).Get();
        } else {
            return mTask.promise().Get();
        }
    }

private:
    std::coroutine_handle<TaskPromise<T>> mTask;
};

} // namespace Detail

template <class T> class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Stored = Detail::TaskStored<T>;

    // An empty task: not done, and awaiting it or reading its result throws.
    Task() noexcept = default;
    explicit Task(std::coroutine_handle<promise_type> frame) noexcept : mFrame(frame) {}
    Task(Task&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            mFrame = std::exchange(other.mFrame, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // A task that has already finished with `value`.
    static Task FromResult(Stored value) requires(!std::is_void_v<T>) { co_return std::move(value); }
    static Task Completed() requires std::is_void_v<T> { co_return; }

    bool IsValid() const noexcept { return static_cast<bool>(mFrame); }
    bool IsDone() const noexcept { return mFrame && mFrame.promise().IsDone(); }
    bool IsFaulted() const noexcept { return mFrame && mFrame.promise().IsFaulted(); }

    // Only once done: the value, or the task's error rethrown. Before that (or
    // on an empty task) throws std::logic_error.
    decltype(auto) Result() & { return Promise().Get(); }
    decltype(auto) Result() const& { return std::as_const(Promise()).Get(); }
    T Result() && { return Promise().Take(); }

    auto operator co_await() & noexcept { return Detail::TaskAwaiter<T, Detail::AwaitResult::Lend>(mFrame); }
    auto operator co_await() const& noexcept {
        return Detail::TaskAwaiter<T, Detail::AwaitResult::LendConst>(mFrame);
    }
    auto operator co_await() && noexcept { return Detail::TaskAwaiter<T, Detail::AwaitResult::Move>(mFrame); }

private:
    friend void RunDetached(Task<void> task, std::string tag);

    promise_type& Promise() const {
        if (!mFrame) {
            throw std::logic_error("[Task] Result read from an empty task");
        }
        return mFrame.promise();
    }
    std::coroutine_handle<promise_type> Release() noexcept { return std::exchange(mFrame, nullptr); }
    void Reset() noexcept {
        if (mFrame) {
            std::exchange(mFrame, nullptr).destroy();
        }
    }

    std::coroutine_handle<promise_type> mFrame;
};

namespace Detail {

template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

} // namespace Detail
} // namespace Game::Utils
