#include "framework/BigInteger.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace {

using Game::Utils::BigInteger;

TEST(BigIntegerTest, ParseAcceptsOnlyASignAndDecimalDigits) {
    struct Accepted {
        const char* Text;
        const char* Value;
    };
    // Text is the input and Value its canonical form: no plus sign, no leading zeros and no minus
    // on zero, so "-017" becomes "-17" and "-0" becomes "0". The last entry is one below
    // INT64_MIN, which a parser working in 64 bits could not hold.
    const Accepted accepted[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+5", "5"},
        {"017", "17"},
        {"-017", "-17"},
        {"000", "0"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-9223372036854775809", "-9223372036854775809"},
    };
    for (const Accepted& a : accepted) {
        const std::optional<BigInteger> parsed = BigInteger::Parse(a.Text);
        // Stops the test here on failure, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << a.Text;
        EXPECT_EQ(parsed->ToString(), a.Value) << a.Text;
    }

    // Nothing is trimmed or skipped, and at most one sign may precede at least one digit. The last
    // two entries are non-ASCII characters with a numeric meaning, which must not count as decimal
    // digits.
    const char* rejected[] = {"",  " 12", "12 ", "1 2",   "0x1F", "1e5", "--1", "+-1",
                              "-", "+",   "1.0", "1,000", "\t1",  "1\n", "½",   "٣"};
    for (const char* text : rejected) {
        EXPECT_FALSE(BigInteger::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(BigIntegerTest, ConstructionFromIntegersAndDoubles) {
    EXPECT_EQ(BigInteger().ToString(), "0");
    // The magnitude 2^63 has no positive int64 counterpart, so negating the argument as a signed
    // value would overflow.
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    // A detour through a signed 64-bit type would turn this value into -1.
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(-42).ToString(), "-42");
    // The fraction is dropped toward zero, so -2.9 gives -2 where rounding down would give -3.
    EXPECT_EQ(BigInteger(2.9).ToString(), "2");
    EXPECT_EQ(BigInteger(-2.9).ToString(), "-2");
    // 10^20 is exactly representable as a double, so every printed digit must match.
    EXPECT_EQ(BigInteger(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigInteger(std::ldexp(1.0, 200)), BigInteger::Pow(2, 200));
    EXPECT_THROW(BigInteger(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(BigInteger(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(BigInteger(-std::numeric_limits<double>::infinity()), std::domain_error);
}

TEST(BigIntegerTest, DivisionTruncatesTowardZero) {
    struct Case {
        int A, B, Quotient, Remainder;
    };
    // Each row satisfies A = Quotient * B + Remainder, with a nonzero remainder taking the sign of
    // A. For -7 and 2 that is -3 * 2 + -1; flooring division would give -4 and 1 instead.
    const Case cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {0, -5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigInteger(c.A) / BigInteger(c.B), c.Quotient) << c.A << " / " << c.B;
        EXPECT_EQ(BigInteger(c.A) % BigInteger(c.B), c.Remainder) << c.A << " % " << c.B;
    }
}

TEST(BigIntegerTest, DivisionAndRemainderByZeroThrow) {
    BigInteger x(5);
    EXPECT_THROW(x / BigInteger(), std::domain_error);
    EXPECT_THROW(x % 0, std::domain_error);
    EXPECT_THROW(x /= 0, std::domain_error);
    EXPECT_THROW(x %= BigInteger(), std::domain_error);
    // The failed compound assignments above must leave their left operand untouched.
    EXPECT_EQ(x, 5);
}

TEST(BigIntegerTest, ArithmeticAndComparisons) {
    // 10^20 is larger than UINT64_MAX, about 1.8 * 10^19, so arithmetic on it needs more than one
    // 64-bit word.
    const BigInteger big = *BigInteger::Parse("100000000000000000000");
    BigInteger x = big;
    // The value goes from 10^20 + 1 down to 1 and then to -3, so a result that has shrunk from a
    // large operand must still equal a plain int.
    x += 1;
    x -= big;
    x *= -3;
    EXPECT_EQ(x, -3);
    EXPECT_EQ(-x, 3);
    EXPECT_EQ(big * big, BigInteger::Pow10(40));
    EXPECT_EQ(big - big - 1, -1);
    EXPECT_EQ(BigInteger::Pow(-2, 3), -8);
    EXPECT_EQ(BigInteger::Pow(7, 0), 1);

    EXPECT_GT(big, INT64_MAX);
    EXPECT_GT(big, UINT64_MAX);
    EXPECT_LT(-big, INT64_MIN);
    // Built-in conversion of -1 to unsigned would make it huge and reverse this comparison; the
    // mathematical values have to be compared.
    EXPECT_LT(BigInteger(-1), 0u);
    EXPECT_EQ(BigInteger(UINT64_MAX), UINT64_MAX);
    // As 64-bit patterns these two are identical, so only a comparison that respects the sign
    // tells them apart.
    EXPECT_NE(BigInteger(UINT64_MAX), -1);
    EXPECT_LT(BigInteger(2), BigInteger(3));
    EXPECT_EQ(5, BigInteger(5));

    EXPECT_EQ((-big).Abs(), big);
    EXPECT_EQ(big.Sign(), 1);
    EXPECT_EQ((-big).Sign(), -1);
    EXPECT_EQ(BigInteger().Sign(), 0);
    EXPECT_TRUE(BigInteger().IsZero());
    EXPECT_TRUE(BigInteger(-4).IsEven());
    EXPECT_FALSE(BigInteger(-3).IsEven());
}

TEST(BigIntegerTest, NumberOfDigitsIsExactAtEveryPowerOfTen) {
    // Zero is a special case: it reports INT_MIN, not 1, so code that uses the count as a length
    // must test for zero first.
    EXPECT_EQ(BigInteger().NumberOfDigits(), INT_MIN);
    EXPECT_EQ(BigInteger(1).NumberOfDigits(), 1);
    EXPECT_EQ(BigInteger(-9).NumberOfDigits(), 1);
    EXPECT_EQ(BigInteger(UINT64_MAX).NumberOfDigits(), 20);
    // A digit count estimated from bit length or a logarithm is most likely to slip at these
    // boundaries. For k = 3, 999 must give 3 while 1000 and -1000 must give 4.
    for (unsigned k = 1; k <= 400; ++k) {
        const BigInteger power = BigInteger::Pow10(k);
        const int expected = static_cast<int>(k);
        ASSERT_EQ((power - 1).NumberOfDigits(), expected) << "10^" << k << " - 1";
        ASSERT_EQ(power.NumberOfDigits(), expected + 1) << "10^" << k;
        ASSERT_EQ((-power).NumberOfDigits(), expected + 1) << "-10^" << k;
    }
    EXPECT_EQ(BigInteger::Pow10(5000).NumberOfDigits(), 5001);
    EXPECT_EQ((BigInteger::Pow10(5000) - 1).NumberOfDigits(), 5000);
}

double ByStrtod(const BigInteger& value) {
    return std::strtod(value.ToString().c_str(), nullptr);
}

TEST(BigIntegerTest, ToDoubleRoundsToNearest) {
    const BigInteger twoPow53 = BigInteger::Pow(2, 53);
    // Doubles just above 2^53 are 2 apart, so 2^53 + 3 is a tie between +2 and +4. The even
    // significand belongs to +4, so this tie rounds up while the next one rounds down.
    EXPECT_EQ((twoPow53 + 3).ToDouble(), 9007199254740996.0);
    EXPECT_EQ((twoPow53 + 1).ToDouble(), 9007199254740992.0); // tie goes to even
    EXPECT_EQ((-(twoPow53 + 3)).ToDouble(), -9007199254740996.0);
    EXPECT_EQ(BigInteger(INT64_MAX).ToDouble(), 9223372036854775808.0);
    EXPECT_EQ(BigInteger(-12345).ToDouble(), -12345.0);
    EXPECT_EQ(BigInteger().ToDouble(), 0.0);

    // Just below 2^1024 rounds up past the largest double.
    EXPECT_EQ(BigInteger::Pow(2, 1024).ToDouble(), HUGE_VAL);
    EXPECT_EQ((BigInteger::Pow(2, 1024) - 1).ToDouble(), HUGE_VAL);
    EXPECT_EQ((-BigInteger::Pow10(400)).ToDouble(), -HUGE_VAL);
    const BigInteger largest(std::numeric_limits<double>::max());
    // The largest finite double is itself an integer and must survive the round trip without
    // tipping over to infinity.
    EXPECT_EQ(largest.ToDouble(), std::numeric_limits<double>::max());

    // The fixed seed repeats the same sequence on every run, so a failing value can be reproduced.
    std::mt19937_64 random(20260307);
    for (int i = 0; i < 2000; ++i) {
        // Random bit lengths up to past the double range, with runs of zeros
        // and ones so ties and near-ties come up.
        BigInteger value(random() >> (random() % 64));
        // Up to 16 further words after a start of at most 64 bits gives up to 1088 bits, beyond
        // the 1024 at which doubles overflow.
        const int words = static_cast<int>(random() % 17);
        for (int w = 0; w < words; ++w) {
            const std::uint64_t pattern = random() % 4 == 0 ? (random() % 2 ? 0 : UINT64_MAX) : random();
            // Moves the value up by one 64-bit word and fills the low word with the pattern.
            value = value * BigInteger::Pow(2, 64) + pattern;
        }
        if (random() % 2) {
            value = -value;
        }
        ASSERT_EQ(value.ToDouble(), ByStrtod(value)) << value;
    }
}

TEST(BigIntegerTest, Int64ConversionIsChecked) {
    EXPECT_TRUE(BigInteger(INT64_MIN).FitsInt64());
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
    // INT64_MAX + 1 has the same magnitude as INT64_MIN but does not fit, so the range check must
    // take the sign into account.
    EXPECT_FALSE((BigInteger(INT64_MAX) + 1).FitsInt64());
    EXPECT_THROW((BigInteger(INT64_MIN) - 1).ToInt64(), std::overflow_error);
}

TEST(BigIntegerTest, HashesAndPrints) {
    std::unordered_set<BigInteger> set{BigInteger(1), -BigInteger(1), BigInteger::Pow10(30), BigInteger()};
    EXPECT_EQ(set.size(), 4u);
    // The stored value came from Pow10 and this one from text; equal values must hash alike
    // however they were built, or the lookup misses.
    EXPECT_EQ(set.count(*BigInteger::Parse("1000000000000000000000000000000")), 1u);
    EXPECT_EQ(set.count(BigInteger(2)), 0u);

    std::ostringstream out;
    out << -BigInteger::Pow10(20);
    EXPECT_EQ(out.str(), "-100000000000000000000");
}

} // namespace
