#pragma once

#include "framework/TimeSpan.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Utils {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time: 100-ns ticks since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar, plus what the ticks are relative to (UTC, local
// time, or not said). The default value, tick 0, is how the game marks a time
// that was never set, so it must stay cheap and printable.
//
// Equality and ordering compare ticks only and ignore the kind: saved times are
// read back as Unspecified and compared against local "now", and that has to
// work.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Throws std::out_of_range when ticks lie outside [MinValue, MaxValue].
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : mTicks(ticks), mKind(kind) {
        if (ticks < 0 || ticks > MaxTicks) {
            throw std::out_of_range("DateTime: ticks out of range");
        }
    }

    // Throws std::out_of_range for a field out of range or a day the month
    // does not have.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return mTicks; }
    constexpr DateTimeKind Kind() const { return mKind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(mTicks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(mTicks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(mTicks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(mTicks / TimeSpan::TicksPerMillisecond % 1000); }
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    // 1 for January 1st.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(mTicks % TimeSpan::TicksPerDay); }
    DateTime WithKind(DateTimeKind kind) const;

    // Plain tick arithmetic that keeps the kind (no time-zone adjustment).
    // Throws std::out_of_range when the result leaves [MinValue, MaxValue].
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(mTicks - other.mTicks); }

    // Rounded to the nearest tick; throw std::out_of_range like operator+.
    DateTime AddTicks(std::int64_t ticks) const { return *this + TimeSpan(ticks); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    constexpr bool operator==(const DateTime& other) const { return mTicks == other.mTicks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return mTicks <=> other.mTicks;
    }

    // Conversions through the C library's time-zone rules (TZ is honoured).
    // Utc stays as it is; Local and Unspecified are read as local time.
    DateTime ToUniversalTime() const;
    // Local stays as it is; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;

    // Seconds since 1970-01-01 00:00:00 UTC, as a Utc value.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // The instant as seconds since the Unix epoch, rounded down; a Local or
    // Unspecified value is converted to UTC first.
    std::int64_t ToUnixSeconds() const;

    // The clock's instant as civil time: Utc gives UTC, Local (and
    // Unspecified, which is read as Local) gives local time with that kind.
    static DateTime FromSystemClock(std::chrono::system_clock::time_point time,
                                    DateTimeKind kind = DateTimeKind::Local);

    // Invariant form "MM/dd/yyyy HH:mm:ss", fractions of a second dropped.
    std::string ToInvariantString() const;
    // Exactly that form and a real date; the result is Unspecified.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

    // The device culture's general form, which the game fixes as US English:
    // "M/d/yyyy h:mm:ss AM", for example "3/7/2026 4:05:09 PM".
    std::string ToDeviceString() const;
    // Exactly that form (1-2 digit month, day and hour, 4-digit year, 2-digit
    // minutes and seconds, AM or PM); the result is Unspecified.
    static std::optional<DateTime> ParseDevice(std::string_view text);

private:
    struct Civil {
        int Year;
        int Month;
        int Day;
    };
    Civil ToCivil() const;
    static std::optional<std::int64_t> TicksFromParts(int year, int month, int day, int hour, int minute,
                                                      int second);

    std::int64_t mTicks = 0;
    DateTimeKind mKind = DateTimeKind::Unspecified;
};

// Writes the invariant form and the fraction of a second, so test failures
// read as dates: "03/07/2026 16:05:09.1234567".
std::ostream& operator<<(std::ostream& out, const DateTime& value);

} // namespace Game::Utils
