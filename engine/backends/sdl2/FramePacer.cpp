#include "engine/backends/sdl2/FramePacer.h"

namespace Engine {

int FramePacer::FramesPerSecond(int displayRefreshHz, int targetFrameRate) {
    if (displayRefreshHz > 0 && targetFrameRate > 0) {
        return displayRefreshHz < targetFrameRate ? displayRefreshHz : targetFrameRate;
    }
    if (targetFrameRate > 0) {
        return targetFrameRate;
    }
    return displayRefreshHz > 0 ? displayRefreshHz : 0;
}

void FramePacer::SetFramesPerSecond(int framesPerSecond) {
    const int rate = framesPerSecond > 0 ? framesPerSecond : 0;
    if (rate == mFramesPerSecond) {
        return;
    }
    mFramesPerSecond = rate;
    mIntervalNs = rate > 0 ? 1'000'000'000 / rate : 0;
    // A new rate starts its own schedule.
    mStarted = false;
}

std::int64_t FramePacer::WaitAfterFrame(std::int64_t nowNs) {
    if (mIntervalNs <= 0) {
        return 0;
    }
    if (!mStarted) {
        // When this frame began is unknown, so the schedule starts here: the
        // next frame begins at once and is the first one paced.
        mStarted = true;
        mNextDueNs = nowNs;
        return 0;
    }
    mNextDueNs += mIntervalNs;
    if (mNextDueNs <= nowNs) {
        // Behind by a whole frame or more: start over from now.
        if (nowNs - mNextDueNs >= mIntervalNs) {
            mNextDueNs = nowNs;
        }
        return 0;
    }
    return mNextDueNs - nowNs;
}

} // namespace Engine
