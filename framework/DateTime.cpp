/*
 * Turns tick counts into calendar dates and back, and builds arithmetic, time-zone conversion and
 * text forms on that. Date fields enter through TicksFromParts, which checks them before
 * DaysFromCivil counts the days; ticks leave through ToCivil, which peels off blocks of 400, 100,
 * 4 and 1 years. Zone conversions use the C library to find an offset in whole seconds and shift
 * the ticks by it, so fractions survive. Arithmetic throws when it leaves the range, parsing
 * returns nothing for bad text, and zone conversions pin to the nearest end.
 */
#include "framework/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <ostream>

namespace Game::Utils {

namespace {

// Leap days give the sizes: 400 years hold 400 * 365 + 97 days, a century without the 400-year
// leap day 100 * 365 + 24, and four years with a leap year 4 * 365 + 1.
constexpr std::int64_t DaysPer400Years = 146'097;
constexpr std::int64_t DaysPer100Years = 36'524;
constexpr std::int64_t DaysPer4Years = 1'461;
constexpr std::int64_t SecondsPerDay = 86'400;
// Seconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t UnixEpochTicks = UnixEpochSeconds * TimeSpan::TicksPerSecond;

// Days before each month, with row 1 for leap years. The thirteenth entry is the length of the
// year, so December's length comes from the same subtraction as the others and the month search in
// ToCivil has an end.
constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-1, 4) is -1,
// not 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days from 0001-01-01 to January 1st of the year. Floor division keeps it
// right for year 0 too, which local time can reach at the very start of the
// range.
std::int64_t DaysToYear(std::int64_t year) {
    const std::int64_t y = year - 1;
    // Year 0 gives -365 - 1 + 1 - 1 = -366, the length of that leap year.
    return y * 365 + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400);
}

// The month indexes the table, so it must be 1..12; the day is not checked here.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // For 1970-01-01 the year part is 718,685 + 492 - 19 + 4 = 719,162 days, which times 86,400 is
    // UnixEpochSeconds.
    return DaysToYear(year) + DaysBeforeMonth[leap][month - 1] + day - 1;
}

DateTime ClampedTicks(std::int64_t ticks, DateTimeKind kind) {
    // Converting a value at the very ends of the range can step past them;
    // like the familiar framework, we pin to the end instead of failing.
    if (ticks < 0) {
        return DateTime(0, kind);
    }
    if (ticks > DateTime::MaxTicks) {
        return DateTime(DateTime::MaxTicks, kind);
    }
    return DateTime(ticks, kind);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads minDigits..maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    value = 0;
    int digits = 0;
    while (pos < text.size() && digits < maxDigits && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // A digit left over fails the field, so with a limit of 2 the text "123" is refused rather
    // than split. The callers ask for four digits at most, which keeps value far from overflow.
    return digits >= minDigits && (pos >= text.size() || !IsDigit(text[pos]));
}

bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos < text.size() && text[pos] == expected) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("DateTime: year or month out of range");
    }
    const int* table = DaysBeforeMonth[IsLeapYear(year)];
    // February of a leap year: 60 - 31 = 29.
    return table[month] - table[month - 1];
}

std::optional<std::int64_t> DateTime::TicksFromParts(int year, int month, int day, int hour, int minute,
                                                     int second) {
    // Year and month are tested before DaysInMonth is reached, because it throws for a bad one and
    // this method must return nothing instead.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t seconds =
        DaysFromCivil(year, month, day) * SecondsPerDay + hour * 3600 + minute * 60 + second;
    return seconds * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    const std::optional<std::int64_t> ticks = TicksFromParts(year, month, day, hour, minute, second);
    // TicksFromParts knows nothing of milliseconds, so their range is checked here.
    if (!ticks || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("DateTime: date or time field out of range");
    }
    return DateTime(*ticks + millisecond * TimeSpan::TicksPerMillisecond, kind);
}

