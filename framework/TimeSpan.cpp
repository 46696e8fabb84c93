/*
 * Turns tick counts into text and back, builds them from fractional units, and does checked
 * arithmetic on them. The text form is [-][d.]hh:mm:ss[.fffffff], in which the last decimal is one
 * tick. Results that don't fit in 64 bits throw std::overflow_error, while Parse answers bad or
 * oversized text with nullopt. What ToString writes, Parse reads back to the same count.
 */
#include "framework/TimeSpan.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace Game::Utils {

namespace {

// 2^63 as a double: the first value past the tick range on either side
// (INT64_MIN itself is exactly -2^63 and still fits).
constexpr double TwoPow63 = 9223372036854775808.0;

// Scales to ticks and rounds to the nearest whole one, halves going away from zero: 1.5 seconds
// gives 15000000.
TimeSpan FromUnits(double value, std::int64_t ticksPerUnit, const char* unit) {
    if (!std::isfinite(value)) {
        throw std::overflow_error(std::string("TimeSpan: ") + unit + " value is not finite");
    }
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Tested while still a double, since casting an out-of-range double to an integer is
    // undefined. This also catches a finite value whose product became infinite.
    if (ticks >= TwoPow63 || ticks < -TwoPow63) {
        throw std::overflow_error(std::string("TimeSpan: ") + unit + " value is out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The value must be below 100; 7 gives "07".
void AppendTwoDigits(std::string& out, std::uint64_t value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads exactly two digits at pos, no greater than max.
bool ReadTwoDigits(std::string_view text, std::size_t& pos, unsigned max, unsigned& value) {
    // The length test comes first so that neither index runs past the end. On this failure pos
    // stays where it was.
    if (pos + 2 > text.size() || !IsDigit(text[pos]) || !IsDigit(text[pos + 1])) {
        return false;
    }
    value = static_cast<unsigned>(text[pos] - '0') * 10 + static_cast<unsigned>(text[pos + 1] - '0');
    pos += 2;
    // By now pos has moved even if the number is too large, as with 75 against a max of 59, so a
    // caller can't retry from pos after false.
    return value <= max;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond, "milliseconds");
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond, "seconds");
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute, "minutes");
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour, "hours");
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay, "days");
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t result = 0;
    // Plain signed addition would be undefined on overflow; the builtin reports it instead.
    if (__builtin_add_overflow(mTicks, other.mTicks, &result)) {
        throw std::overflow_error("TimeSpan: sum is out of range");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(mTicks, other.mTicks, &result)) {
        throw std::overflow_error("TimeSpan: difference is out of range");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-() const {
    if (mTicks == INT64_MIN) {
        throw std::overflow_error("TimeSpan: the minimum value has no negation");
    }
    return TimeSpan(-mTicks);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue, whose negation does not
    // fit in int64, prints like any other value.
    const bool negative = mTicks < 0;
    // Unsigned subtraction wraps modulo 2^64, so -5 becomes 5 and INT64_MIN becomes 2^63.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(mTicks) : static_cast<std::uint64_t>(mTicks);
    const std::uint64_t days = magnitude / TicksPerDay;
    // Each modulo drops what the larger unit already holds: a span of 26 hours prints as 1 day and
    // 02 hours.
    const std::uint64_t hours = magnitude / TicksPerHour % 24;
    const std::uint64_t minutes = magnitude / TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TicksPerSecond;

    std::string out;
    // The longest output: sign, eight day digits, a dot, hh:mm:ss, a dot and seven decimals.
    out.reserve(26);
    if (negative) {
        out.push_back('-');
    }
    if (days > 0) {
        out += std::to_string(days);
        out.push_back('.');
    }
    AppendTwoDigits(out, hours);
    out.push_back(':');
    AppendTwoDigits(out, minutes);
    out.push_back(':');
    AppendTwoDigits(out, seconds);
    if (fraction != 0) {
        out.push_back('.');
        const std::string digits = std::to_string(fraction);
        // Leading zeros keep the decimal place: 5000 ticks becomes "0005000". The remainder has at
        // most seven digits, so the count can't go below zero.
        out.append(7 - digits.size(), '0');
        out += digits;
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        pos = 1;
    }

    // A run of digits followed by '.' is the day count; otherwise the run is
    // the hours. The day count is capped in length so the sum below cannot
    // overflow before the range check.
    unsigned __int128 magnitude = 0;
    std::size_t runEnd = pos;
    while (runEnd < text.size() && IsDigit(text[runEnd])) {
        ++runEnd;
    }
    // In "1.02:03:04" the run "1" is the day count. In "02:03:04" the run stops at a colon, so pos
    // stays put and the same digits are read again as hours.
    if (runEnd < text.size() && text[runEnd] == '.' && runEnd > pos) {
        if (runEnd - pos > 12) {
            return std::nullopt;
        }
        std::uint64_t days = 0;
        for (; pos < runEnd; ++pos) {
            days = days * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        }
        magnitude = static_cast<unsigned __int128>(days) * TicksPerDay;
        ++pos;
    }

    unsigned hours = 0;
    unsigned minutes = 0;
    unsigned seconds = 0;
    // Evaluation stops at the first failure, and each size test guards the index after it. Hours
    // end at 23, so a full day must be written "1.00:00:00"; "24:00:00" is refused.
    if (!ReadTwoDigits(text, pos, 23, hours) || pos >= text.size() || text[pos++] != ':' ||
        !ReadTwoDigits(text, pos, 59, minutes) || pos >= text.size() || text[pos++] != ':' ||
        !ReadTwoDigits(text, pos, 59, seconds)) {
        return std::nullopt;
    }
    magnitude += static_cast<unsigned __int128>(hours) * TicksPerHour +
                 static_cast<unsigned __int128>(minutes) * TicksPerMinute +
                 static_cast<unsigned __int128>(seconds) * TicksPerSecond;

    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::uint64_t fraction = 0;
        int digits = 0;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) {
            // An eighth decimal is finer than a tick and is refused, not rounded.
            if (digits == 7) {
                return std::nullopt;
            }
            fraction = fraction * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Missing decimals count as zeros: ".5" reads 5, then six multiplications make it 5000000
        // ticks.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
        magnitude += fraction;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }

    // The negative side reaches one tick further, so the text of the minimum value still parses.
    const unsigned __int128 limit =
        negative ? static_cast<unsigned __int128>(INT64_MAX) + 1 : static_cast<unsigned __int128>(INT64_MAX);
    if (magnitude > limit) {
        return std::nullopt;
    }
    const std::uint64_t bits = static_cast<std::uint64_t>(magnitude);
    // Negating as unsigned avoids overflow: a magnitude of 2^63 wraps to itself and casts to
    // INT64_MIN.
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - bits) : static_cast<std::int64_t>(bits));
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
    return out << span.ToString();
}

} // namespace Game::Utils
