/*
 * Checks DateTime, a tick count from the start of year 1 carrying a kind, across calendar fields,
 * arithmetic, two text formats and time zones. Expected results are mostly written out by hand,
 * while one test walks every day of the range beside a simple calendar. Failures take different
 * forms: out-of-range construction and arithmetic throw, parsing returns an empty optional, and
 * zone conversion stops at the ends of the range. Equality looks at the ticks alone, so the kind
 * is checked separately where it matters. The zone tests change the process-wide TZ variable
 * through a fixture that restores it.
 */
#include "framework/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using Game::Utils::DateTime;
using Game::Utils::DateTimeKind;
using Game::Utils::TimeSpan;

TEST(DateTimeTest, DefaultIsTickZeroAndPrintsAsYearOne) {
    const DateTime never;
    EXPECT_EQ(never.Ticks(), 0);
    EXPECT_EQ(never, DateTime::MinValue());
    EXPECT_EQ(never.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(never.ToInvariantString(), "01/01/0001 00:00:00");
    // The device format uses a 12-hour clock, where midnight is 12 AM, and does not pad the month,
    // day or hour.
    EXPECT_EQ(never.ToDeviceString(), "1/1/0001 12:00:00 AM");
}

// One date with its expected derived values. DayOfWeek counts from Sunday as 0, so Saturday 7
// March 2026 is 6, and DayOfYear starts at 1.
struct KnownDate {
    int Year, Month, Day;
    int DayOfWeek, DayOfYear;
    // Starts at 0 for 1 January of year 1, so multiplying by the ticks in a day gives the tick
    // count of that midnight.
    std::int64_t DaysSinceYearOne;
};

TEST(DateTimeTest, KnownDatesHaveTheirDayCountWeekdayAndDayOfYear) {
    // The rows sit around leap rules: day 60 is 29 February in 2000 (31 + 29) but 1 March in 1900
    // (31 + 28 + 1), and 2024 ends on day 366.
    const KnownDate dates[] = {
        {1, 1, 1, 1, 1, 0},           {1970, 1, 1, 4, 1, 719162},      {2000, 1, 1, 6, 1, 730119},
        {2000, 2, 29, 2, 60, 730178}, {1900, 3, 1, 4, 60, 693654},     {2024, 12, 31, 2, 366, 739250},
        {2026, 3, 7, 6, 66, 739681},  {9999, 12, 31, 5, 365, 3652058},
    };
    for (const KnownDate& d : dates) {
        SCOPED_TRACE(std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day));
        const DateTime date = DateTime::FromParts(d.Year, d.Month, d.Day);
        EXPECT_EQ(date.Ticks(), d.DaysSinceYearOne * TimeSpan::TicksPerDay);
        EXPECT_EQ(date.DayOfWeek(), d.DayOfWeek);
        EXPECT_EQ(date.DayOfYear(), d.DayOfYear);
    }
}

