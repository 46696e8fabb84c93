/*
 * Turns monotonic nanoseconds into frame deltas with the paused spans taken out. SetPaused banks
 * each finished pause in mExcluded; BeginFrame subtracts that and any pause still running.
 */
#include "engine/Clock.h"

#include <algorithm>

namespace Engine {

Clock::Clock(const IWallClock& wall, const IMonotonicClock& monotonic)
    : mWall(wall), mMonotonic(monotonic), mLastFrame(monotonic.Nanoseconds()) {}

void Clock::BeginFrame() {
    const std::int64_t now = mMonotonic.Nanoseconds();
    const std::int64_t excluded = mExcluded + (mPaused ? now - mPausedSince : 0);
    // With 50 ms since the last frame and 30 ms of them paused, 20 ms remain.
    const std::int64_t elapsed = std::max<std::int64_t>(now - mLastFrame - excluded, 0);
    mDelta = std::max(static_cast<float>(static_cast<double>(elapsed) * 1e-9), MinDeltaSeconds);
    mTime += mDelta;
    ++mFrameCount;
    mLastFrame = now;
    mExcluded = 0;
    if (mPaused) {
        // The part of the pause before now is already subtracted, so it must not count again next
        // frame.
        mPausedSince = now;
    }
}

void Clock::SetPaused(bool paused) {
    if (paused == mPaused) {
        return;
    }
    const std::int64_t now = mMonotonic.Nanoseconds();
    if (paused) {
        mPausedSince = now;
    } else {
        mExcluded += now - mPausedSince;
    }
    mPaused = paused;
}

} // namespace Engine
