/*
 * Reads the system clock for local wall time and the steady clock for elapsed time.
 */
#include "engine/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

std::int64_t SystemClock::NowTicks() const {
    const std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    // Dividing by 100 makes 100 ns ticks: one second is 1,000,000,000 / 100 = 10,000,000.
    const std::int64_t utcTicks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    // The offset of local time from UTC at this moment, summer time included.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, so UTC+2 adds 7200 seconds' worth of ticks.
    return UnixEpochTicks + utcTicks + static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

std::int64_t SystemClock::Nanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace Engine
