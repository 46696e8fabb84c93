#pragma once

#include "framework/Task.h"

#include <string>

namespace Game::Utils {

// Fire and forget: the task goes on by itself. If it ends with an error, the
// error is logged as "[tag] Unhandled exception: ..." and the game goes on.
//
// The frame is kept alive until it finishes: by the current main-thread
// context's DetachedTaskRegistry when there is one (so MainThreadDispatcher::
// Clear ends it at shutdown), else by itself. NextFrameQueue::Shutdown also
// ends a detached task suspended, directly or through the tasks it awaits, on
// the next frame. A detached task that waits forever outside any context is
// never freed, so start them inside a context.
void RunDetached(Task<void> task, std::string tag);

} // namespace Game::Utils
