#pragma once

#include "engine/IMonotonicClock.h"
#include "engine/IWallClock.h"

#include <cstdint>

namespace Engine {

// Both clocks, moved only by hand: advancing moves them together, SetNow sets
// the wall clock alone (the player changed the date).
class DrivenClock : public IWallClock, public IMonotonicClock {
public:
    explicit DrivenClock(std::int64_t nowTicks) : mWallBase(nowTicks) {}

    std::int64_t NowTicks() const override { return mWallBase + mWallElapsedNs / 100; }
    std::int64_t Nanoseconds() const override { return mMonotonicNs; }

    void Advance(std::int64_t nanoseconds);
    void SetNow(std::int64_t ticks);

private:
    std::int64_t mWallBase;
    // Kept in nanoseconds so frames shorter than a tick still add up.
    std::int64_t mWallElapsedNs = 0;
    std::int64_t mMonotonicNs = 0;
};

} // namespace Engine
