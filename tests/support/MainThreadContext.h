#pragma once

#include "framework/MainThreadDispatcher.h"
#include "framework/NextFrameQueue.h"

namespace Testing {

// What the engine provides to coroutines while it runs: a dispatcher made the
// current main-thread context and a next-frame queue, shut down the way the
// engine does it.
struct MainThreadContext {
    Game::Utils::MainThreadDispatcher Dispatcher;
    Game::Utils::MainThreadDispatcher::Scope Current{Dispatcher};
    Game::Utils::NextFrameQueue Frames;

    MainThreadContext() = default;
    MainThreadContext(const MainThreadContext&) = delete;
    MainThreadContext& operator=(const MainThreadContext&) = delete;
    ~MainThreadContext() {
        Frames.Shutdown();
        Dispatcher.Clear();
    }
};

} // namespace Testing
