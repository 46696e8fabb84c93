#pragma once

#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"

#include <utility>
#include <vector>

namespace Platform::Utils {

// Hands out a pending task and completes it when a result is reported: the ad
// managers return one from each show and notify it when the outcome arrives.
// It serves one waiter at a time. Main thread only.
template <class T> class TaskNotifier {
public:
    // A new pending task. Earlier ones are dropped and never complete (their
    // awaiters end with their owners).
    Game::Utils::Task<T> GetTask() {
        Game::Utils::TaskCompletionSource<T> source;
        mTasks.clear();
        mTasks.push_back(source);
        return source.GetTask();
    }

    // Completes every pending task with `entity`. The list is kept, so a
    // second Notify before the next GetTask finds them complete and changes
    // nothing.
    void Notify(const T& entity) {
        // A snapshot: an awaiter resumed inline may call GetTask, which
        // rewrites the list.
        const std::vector<Game::Utils::TaskCompletionSource<T>> pending = mTasks;
        for (const Game::Utils::TaskCompletionSource<T>& source : pending) {
            if (!source.IsCompleted()) {
                source.TrySetResult(entity);
            }
        }
    }

private:
    std::vector<Game::Utils::TaskCompletionSource<T>> mTasks;
};

} // namespace Platform::Utils
