/*
 * Moves the two clocks by hand; a negative step counts as zero, so Advance never turns either
 * clock back.
 */
#include "engine/backends/headless/DrivenClock.h"

#include <algorithm>

namespace Engine {

void DrivenClock::Advance(std::int64_t nanoseconds) {
    const std::int64_t step = std::max<std::int64_t>(nanoseconds, 0);
    mMonotonicNs += step;
    mWallElapsedNs += step;
}

void DrivenClock::SetNow(std::int64_t ticks) {
    mWallBase = ticks;
    mWallElapsedNs = 0;
}

} // namespace Engine
