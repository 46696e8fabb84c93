/*
 * Filters the engine's pause and focus callbacks through Raise, which tells the subscribers about
 * a state only when it differs from the last one delivered.
 */
#include "core/PauseDetector.h"

#include "framework/Log.h"

namespace Game::Services {

void PauseDetector::Start() {
    Raise(mIsPaused);
}

void PauseDetector::OnApplicationPause(bool paused) {
    mIsPaused = paused;
    Raise(paused);
}

void PauseDetector::OnApplicationFocus(bool focused) {
    mIsPaused = !focused;
    if (mIsEditor) {
        Raise(mIsPaused);
    }
}

void PauseDetector::Raise(bool isPaused) {
    // Returns before mLastRaised is recorded, so a state nobody heard cannot suppress the first
    // event.
    if (mHandlers.Count() == 0) {
        return;
    }
    if (mLastRaised == isPaused) {
        Utils::Log::Debug(isPaused ? "[PauseDetector] Dropped a second pause"
                                   : "[PauseDetector] Dropped a second resume");
        return;
    }
    mLastRaised = isPaused;
    mHandlers.Invoke(isPaused);
}

} // namespace Game::Services
