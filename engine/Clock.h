#pragma once

#include "engine/IMonotonicClock.h"
#include "engine/IWallClock.h"

#include <cstdint>

namespace Engine {

// The game's one clock: the frame's delta (float seconds, unscaled) and the
// local wall-clock now. Time spent paused does not count: the first frame
// after a pause has a delta that leaves the paused span out, so nothing jumps
// ahead by the hours the app was away (offline progress is computed from the
// wall clock instead). A delta is never zero.
class Clock {
public:
    static constexpr float MinDeltaSeconds = 1e-6f;

    // The first frame's delta counts from here.
    Clock(const IWallClock& wall, const IMonotonicClock& monotonic);

    float DeltaTime() const { return mDelta; }
    // The sum of all deltas so far: game time that stops while paused.
    double Time() const { return mTime; }
    std::uint64_t FrameCount() const { return mFrameCount; }
    // Read live, not once per frame: a save at pause wants the moment itself.
    std::int64_t NowTicks() const { return mWall.NowTicks(); }
    bool IsPaused() const { return mPaused; }

    // The runtime's side.
    void BeginFrame();
    void SetPaused(bool paused);

private:
    const IWallClock& mWall;
    const IMonotonicClock& mMonotonic;
    std::int64_t mLastFrame;
    std::int64_t mPausedSince = 0;
    // Paused time between the last frame and now, already ended.
    std::int64_t mExcluded = 0;
    bool mPaused = false;
    float mDelta = MinDeltaSeconds;
    double mTime = 0.0;
    std::uint64_t mFrameCount = 0;
};

} // namespace Engine