// Each step divides the days left by a block size and keeps the remainder, ending with a
// zero-based day within the year.
DateTime::Civil DateTime::ToCivil() const {
    std::int64_t n = mTicks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    // 0400-12-31 is day 146,096, and 146,096 / 36,524 is exactly 4, though the cycle has only
    // centuries 0..3. Pinned to 3, the steps go on to y4 = 24, y1 = 3 and n = 365, which is
    // December 31st of year 400.
    if (y100 == 4) { // the last day of a 400-year cycle
        y100 = 3;
    }
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    // 0004-12-31 is day 1,460, and 1,460 / 365 is 4; without the pin it would become January 1st
    // of year 5.
    if (y1 == 4) { // the last day of a leap 4-year cycle
        y1 = 3;
    }
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = DaysBeforeMonth[IsLeapYear(year)];
    int month = 1;
    // With n = 59 a common year stops at month 3 and gives March 1st; a leap year stops at month 2
    // and gives 59 - 31 + 1 = 29.
    while (n >= table[month]) {
        ++month;
    }
    return Civil{year, month, static_cast<int>(n - table[month - 1] + 1)};
}

int DateTime::Year() const {
    return ToCivil().Year;
}
int DateTime::Month() const {
    return ToCivil().Month;
}
int DateTime::Day() const {
    return ToCivil().Day;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((mTicks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil civil = ToCivil();
    return static_cast<int>(mTicks / TimeSpan::TicksPerDay - DaysToYear(civil.Year)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(mTicks - mTicks % TimeSpan::TicksPerDay, mKind);
}

DateTime DateTime::WithKind(DateTimeKind kind) const {
    return DateTime(mTicks, kind);
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t ticks = 0;
    // The built-in reports a 64-bit overflow, which a plain signed addition would leave undefined;
    // the range test then sees a true sum.
    if (__builtin_add_overflow(mTicks, span.Ticks(), &ticks) || ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("DateTime: result out of range");
    }
    return DateTime(ticks, mKind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t ticks = 0;
    // Subtracts directly rather than adding the negated span, since the most negative tick count
    // has no positive counterpart.
    if (__builtin_sub_overflow(mTicks, span.Ticks(), &ticks) || ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("DateTime: result out of range");
    }
    return DateTime(ticks, mKind);
}

namespace {

// Halves round away from zero. The limit here is coarse, as a double cannot hold MaxTicks exactly;
// operator+ makes the exact check afterwards.
std::int64_t RoundedTicks(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Anything wider than the whole range cannot land inside it; checking here
    // keeps the cast below defined.
    if (!std::isfinite(ticks) || std::fabs(ticks) > static_cast<double>(DateTime::MaxTicks)) {
        throw std::out_of_range("DateTime: added value out of range");
    }
    return static_cast<std::int64_t>(ticks);
}

} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerHour));
}
// A day is a fixed 24 hours, so adding one to a local time takes no account of a daylight saving
// change.
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::ToLocalTime() const {
    if (mKind == DateTimeKind::Local) {
        return *this;
    }
    // localtime_r need not re-read TZ by itself; tzset makes a changed TZ count.
    tzset();
    // Ticks are never negative, so dividing before the epoch is subtracted rounds down for times
    // before 1970 as well.
    const std::time_t unixSeconds =
        static_cast<std::time_t>(mTicks / TimeSpan::TicksPerSecond - UnixEpochSeconds);
    std::tm local{};
    // If the library cannot convert the time, the ticks stay as they are and only the kind
    // changes.
    if (localtime_r(&unixSeconds, &local) == nullptr) {
        return DateTime(mTicks, DateTimeKind::Local);
    }
    // The offset is the local civil time read as if it were UTC, minus the
    // instant. Working with the offset keeps the sub-second part and copes
    // with a leap second or a year just outside 1..9999.
    const std::int64_t localSeconds =
        DaysFromCivil(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday) * SecondsPerDay +
        local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // Two hours ahead of UTC gives 7,200, so the offset is added here and subtracted in
    // ToUniversalTime.
    const std::int64_t offset = localSeconds - (unixSeconds + UnixEpochSeconds);
    return ClampedTicks(mTicks + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (mKind == DateTimeKind::Utc) {
        return *this;
    }
    // mktime wants the fields as a std::tm, whose years count from 1900 and months from 0.
    const Civil civil = ToCivil();
    std::tm local{};
    local.tm_year = civil.Year - 1900;
    local.tm_mon = civil.Month - 1;
    local.tm_mday = civil.Day;
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    local.tm_isdst = -1; // let the zone's rules decide
    // mktime's -1 is also a real instant; an untouched tm_wday tells failure apart.
    local.tm_wday = -1;
    // mktime also normalises the fields, so a local time skipped by a clock change still yields an
    // instant.
    const std::time_t unixSeconds = mktime(&local);
    if (local.tm_wday == -1) {
        return DateTime(mTicks, DateTimeKind::Utc);
    }
    const std::int64_t wholeSeconds = mTicks / TimeSpan::TicksPerSecond;
    // Local 12:00 whose instant is 10:00 UTC gives 7,200. Taking the difference in whole seconds
    // leaves the fraction in mTicks untouched.
    const std::int64_t offset = wholeSeconds - (static_cast<std::int64_t>(unixSeconds) + UnixEpochSeconds);
    return ClampedTicks(mTicks - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Both bounds are tested before the arithmetic, so neither the sum nor the multiplication
    // below can overflow.
    if (seconds < -UnixEpochSeconds || seconds > MaxTicks / TimeSpan::TicksPerSecond - UnixEpochSeconds) {
        throw std::out_of_range("DateTime: Unix time out of range");
    }
    return DateTime((seconds + UnixEpochSeconds) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    const DateTime utc = ToUniversalTime();
    // Dividing first rounds down: half a second before the epoch gives -1, not 0.
    return utc.mTicks / TimeSpan::TicksPerSecond - UnixEpochSeconds;
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point time, DateTimeKind kind) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // floor, because a duration_cast would round instants before 1970 up towards the epoch.
    const std::int64_t sinceEpoch = std::chrono::floor<Ticks>(time.time_since_epoch()).count();
    const DateTime utc = ClampedTicks(sinceEpoch + UnixEpochTicks, DateTimeKind::Utc);
    if (kind == DateTimeKind::Utc) {
        return utc;
    }
    // ToLocalTime marks its result Local; WithKind restores the caller's choice when that was
    // Unspecified.
    return utc.ToLocalTime().WithKind(kind);
}

std::string DateTime::ToInvariantString() const {
    const Civil civil = ToCivil();
    char buffer[32];
    // The year has at most four digits, so the text is 19 characters and fits with its terminator.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", civil.Month, civil.Day, civil.Year,
                  Hour(), Minute(), Second());
    return buffer;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The reads share pos and stop at the first mismatch, so their order is the format. The last
    // test refuses trailing text.
    if (!ReadNumber(text, pos, 2, 2, month) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 2, 2, day) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 4, 4, year) || !ReadChar(text, pos, ' ') ||
        !ReadNumber(text, pos, 2, 2, hour) || !ReadChar(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, minute) || !ReadChar(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, second) || pos != text.size()) {
        return std::nullopt;
    }
    // The digits may still name no real date, such as 02/30/2026, which is refused here.
    const std::optional<std::int64_t> ticks = TicksFromParts(year, month, day, hour, minute, second);
    if (!ticks) {
        return std::nullopt;
    }
    return DateTime(*ticks);
}

