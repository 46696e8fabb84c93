#pragma once

#include "framework/NextFrameQueue.h"
#include "framework/Task.h"

namespace Engine {
class Clock;
}

namespace Game {

// The wait of start-up step 3. The analytics start-up fetches and applies the
// remote configuration and normally completes its task either way; an SDK that
// never answers would keep the game on its loading screen for ever, so the
// wait ends after `timeoutSeconds` of frame time at the latest. The caller
// then closes the remote registry, so values that arrive late are dropped
// instead of changing the tables under a running game.
class AnalyticsStartupWait {
public:
    // True when the start-up completed (its own result is not used), false
    // when the time ran out. An error of the start-up reaches the awaiter.
    static Utils::Task<bool> Run(Utils::Task<bool> startup, Utils::NextFrameQueue& frames, const Engine::Clock& clock,
                                 double timeoutSeconds);
};

} // namespace Game
