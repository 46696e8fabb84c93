#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Utils {

// A signed duration counted in 100-nanosecond ticks, the unit the game's saved
// times and timers have always used. Components (Days(), Hours(), ...) are
// truncated toward zero, so a negative span has negative components.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : mTicks(ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick. Throw std::overflow_error when the value is
    // not finite or does not fit in the tick range.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return mTicks; }
    constexpr int Days() const { return static_cast<int>(mTicks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(mTicks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(mTicks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(mTicks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(mTicks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(mTicks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(mTicks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(mTicks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(mTicks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(mTicks) / TicksPerMillisecond; }

    // Arithmetic that leaves the tick range throws std::overflow_error rather
    // than wrapping: a wrapped timer would fire at a nonsense time.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The invariant constant form "[-][d.]hh:mm:ss[.fffffff]": days only when
    // there is a whole day, seven fraction digits only when the fraction is not
    // zero. For example "00:03:00", "1.02:03:04.5000000", "-00:00:01".
    std::string ToString() const;
    // Reads what ToString writes; the fraction may have 1 to 7 digits. Blanks,
    // other text, fields out of range and values beyond the tick range give
    // nullopt.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    std::int64_t mTicks = 0;
};

// Writes ToString(), so test failures read as durations.
std::ostream& operator<<(std::ostream& out, TimeSpan span);

} // namespace Game::Utils
