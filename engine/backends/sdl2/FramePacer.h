#pragma once

#include <cstdint>

namespace Engine {

// Keeps the window's frames to a rate: the lower of the display's refresh and
// the game's target frame rate. Vsync paces a real screen already, but the
// software and offscreen paths present at once, and an idle game should not
// burn a core drawing frames nobody can see.
//
// Frames are due on a fixed schedule, so a late frame is followed by an early
// one and the average holds; a frame later than a whole interval drops the
// schedule and starts again from it, so a stall is never "caught up" with a
// burst of frames. Times are nanoseconds of a monotonic clock.
class FramePacer {
public:
    // The rate to pace to: both known gives the lower, either gives itself,
    // neither (0 or less) gives 0, meaning unpaced.
    static int FramesPerSecond(int displayRefreshHz, int targetFrameRate);

    // 0 turns pacing off.
    void SetFramesPerSecond(int framesPerSecond);
    int FramesPerSecond() const { return mFramesPerSecond; }
    std::int64_t IntervalNs() const { return mIntervalNs; }

    // Called when a frame is done, at `nowNs`: how long to wait before the
    // next one (0 when it is due already).
    std::int64_t WaitAfterFrame(std::int64_t nowNs);

private:
    int mFramesPerSecond = 0;
    std::int64_t mIntervalNs = 0;
    std::int64_t mNextDueNs = 0;
    bool mStarted = false;
};

} // namespace Engine
