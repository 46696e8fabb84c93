#pragma once

#include "engine/IMonotonicClock.h"
#include "engine/IWallClock.h"

namespace Engine {

// The machine's clocks. The only place in the game that reads them; everything
// else is handed a clock, so tests can drive time.
class SystemClock : public IWallClock, public IMonotonicClock {
public:
    // Ticks of 1970-01-01 00:00, where the system clock counts from.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t NowTicks() const override;
    std::int64_t Nanoseconds() const override;
};

} // namespace Engine