TEST(DateTimeTest, EveryDayOfTheRangeReadsBackItsOwnFields) {
    // Walk the calendar one day at a time and compare with the fields the
    // tick count decodes to: catches any slip at century and 400-year edges.
    int year = 1, month = 1, day = 1;
    const std::int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
    for (std::int64_t n = 0; n <= lastDay; ++n) {
        // The added 13 hours put each value inside its day, so decoding must discard the time of
        // day to find the date.
        const DateTime date(n * TimeSpan::TicksPerDay + 13 * TimeSpan::TicksPerHour);
        // One plain comparison per day keeps over 3.6 million iterations cheap, and FAIL leaves
        // the test at the first mismatch instead of reporting every later day too.
        if (date.Year() != year || date.Month() != month || date.Day() != day) {
            FAIL() << "day " << n << " decodes as " << date.ToInvariantString() << ", expected " << year
                   << "-" << month << "-" << day;
        }
        // Advances the expected date only after the comparison, carrying from day to month to
        // year. The month lengths come from DaysInMonth, so this walk depends on that function
        // being right.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // Stepping past 31 December 9999 lands in year 10000, which shows that the tick range ends
    // exactly with that day.
    EXPECT_EQ(year, 10000);
}

TEST(DateTimeTest, FieldsOfATimeAndTheEndsOfTheRange) {
    const DateTime t = DateTime::FromParts(2026, 3, 7, 16, 5, 9, 250, DateTimeKind::Local);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 7);
    EXPECT_EQ(t.Hour(), 16);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Kind(), DateTimeKind::Local);
    EXPECT_EQ(t.Date(), DateTime::FromParts(2026, 3, 7));
    // The comparison above ignores the kind, so keeping it needs its own check.
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
    // 16:05:09.250 is 57,909 seconds and 250 ms after midnight, or 57,909,250 ms.
    EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromMilliseconds(((16 * 60 + 5) * 60 + 9) * 1000.0 + 250));

    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.ToInvariantString(), "12/31/9999 23:59:59");
    EXPECT_EQ(max.Millisecond(), 999);
    // A millisecond holds 10,000 ticks, so the last tick of the range lies 9,999 ticks after .999.
    EXPECT_EQ(max - DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999), TimeSpan(9999));
    // Both ends are valid values themselves, and a single tick beyond either one throws instead of
    // wrapping.
    EXPECT_THROW(max + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() + TimeSpan::MaxValue(), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule) {
    // 2000 is a leap year because 400 divides it; 1900 and 2100 are divisible by 100 but not by
    // 400, so they are not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_NO_THROW(DateTime::FromParts(2000, 2, 29));
    // An impossible day is refused, not carried over into 1 March.
    EXPECT_THROW(DateTime::FromParts(1900, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, FromPartsRejectsEveryFieldOutOfRange) {
    struct Parts {
        int Y, Mo, D, H, Mi, S, Ms;
    };
    // Each row spoils one field and keeps the others valid, so a missing check cannot hide behind
    // another. 31 April is the case where the limit for the day depends on the month.
    const Parts bad[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},   {2026, 0, 1, 0, 0, 0, 0},
        {2026, 13, 1, 0, 0, 0, 0}, {2026, 1, 0, 0, 0, 0, 0},    {2026, 4, 31, 0, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, -1, 0, 0, 0},   {2026, 1, 1, 0, 60, 0, 0},
        {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, 1000},
    };
    for (const Parts& p : bad) {
        EXPECT_THROW(DateTime::FromParts(p.Y, p.Mo, p.D, p.H, p.Mi, p.S, p.Ms), std::out_of_range)
            << p.Y << "-" << p.Mo << "-" << p.D << " " << p.H << ":" << p.Mi << ":" << p.S << "." << p.Ms;
    }
}

TEST(DateTimeTest, ArithmeticKeepsTheKindAndEqualityIgnoresIt) {
    const DateTime local = DateTime::FromParts(2026, 2, 28, 23, 0, 0, 0, DateTimeKind::Local);
    const DateTime later = local + TimeSpan::FromHours(2);
    EXPECT_EQ(later.Kind(), DateTimeKind::Local);
    EXPECT_EQ(later, DateTime::FromParts(2026, 3, 1, 1, 0, 0));
    EXPECT_EQ(later - local, TimeSpan::FromHours(2));
    EXPECT_EQ(local - later, TimeSpan::FromHours(-2));
    // WithKind changes the label without shifting the ticks, unlike the zone conversions.
    EXPECT_EQ(local.WithKind(DateTimeKind::Utc), local);
    EXPECT_LT(local, later);

    // 1.5 days are 36 hours, which lead from 23:00 on 28 February to 11:00 on 2 March, as 2026 has
    // no leap day.
    EXPECT_EQ(local.AddDays(1.5), DateTime::FromParts(2026, 3, 2, 11, 0, 0));
    EXPECT_EQ(local.AddSeconds(-0.5).Millisecond(), 500);
    // 61 minutes lead to 00:01 the next day and the hour back to 23:01, so the minute is 1.
    EXPECT_EQ(local.AddMinutes(61).AddHours(-1).Minute(), 1);
    EXPECT_EQ(local.AddMilliseconds(1).AddTicks(-10'000), local);
    // 1e300 days cannot be held as a 64-bit tick count, so the range must be checked before the
    // double is converted to an integer.
    EXPECT_THROW(local.AddDays(1e300), std::out_of_range);
    // This tick count would fit in 64 bits, but 4,000,000 days exceed the roughly 3.65 million
    // that the calendar covers.
    EXPECT_THROW(local.AddDays(4e6), std::out_of_range);
}

TEST(DateTimeTest, InvariantTextRoundTrips) {
    // Whole seconds only, since the text has no place for a fraction.
    const DateTime values[] = {
        DateTime(),
        DateTime::FromParts(2026, 3, 7, 16, 5, 9),
        DateTime::FromParts(2000, 2, 29, 0, 0, 1),
        DateTime::FromParts(9999, 12, 31, 23, 59, 59),
    };
    for (const DateTime& value : values) {
        const std::string text = value.ToInvariantString();
        SCOPED_TRACE(text);
        const std::optional<DateTime> parsed = DateTime::ParseInvariant(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, value);
        // The text names no zone, so the parsed value cannot claim to be local or UTC.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_EQ(DateTime::FromParts(2026, 3, 7, 16, 5, 9).ToInvariantString(), "03/07/2026 16:05:09");
    // The fraction is not written, so it cannot come back.
    EXPECT_EQ(DateTime::ParseInvariant(DateTime::MaxValue().ToInvariantString()),
              DateTime::FromParts(9999, 12, 31, 23, 59, 59));
}

TEST(DateTimeTest, InvariantParseRejectsAnyOtherText) {
    // The layout has fixed widths and separators and must fill the whole string, so missing zeros,
    // extra digits and stray spaces all fail. Well-formed text must also name a real date:
    // 02/29/1900 has the right shape but no such day exists.
    const char* rejected[] = {
        "",
        " ",
        "03/07/2026",
        "13/01/2026 00:00:00",
        "00/01/2026 00:00:00",
        "02/30/2026 00:00:00",
        "02/29/1900 00:00:00",
        "01/01/0000 00:00:00",
        "01/01/26 00:00:00",
        "1/01/2026 00:00:00",
        "01/01/2026 0:00:00",
        "01/01/2026 24:00:00",
        "01/01/2026 00:60:00",
        "01/01/2026 00:00:60",
        "01/01/2026 00:00:00 ",
        " 01/01/2026 00:00:00",
        "01/01/2026 00:00:00.5",
        "01/01/2026 00:00:00x",
        "01/01/20260 00:00:00",
        "01-01-2026 00:00:00",
        "01/01/2026T00:00:00",
        "01/01/2026 12:00:00 PM",
    };
    for (const char* text : rejected) {
        EXPECT_FALSE(DateTime::ParseInvariant(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTimeTest, DeviceTextIsUsEnglishAndRoundTrips) {
    struct Case {
        DateTime Value;
        const char* Text;
    };
    // Covers the turns of the 12-hour clock: hour 0 prints as 12 AM, hour 12 as 12 PM and hour 16
    // as 4 PM.
    const Case cases[] = {
        {DateTime(), "1/1/0001 12:00:00 AM"},
        {DateTime::FromParts(2026, 3, 7, 16, 5, 9), "3/7/2026 4:05:09 PM"},
        {DateTime::FromParts(2026, 12, 25, 0, 30, 0), "12/25/2026 12:30:00 AM"},
        {DateTime::FromParts(2026, 11, 5, 12, 0, 0), "11/5/2026 12:00:00 PM"},
        {DateTime::FromParts(2026, 1, 31, 11, 59, 59), "1/31/2026 11:59:59 AM"},
        {DateTime::FromParts(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(c.Value.ToDeviceString(), c.Text);
        const std::optional<DateTime> parsed = DateTime::ParseDevice(c.Text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.Value);
    }
    // Reading is more lenient than writing: padded month, day and hour are accepted although
    // ToDeviceString does not produce them.
    EXPECT_EQ(DateTime::ParseDevice("03/07/2026 04:05:09 PM"), DateTime::FromParts(2026, 3, 7, 16, 5, 9));
}

TEST(DateTimeTest, StreamsWithTheFractionForReadableFailures) {
    std::ostringstream out;
    // The addition binds tighter than the stream operator, so the span is added before printing.
    // 1,234,567 ticks are 0.1234567 seconds, and a zero fraction is left out of the text.
    out << DateTime::FromParts(2026, 3, 7, 16, 5, 9) + TimeSpan(1234567) << " " << DateTime();
    EXPECT_EQ(out.str(), "03/07/2026 16:05:09.1234567 01/01/0001 00:00:00");
}

TEST(DateTimeTest, DeviceParseRejectsAnyOtherText) {
    // Month, day and hour may have one or two digits, but minutes and seconds need two and the
    // year four. The hour runs from 1 to 12, so both "16 PM" and "0 AM" fail, and the AM or PM
    // marker must be present in capitals.
    const char* rejected[] = {
        "",
        "3/7/2026 4:05:09",
        "3/7/2026 16:05:09 PM",
        "3/7/2026 0:05:09 AM",
        "3/7/2026 4:5:09 PM",
        "3/7/2026 4:05:9 PM",
        "3/7/26 4:05:09 PM",
        "13/7/2026 4:05:09 PM",
        "2/29/2026 4:05:09 PM",
        "003/7/2026 4:05:09 PM",
        "3/7/2026 4:05:09 pm",
        "3/7/2026 4:05:09 PM ",
        "3/7/2026 4:05:09  PM",
        "3/7/2026 4:05:09 PMX",
        "3/7/2026 4:60:09 PM",
        "03/07/2026 16:05:09",
    };
    for (const char* text : rejected) {
        EXPECT_FALSE(DateTime::ParseDevice(text).has_value()) << '"' << text << '"';
    }
}

// Sets TZ for one test and puts the old value back afterwards. POSIX zone
// strings need no time-zone database.
class DateTimeZoneTest : public ::testing::Test {
protected:
    // Setting the variable alone is not enough; tzset makes the C library read it again. The final
    // 1 lets setenv replace an existing value.
    void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // Copies the text because the pointer from getenv may stop being valid once setenv changes
        // the variable. Null means TZ was not set, which is kept distinct from an empty value.
        mOld = old ? std::optional<std::string>(old) : std::nullopt;
    }
    // Runs even when the test body failed, so a zone does not leak into later tests. A variable
    // that was unset before is removed again, and tzset then applies the restored state.
    void TearDown() override {
        if (mOld) {
            setenv("TZ", mOld->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set before the test.
    std::optional<std::string> mOld;
};

TEST_F(DateTimeZoneTest, ConvertsWithTheZonesOffsetAndDaylightSaving) {
    // POSIX offsets count hours west of Greenwich, so EST5 is UTC-5. Daylight time runs from the
    // second Sunday in March to the first Sunday in November.
    SetZone("EST5EDT,M3.2.0,M11.1.0");
    const DateTime winterUtc = DateTime::FromParts(2026, 1, 15, 12, 0, 0, 250, DateTimeKind::Utc);
    const DateTime winterLocal = winterUtc.ToLocalTime();
    EXPECT_EQ(winterLocal.Kind(), DateTimeKind::Local);
    // Winter uses the five-hour offset, so 12:00 UTC is 07:00; the July date below uses four hours
    // and gives 08:00. The milliseconds must come through unchanged.
    EXPECT_EQ(winterLocal, DateTime::FromParts(2026, 1, 15, 7, 0, 0, 250));
    EXPECT_EQ(winterLocal.ToUniversalTime(), winterUtc);
    EXPECT_EQ(winterLocal.ToUniversalTime().Kind(), DateTimeKind::Utc);

    const DateTime summerUtc = DateTime::FromParts(2026, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime::FromParts(2026, 7, 15, 8, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);

    // A sub-tick-precise value keeps its fraction.
    const DateTime odd = summerUtc + TimeSpan(1234567);
    EXPECT_EQ(odd.ToLocalTime().ToUniversalTime(), odd);
}

TEST_F(DateTimeZoneTest, KindsDecideWhatIsConverted) {
    // The minus sign means east of Greenwich, so local time is nine hours ahead of UTC.
    SetZone("JST-9");
    const DateTime noon = DateTime::FromParts(2026, 3, 7, 12, 0, 0);
    // Unspecified reads as local going to UTC, and as UTC going to local.
    EXPECT_EQ(noon.ToUniversalTime(), DateTime::FromParts(2026, 3, 7, 3, 0, 0));
    EXPECT_EQ(noon.ToLocalTime(), DateTime::FromParts(2026, 3, 7, 21, 0, 0));
    const DateTime utc = noon.WithKind(DateTimeKind::Utc);
    // A value already of the target kind comes back unshifted, so a repeated conversion does no
    // harm.
    EXPECT_EQ(utc.ToUniversalTime(), noon);
    const DateTime local = noon.WithKind(DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(), noon);
}

TEST_F(DateTimeZoneTest, ConversionAtTheEndsOfTheRangeStaysInside) {
    SetZone("EST5");
    // Five hours before tick zero does not exist, so the result stops at the minimum; plain
    // subtraction would throw here.
    EXPECT_EQ(DateTime(0, DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue());
    // Moving away from the end leaves room, so the normal five-hour shift applies.
    EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Utc).ToLocalTime(),
              DateTime::MaxValue() - TimeSpan::FromHours(5));
    // An unspecified value is read as local, and adding five hours would pass the maximum, so it
    // stops there.
    EXPECT_EQ(DateTime::MaxValue().ToUniversalTime(), DateTime::MaxValue());
    // East of Greenwich the directions swap: going to local time now runs into the maximum and
    // going to UTC into the minimum.
    SetZone("JST-9");
    EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue());
}

TEST_F(DateTimeZoneTest, SystemClockAndUnixSeconds) {
    SetZone("JST-9");
    // 2026-03-07 01:00:00 UTC, plus 123 ms and 4567 ns (rounded down to ticks).
    const std::chrono::system_clock::time_point instant = std::chrono::system_clock::from_time_t(1772845200) +
                                                          std::chrono::milliseconds(123) +
                                                          std::chrono::nanoseconds(4567);
    const DateTime utc = DateTime::FromSystemClock(instant, DateTimeKind::Utc);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // A tick is 100 ns, so 4567 ns give 45 whole ticks and the remaining 67 ns are dropped.
    EXPECT_EQ(utc, DateTime::FromParts(2026, 3, 7, 1, 0, 0, 123) + TimeSpan(45));
    // Without a kind argument the result is local time, here 01:00 UTC plus nine hours.
    const DateTime local = DateTime::FromSystemClock(instant);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime::FromParts(2026, 3, 7, 10, 0, 0, 123) + TimeSpan(45));

    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::FromParts(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1772845200).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUnixSeconds(), 1772845200);
    // A local value is taken back to UTC before counting, so both describe the same instant and
    // give the same number.
    EXPECT_EQ(local.ToUnixSeconds(), 1772845200);
    // Half a second before 1970 rounds down to -1; truncating toward zero would give 0 and merge
    // it with the first second after the epoch.
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
    // Year 1 begins 719,162 days before 1970, which is 62,135,596,800 seconds, so one second more
    // falls outside the range.
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
}

} // namespace