std::string DateTime::ToDeviceString() const {
    const Civil civil = ToCivil();
    const int hour = Hour();
    // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", civil.Month, civil.Day, civil.Year,
                  hour12, Minute(), Second(), hour < 12 ? "AM" : "PM");
    return buffer;
}

std::optional<DateTime> DateTime::ParseDevice(std::string_view text) {
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour12 = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 1, 2, month) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 1, 2, day) || !ReadChar(text, pos, '/') ||
        !ReadNumber(text, pos, 4, 4, year) || !ReadChar(text, pos, ' ') ||
        !ReadNumber(text, pos, 1, 2, hour12) || !ReadChar(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, minute) || !ReadChar(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, second) || !ReadChar(text, pos, ' ')) {
        return std::nullopt;
    }
    const std::string_view marker = text.substr(pos);
    // The marker is all the remaining text, so anything after AM or PM makes it fail, as does
    // lower case.
    if ((marker != "AM" && marker != "PM") || hour12 < 1 || hour12 > 12) {
        return std::nullopt;
    }
    // The remainder turns 12 into 0 first: 12 AM is 0, 12 PM is 12 and 4 PM is 16.
    const int hour = hour12 % 12 + (marker == "PM" ? 12 : 0);
    const std::optional<std::int64_t> ticks = TicksFromParts(year, month, day, hour, minute, second);
    if (!ticks) {
        return std::nullopt;
    }
    return DateTime(*ticks);
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    out << value.ToInvariantString();
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        char digits[16];
        // Padded to seven digits because a tick is a ten-millionth of a second: 500 ticks print as
        // .0000500.
        std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction));
        out << digits;
    }
    return out;
}

} // namespace Game::Utils
