#pragma once

#include <cstdint>

namespace Engine {

// A clock that only moves forward, for frame deltas: nanoseconds from an
// arbitrary origin.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    virtual std::int64_t Nanoseconds() const = 0;
};

} // namespace Engine
