#include "framework/DetachedTask.h"

#include "framework/MainThreadDispatcher.h"

#include <utility>

namespace Game::Utils {

void RunDetached(Task<void> task, std::string tag) {
    if (!task.IsValid()) {
        return;
    }
    MainThreadDispatcher* context = MainThreadDispatcher::Current();
    std::coroutine_handle<Detail::TaskPromise<void>> frame = task.Release();
    try {
        frame.promise().Detach(frame, std::move(tag), context ? &context->DetachedTasks() : nullptr);
    } catch (...) {
        // Refused (someone awaits it): the frame goes back to a task so it is still freed.
        task = Task<void>(frame);
        throw;
    }
}

} // namespace Game::Utils
