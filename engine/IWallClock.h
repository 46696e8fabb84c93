#pragma once

#include <cstdint>

namespace Engine {

// The local wall-clock time: 100-ns ticks since 0001-01-01 00:00 local time,
// the unit of the game's DateTime. It may jump (the player changes the clock,
// the app comes back after hours), so frame timing never uses it.
class IWallClock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    virtual ~IWallClock() = default;
    virtual std::int64_t NowTicks() const = 0;
};

} // namespace Engine
