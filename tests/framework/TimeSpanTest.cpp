/*
 * Pins down a time span held as a signed 64-bit count of ticks, 10,000,000 to the second.
 * Components are whole parts that share the sign of the span, totals are fractional, and the
 * factories turn doubles into ticks. Results outside the 64-bit range throw from the factories and
 * operators, while Parse reports bad text through an empty optional. ToString and Parse are
 * checked against one table, so the written form must survive the round trip to the exact tick.
 */
#include "framework/TimeSpan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using Game::Utils::TimeSpan;

TEST(TimeSpanTest, ComponentsTruncateTowardZero) {
    // The last 8900 ticks are 0.89 ms, less than one whole millisecond, and get dropped: 567 here
    // and -567 once negated, not 568 or -568.
    const TimeSpan span(1 * TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour +
                        3 * TimeSpan::TicksPerMinute + 4 * TimeSpan::TicksPerSecond +
                        567 * TimeSpan::TicksPerMillisecond + 8900);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);

    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -567);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-36).TotalDays(), -1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(2500).TotalSeconds(), 2.5);
}

TEST(TimeSpanTest, FactoriesRoundToNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    // 0.00016 ms is 1.6 ticks, so rounding gives 2 where truncation would give 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00016).Ticks(), 2);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00016).Ticks(), -2);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::FromMinutes(-2.5).Ticks(), -150 * TimeSpan::TicksPerSecond);
}

TEST(TimeSpanTest, FactoriesRejectNonFiniteAndOutOfRange) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromHours(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(-std::numeric_limits<double>::infinity()), std::overflow_error);
    // The 64-bit tick range ends a little past 10,675,199 days, so this is the first whole day
    // count outside it.
    EXPECT_THROW(TimeSpan::FromDays(10'675'200), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(-10'675'200), std::overflow_error);
    EXPECT_NO_THROW(TimeSpan::FromDays(10'675'199));
}

TEST(TimeSpanTest, ArithmeticOverflowThrowsInsteadOfWrapping) {
    EXPECT_EQ(TimeSpan::FromSeconds(3) - TimeSpan::FromSeconds(5), TimeSpan::FromSeconds(-2));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
    // The minimum has a magnitude one larger than the maximum, so its negation has no 64-bit
    // value.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_EQ(-TimeSpan::MaxValue(), TimeSpan::MinValue() + TimeSpan(1));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
}

struct TextCase {
    std::int64_t Ticks;
    const char* Text;
};

TEST(TimeSpanTest, ToStringWritesTheConstantFormAndParseReadsItBack) {
    // The day part appears only when it is not zero, and the fraction is either absent or seven
    // digits: 5,000,000 ticks become .5000000. The last row needs a magnitude that cannot be had
    // by negating the ticks.
    const TextCase cases[] = {
        {0, "00:00:00"},
        {3 * TimeSpan::TicksPerMinute, "00:03:00"},
        {-TimeSpan::TicksPerSecond, "-00:00:01"},
        {1, "00:00:00.0000001"},
        {-1, "-00:00:00.0000001"},
        {TimeSpan::TicksPerDay - 1, "23:59:59.9999999"},
        {TimeSpan::TicksPerDay, "1.00:00:00"},
        {TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
             4 * TimeSpan::TicksPerSecond + 5'000'000,
         "1.02:03:04.5000000"},
        {-(12 * TimeSpan::TicksPerDay + 30 * TimeSpan::TicksPerMillisecond), "-12.00:00:00.0300000"},
        {INT64_MAX, "10675199.02:48:05.4775807"},
        {INT64_MIN, "-10675199.02:48:05.4775808"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TimeSpan(c.Ticks).ToString(), c.Text);
        const std::optional<TimeSpan> parsed = TimeSpan::Parse(c.Text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), c.Ticks);
    }
}

TEST(TimeSpanTest, ParseAcceptsShortFractionsAndWrittenOutZeroDays) {
    // Missing fraction digits count as trailing zeros: .5 is 5,000,000 ticks and .001 is 10,000.
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(TimeSpan::Parse("00:00:00.001"), TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(TimeSpan::Parse("0.01:00:00"), TimeSpan::FromHours(1));
    EXPECT_EQ(TimeSpan::Parse("-00:00:00"), TimeSpan::Zero());
}

// The rows break one rule or another: two digits per field, hours below 24, minutes and seconds
// below 60, one to seven fraction digits, no blanks or plus sign. The two 10675199-day rows lie
// one tick outside the 64-bit range.
TEST(TimeSpanTest, ParseRejectsAnythingElse) {
    const char* rejected[] = {
        "",
        " ",
        "-",
        " 00:00:01",
        "00:00:01 ",
        "+00:00:01",
        "--00:00:01",
        "0:00:01",
        "000:00:01",
        "00:0:01",
        "00:00:1",
        "00:00",
        "1.00:00",
        "24:00:00",
        "00:60:00",
        "00:00:60",
        "00:00:01.",
        "00:00:01.12345678",
        "00:00:01.5x",
        ".00:00:01",
        "1:00:00:00",
        "1,00:00:00",
        "abc",
        "10675199.02:48:05.4775808",
        "-10675199.02:48:05.4775809",
        "99999999999999.00:00:00",
    };
    for (const char* text : rejected) {
        EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << '"' << text << '"';
    }
}

} // namespace
