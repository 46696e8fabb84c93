/*
 * Checks a decimal number kept as an integer mantissa times a power of ten, from its construction
 * and parsing through arithmetic, comparison and rounding to text and conversion back to floating
 * point. Most tests run a table of cases and compare mantissa and exponent, not just the value, so
 * they also prove the normal form: no trailing zeros in the mantissa, and exponent 0 for zero.
 * Equality, hashing and change notifications are checked against that form. A run over random
 * operands then tests the operations against each other, and the last test uses the type inside a
 * Parameter.
 */
#include "framework/BigDecimal.h"

#include "framework/Parameter.h"

#include <any>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Platform::Utils::BigDecimal;

// Exact values are written as decimal text, so a case reads as the number it is.
BigDecimal D(const char* text) {
    const std::optional<BigDecimal> value = BigDecimal::Parse(text);
    // Throwing names the bad text; dereferencing an empty optional would be undefined behaviour.
    if (!value) {
        throw std::invalid_argument(std::string("test value does not parse: ") + text);
    }
    return *value;
}

// The text must be a valid integer, since the parsed result is dereferenced without a check. A
// sign and leading zeros are fine; the random test relies on both.
BigInteger I(const std::string& text) {
    return *BigInteger::Parse(text);
}

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// The fields, printed together so a failure shows both.
std::string Fields(const BigDecimal& value) {
    return "(" + value.Mantissa().ToString() + ", " + std::to_string(value.Exponent()) + ")";
}

// Formats the expected fields exactly like the overload above, so a single string comparison
// covers both.
std::string Fields(const std::string& mantissa, int exponent) {
    return "(" + mantissa + ", " + std::to_string(exponent) + ")";
}

TEST(BigDecimalTest, FromDoubleTakesTheShortestDecimalScale) {
    struct Case {
        double Value;
        const char* Mantissa;
        int Exponent;
    };
    // Read each row as mantissa * 10^exponent. 999.99 becomes whole after two decimal places,
    // giving 99999 and -2, while the two zeros of 100.0 move into the exponent, giving 1 and 2.
    const Case cases[] = {
        {0.1, "1", -1},
        {0.2, "2", -1},
        {1.1, "11", -1},
        {100.0, "1", 2},
        {0.29, "29", -2}, // although 0.29 * 100 is just below 29 in doubles
        {0.99, "99", -2},
        {999.99, "99999", -2},
        {-0.5, "-5", -1},
        {static_cast<double>(1.3f), "12999999523162842", -16}, // a float factor widens to its binary value
        {0.0, "0", 0},
        {-0.0, "0", 0},
        {1e20, "1", 20},
        {1e-5, "1", -5},
        {123456789.125, "123456789125", -3},
        {-7.0, "-7", 0},
        {9007199254740993.0, "9007199254740992", 0}, // 2^53 + 1 is not a double
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fields(BigDecimal(c.Value)), Fields(c.Mantissa, c.Exponent)) << c.Value;
    }
}

TEST(BigDecimalTest, FromDoubleRejectsWhatHasNoDecimalValue) {
    EXPECT_THROW(BigDecimal(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(BigDecimal(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(BigDecimal(-std::numeric_limits<double>::infinity()), std::domain_error);
    // The scale runs out of doubles before such a value becomes whole.
    EXPECT_THROW(BigDecimal(1e-305), std::domain_error);
    EXPECT_THROW(BigDecimal(-5e-324), std::domain_error);
}

// A float from a table is the decimal that was written, not its binary value.
TEST(BigDecimalTest, FromFloatTakesTheShortestDecimalThatReadsBack) {
    struct Case {
        float Value;
        const char* Text;
    };
    // The double constructor turns 1.3f into 1.2999999523162842; FromFloat gives 1.3. For the
    // largest float it likewise gives 34028235 followed by zeros, not the longer exact binary
    // value.
    const Case cases[] = {
        {1.3f, "1.3"},
        {0.7f, "0.7"},
        {5.5f, "5.5"},
        {0.1f, "0.1"},
        {-2.25f, "-2.25"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {16777217.0f, "16777216"}, // 2^24 + 1 is not a float
        {3.4028235e38f, "340282350000000000000000000000000000000"},
        {1e-45f, "0.000000000000000000000000000000000000000000001"}, // the smallest float
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigDecimal::FromFloat(c.Value), D(c.Text)) << c.Text;
    }
    EXPECT_THROW(BigDecimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(BigDecimal::FromFloat(-std::numeric_limits<float>::infinity()), std::domain_error);
}

TEST(BigDecimalTest, EveryConstructionIsNormalised) {
    EXPECT_EQ(Fields(BigDecimal()), Fields("0", 0));
    EXPECT_EQ(Fields(BigDecimal(0)), Fields("0", 0));
    EXPECT_EQ(Fields(BigDecimal(1200)), Fields("12", 2));
    // The magnitude of INT64_MIN does not fit in an int64_t, so negating it before widening would
    // overflow.
    EXPECT_EQ(Fields(BigDecimal(INT64_MIN)), Fields("-9223372036854775808", 0));
    EXPECT_EQ(Fields(BigDecimal(10u)), Fields("1", 1));
    EXPECT_EQ(Fields(BigDecimal(250, -2)), Fields("25", -1));
    // Zero drops its exponent; otherwise 0 * 10^7 and 0 would be equal numbers with different
    // fields.
    EXPECT_EQ(Fields(BigDecimal(0, 7)), Fields("0", 0));
    EXPECT_EQ(Fields(BigDecimal(-3000, -3)), Fields("-3", 0));
    // Two hundred zeros are stripped from the mantissa, which takes the exponent from -1 to 199.
    EXPECT_EQ(Fields(BigDecimal(BigInteger::Pow10(200) * 7, -1)), Fields("7", 199));
    // Stripping zeros must not carry the exponent past 32 bits.
    EXPECT_THROW(BigDecimal(10, INT32_MAX), std::overflow_error);
    // One stripped zero brings the exponent to exactly INT32_MAX, the last value that fits.
    EXPECT_EQ(Fields(BigDecimal(10, INT32_MAX - 1)), Fields("1", INT32_MAX));
}

TEST(BigDecimalTest, ParseReadsDecimalTextExactly) {
    struct Case {
        const char* Text;
        const char* Mantissa;
        int Exponent;
    };
    // Outer blanks, a plus sign and a missing digit on one side of the point are accepted. The
    // size of digit groups is not checked, so "1,5" is simply 15.
    const Case accepted[] = {
        {"2.5", "25", -1},
        {"  -0.05\t", "-5", -2},
        {"+.5", "5", -1},
        {"5.", "5", 0},
        {"0.000", "0", 0},
        {"-0", "0", 0},
        {"1,234.5", "12345", -1}, // "," is a group separator, never a point
        {"1,5", "15", 0},
        {"1200", "12", 2},
        {"00012.3400", "1234", -2},
        {"12345678901234567890.123456789012345678901", "12345678901234567890123456789012345678901", -21},
    };
    for (const Case& c : accepted) {
        const std::optional<BigDecimal> value = BigDecimal::Parse(c.Text);
        // Stops here on a failed parse, because the next line dereferences the value.
        ASSERT_TRUE(value.has_value()) << '"' << c.Text << '"';
        EXPECT_EQ(Fields(*value), Fields(c.Mantissa, c.Exponent)) << '"' << c.Text << '"';
    }
    // Refused are texts without a digit, exponent and hex notation, suffixes, inner blanks, a
    // second sign or point, and a group separator before the first digit or after the point.
    const char* rejected[] = {"",      " ",   "-",   "+",   ".",    "-.", "1e5", "1.2.3", ",1",
                              "1.2,3", "--1", "1 2", "abc", "0x10", "1-", "5%",  "1.5f"};
    for (const char* text : rejected) {
        EXPECT_FALSE(BigDecimal::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(BigDecimalTest, AdditionSubtractionAndMultiplicationAreExact) {
    struct Case {
        BigDecimal Result;
        std::string Mantissa;
        int Exponent;
    };
    // The terms are brought to a common exponent without losing a digit: 10^30 + 10^-30 is 10^60 +
    // 1 in units of 10^-30, hence fifty-nine zeros between two ones. Results are stripped again,
    // so 999.5 + 0.5 = 1000 is stored as 1 and 3.
    const Case cases[] = {
        {BigDecimal(0.1) + BigDecimal(0.2), "3", -1},
        {BigDecimal(1.5) + BigDecimal(0.25), "175", -2},
        {BigDecimal(1) - BigDecimal(0.9), "1", -1},
        {BigDecimal(1.15) - BigDecimal(1), "15", -2},
        {BigDecimal::Add(D("2.5"), D("-2.5")), "0", 0},
        {D("0.75") + D("0.25"), "1", 0},
        {D("999.5") + D("0.5"), "1", 3},
        {D("1000000000000000000000000000000") + D("0.000000000000000000000000000001"),
         "1" + Repeat('0', 59) + "1", -30},
        {D("-7") + D("0"), "-7", 0},
        {D("0") - D("0.001"), "-1", -3},
        {BigDecimal(12) * BigDecimal(100), "12", 2},
        {D("0.5") * D("0.2"), "1", -1},
        {D("25") * D("4"), "1", 2},
        {D("-1.5") * D("1.5"), "-225", -2},
        {D("123.456") * D("0"), "0", 0},
        {D("0.001") * D("1000"), "1", 0},
    };
    // The operands are already folded into the result, so the index is what identifies a failing
    // case.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Fields(cases[i].Result), Fields(cases[i].Mantissa, cases[i].Exponent)) << "case " << i;
    }
}

TEST(BigDecimalTest, DivisionKeepsFiftyDigitsBeyondTheOperandsAndCutsTowardZero) {
    struct Case {
        BigDecimal Dividend;
        BigDecimal Divisor;
        std::string Mantissa;
        int Exponent;
    };
    // 2 / 3 ends in 6, not 7, because the rest is cut and not rounded. 100 is stored as 1 * 10^2,
    // so 100 / 3 has the digits of 1 / 3 with the exponent raised by 2, from -51 to -49.
    const Case cases[] = {
        {2, 3, Repeat('6', 50), -50},
        {1, 3, Repeat('3', 51), -51}, // 1 counts no digits, so one more is kept
        {100, 3, Repeat('3', 51), -49},
        {-1, 3, "-" + Repeat('3', 51), -51},
        {1, -3, "-" + Repeat('3', 51), -51},
        {10, 4, "25", -1},
        {1, 10, "1", -1},
        {0, 7, "0", 0},
        {7, 7, "1", 0},
        {D("0.5"), D("0.25"), "2", 0},
        {D("1.5"), 1000, "15", -4},
        // A dividend with more digits than the precision over the divisor is cut
        // to whole units of its own last place.
        {BigDecimal(I("1" + Repeat('0', 69) + "1"), 0), 7,
         "1428571428571428571428571428571428571428571428571428571428571428571428", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fields(c.Dividend / c.Divisor), Fields(c.Mantissa, c.Exponent))
            << c.Dividend << " / " << c.Divisor;
    }
}

TEST(BigDecimalTest, DivisionByZeroThrowsInsteadOfStoppingTheGame) {
    EXPECT_THROW(BigDecimal(1) / BigDecimal(0), std::domain_error);
    EXPECT_THROW(BigDecimal(0) / BigDecimal(0), std::domain_error);
    EXPECT_THROW(D("-0.5") / D("0.000"), std::domain_error);
    BigDecimal value(5);
    // A failed division must leave the left operand as it was, which the next line checks.
    EXPECT_THROW(value /= BigDecimal(), std::domain_error);
    EXPECT_EQ(value, BigDecimal(5));
}

TEST(BigDecimalTest, ComparisonsAreExactAcrossExponents) {
    struct Case {
        BigDecimal X;
        BigDecimal Y;
        int Expected;
    };
    // Some pairs differ far beyond the digits a double can hold, so a comparison by way of doubles
    // would call them equal.
    const Case cases[] = {
        {BigDecimal(1.0), BigDecimal(1), 0},
        {BigDecimal(0.99), BigDecimal(1), -1},
        {D("1200"), D("1199.99"), 1},
        {D("-1"), D("0.5"), -1},
        {D("0.000000000000000000000000000001"), D("0"), 1},
        {D("-0.001"), D("-0.01"), 1},
        {D("-1200"), D("-1199.99"), -1},
        {D("2.50"), D("2.5"), 0},
        {D("100000000000000000000000000000000000000000"),
         D("99999999999999999999999999999999999999999.9999999999"), 1},
        {D("0"), D("0"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X.ToString() + " vs " + c.Y.ToString());
        EXPECT_EQ(c.X.CompareTo(c.Y), c.Expected);
        // Swapping the operands must flip the sign exactly, which also pins the result to -1, 0 or
        // 1.
        EXPECT_EQ(c.Y.CompareTo(c.X), -c.Expected);
        EXPECT_EQ(c.X < c.Y, c.Expected < 0);
        EXPECT_EQ(c.X > c.Y, c.Expected > 0);
        EXPECT_EQ(c.X <= c.Y, c.Expected <= 0);
        EXPECT_EQ(c.X == c.Y, c.Expected == 0);
    }
}

TEST(BigDecimalTest, EqualValuesHaveEqualFieldsAndHashes) {
    const BigDecimal a(250, -2);
    const BigDecimal b(25, -1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(std::hash<BigDecimal>{}(a), std::hash<BigDecimal>{}(b));
    // Six entries but two values: 2.5 is written in four ways and 1200 in two.
    const std::unordered_set<BigDecimal> set = {
        a, b, BigDecimal(2.5), D("2.5000"), BigDecimal(1200), BigDecimal(12, 2)};
    EXPECT_EQ(set.size(), 2u);
    // The same mantissa with another exponent: the hash has to take both fields into account.
    EXPECT_NE(BigDecimal(25, -1).GetHashCode(), BigDecimal(25, -2).GetHashCode());
}

TEST(BigDecimalTest, UntypedComparisonTakesOnlyABigDecimal) {
    const BigDecimal value(2.5);
    EXPECT_EQ(value.CompareTo(std::any(BigDecimal(3))), -1);
    EXPECT_EQ(value.CompareTo(std::any(BigDecimal(25, -1))), 0);
    // A plain double is refused even when it holds the same number; ordering against another type
    // is an error.
    EXPECT_THROW(value.CompareTo(std::any(2.5)), std::invalid_argument);
    EXPECT_THROW(value.CompareTo(std::any()), std::invalid_argument);
    EXPECT_TRUE(value.Equals(std::any(D("2.50"))));
    // Equals answers false for a foreign or empty value where CompareTo throws.
    EXPECT_FALSE(value.Equals(std::any(2.5)));
    EXPECT_FALSE(value.Equals(std::any()));
}

TEST(BigDecimalTest, NumberOfDigitsIsTheExactCeilingOfTheLogarithm) {
    struct Case {
        BigInteger Value;
        int Expected;
    };
    // The count is the logarithm rounded up, so a power of ten gives one less than its written
    // length: 100 gives 2 and 101 gives 3. The sign is ignored, and zero, which has no logarithm,
    // gives INT32_MIN. The rows around UINT64_MAX cross from values that fit in 64 bits to those
    // that do not.
    const Case cases[] = {
        {0, INT32_MIN},
        {1, 0},
        {2, 1},
        {9, 1},
        {10, 1},
        {11, 2},
        {100, 2},
        {101, 3},
        {-100, 2},
        {BigInteger::Pow10(18), 18},
        {BigInteger::Pow10(19), 19},
        {BigInteger::Pow10(19) + 1, 20},
        {UINT64_MAX, 20},
        {BigInteger(UINT64_MAX) + 1, 20},
        {BigInteger::Pow10(20) - 1, 20},
        {BigInteger::Pow10(20), 20},
        {BigInteger::Pow10(20) + 1, 21},
        {-BigInteger::Pow10(25), 25},
        {BigInteger::Pow10(255), 255},
        {BigInteger::Pow10(256), 256},
        {BigInteger::Pow10(256) + 1, 257},
        {BigInteger::Pow10(300) - 1, 300},
        {BigInteger::Pow10(300), 300},
        {BigInteger::Pow10(300) + 1, 301},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigDecimal::NumberOfDigits(c.Value), c.Expected) << c.Value;
    }
}

TEST(BigDecimalTest, TruncateCutsDigitsTowardZero) {
    struct Case {
        BigDecimal Value;
        int Precision;
        const char* Expected;
    };
    // Precision counts digits from the left, across the point, so 123.456 cut to 4 is 123.4.
    // Digits cut before the point become zeros, as in 12000. A negative precision leaves nothing,
    // and one larger than the number has digits changes nothing.
    const Case cases[] = {
        {12345, 2, "12000"},
        {-12345, 2, "-12000"},
        {D("123.456"), 4, "123.4"},
        {BigDecimal(1) / BigDecimal(3), 10, ".3333333333"},
        {5, 0, "0"},
        {1, 0, "1"}, // 1 counts no digits
        {D("99.9"), 2, "99"},
        {D("12345"), -3, "0"},
        {D("123.456"), 50, "123.456"},
        {D("0"), INT_MIN, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Value.Truncate(c.Precision).ToString(), c.Expected) << c.Value << " to " << c.Precision;
    }
    // The default precision is the one division keeps: 1 / 3 carries one digit more.
    EXPECT_EQ(Fields((BigDecimal(1) / BigDecimal(3)).Truncate()), Fields(Repeat('3', 50), -50));
}

// The integer part toward zero, as payouts and the coins-per-second label take
// it: exact for every value, including those between 0.1 and 0.2 and those far
// beyond the range of doubles.
TEST(BigDecimalTest, FloorBigIntegerIsTheExactIntegerPart) {
    struct Case {
        BigDecimal Value;
        std::string Expected;
    };
    // Negative values move up to zero as well, so -2.5 gives -2 and not -3. The rows with large
    // exponents go past what a double can hold, and 123 * 10^-1000 must come out as plain 0.
    const Case cases[] = {
        {2.5, "2"},
        {-2.5, "-2"},
        {10.5, "10"},
        {0.05, "0"},
        {999.99, "999"},
        {0.1, "0"},
        {0.15, "0"},
        {0.11, "0"},
        {0.105, "0"},
        {0.195, "0"},
        {0.1000001, "0"},
        {-0.15, "0"},
        {BigDecimal(1.15) - BigDecimal(1), "0"},
        {1.15, "1"},
        {D("-0.9"), "0"},
        {BigDecimal(100) / BigDecimal(3), "33"},
        {BigDecimal(1, 20), "1" + Repeat('0', 20)},
        {BigDecimal(1, 21), "1" + Repeat('0', 21)},
        {BigDecimal(12, 24), "12" + Repeat('0', 24)},
        {BigDecimal(7, 307), "7" + Repeat('0', 307)},
        {BigDecimal(-3, 400), "-3" + Repeat('0', 400)},
        {BigDecimal(123, -1000), "0"},
        {D("123456789012345678901234567890.99"), "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Value.FloorBigInteger().ToString(), c.Expected) << Fields(c.Value);
        // Floor must give the same integer as a BigDecimal. Building the expected value through
        // the constructor normalises it, so 1 with twenty zeros becomes 1 and 20.
        EXPECT_EQ(c.Value.Floor(), BigDecimal(I(c.Expected), 0)) << Fields(c.Value);
    }
}

TEST(BigDecimalTest, TextHasNoLeadingZeroBeforeThePoint) {
    struct Case {
        BigDecimal Value;
        const char* Expected;
    };
    // The text never uses an exponent: 1200 gets its zeros back and 1e-5 is written out as .00001.
    // A minus sign stands directly before the point, and zero is the one value below 1 in
    // magnitude that prints a 0.
    const Case cases[] = {
        {2.5, "2.5"},
        {1200, "1200"},
        {7, "7"},
        {0.5, ".5"},
        {-2.5, "-2.5"},
        {-0.5, "-.5"},
        {0.05, ".05"},
        {-0.05, "-.05"},
        {0, "0"},
        {-1200, "-1200"},
        {1e-5, ".00001"},
        {D("123.456"), "123.456"},
        {D("-10.01"), "-10.01"},
        {D("0.1"), ".1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Value.ToString(), c.Expected) << Fields(c.Value);
        // The text reads back to the same value, so saves and analytics lose nothing.
        EXPECT_EQ(BigDecimal::Parse(c.Value.ToString()), c.Value) << c.Expected;
    }
    EXPECT_EQ((BigDecimal(2) / BigDecimal(3)).ToString(), "." + Repeat('6', 50));
}

TEST(BigDecimalTest, ToDoubleAndFloat) {
    EXPECT_EQ(static_cast<double>(BigDecimal(2.5)), 2.5);
    // EXPECT_DOUBLE_EQ allows up to four units in the last place, which leaves room for rounding
    // on the way to a double. 2.5 and zero have to match exactly.
    EXPECT_DOUBLE_EQ(static_cast<double>(BigDecimal(0.1)), 0.1);
    EXPECT_DOUBLE_EQ(static_cast<double>(D("-1234.5678")), -1234.5678);
    EXPECT_DOUBLE_EQ(static_cast<double>(BigDecimal(1) / BigDecimal(3)), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(BigDecimal(7, 300)), 7e300);
    EXPECT_EQ(static_cast<double>(BigDecimal()), 0.0);
    // Task progress arrives as a float ratio.
    EXPECT_EQ(static_cast<float>(BigDecimal(3) / BigDecimal(4)), 0.75f);
    // The widened float has seventeen digits as a decimal; they must still lead back to the same
    // float.
    EXPECT_EQ(static_cast<float>(BigDecimal(static_cast<double>(1.3f))), 1.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(BigDecimal(2) / BigDecimal(3)), 2.0f / 3.0f);
}

// Random operands with a fixed seed: the exact operations must agree with each
// other, and every result must be normalised.
TEST(BigDecimalTest, ExactOperationsAgreeOnRandomOperands) {
    // The fixed seed makes a failure repeat with the same standard library; the distributions may
    // give other numbers with a different one.
    std::mt19937_64 random(20261227);
    std::uniform_int_distribution<int> digitCount(1, 45);
    std::uniform_int_distribution<int> exponent(-40, 40);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto next = [&] {
        // About half of the operands are negative. Leading zeros are allowed, so a number can be
        // shorter than its digit count, and a text of zeros alone gives zero.
        std::string text = digit(random) < 5 ? "-" : "";
        const int n = digitCount(random);
        for (int i = 0; i < n; ++i) {
            text.push_back(static_cast<char>('0' + digit(random)));
        }
        return BigDecimal(I(text), exponent(random));
    };
    // Zero needs exponent 0; any other mantissa must not be divisible by ten.
    const auto normalised = [](const BigDecimal& v) {
        return v.IsZero() ? v.Exponent() == 0 : !(v.Mantissa() % 10).IsZero();
    };
    for (int i = 0; i < 2000; ++i) {
        const BigDecimal x = next();
        const BigDecimal y = next();
        SCOPED_TRACE(Fields(x) + " " + Fields(y));
        const BigDecimal sum = x + y;
        const BigDecimal product = x * y;
        ASSERT_TRUE(normalised(sum) && normalised(product) && normalised(x - y));
        // Holds only if the sum lost nothing, even when the exponents of the operands lie up to 80
        // apart.
        EXPECT_EQ(sum - y, x);
        EXPECT_EQ(x - x, BigDecimal());
        // Ties the comparison to the subtraction: the order of x and y must be the sign of their
        // difference.
        EXPECT_EQ(x.CompareTo(y), (x - y).Sign());
        EXPECT_EQ(sum, y + x);
        // Zero operands do turn up: y would throw as a divisor, and x has no sign for the checks
        // below.
        if (!x.IsZero() && !y.IsZero()) {
            EXPECT_EQ(product / y, x); // exact when the quotient has no more digits than x
            const BigDecimal quotient = x / y;
            ASSERT_TRUE(normalised(quotient));
            // Cut toward zero: never beyond x / y in magnitude, and within one unit
            // of its last place.
            const BigDecimal back = quotient * y;
            // Multiplying by the sign of x makes one check serve both signs. For 2 / 3 the product
            // falls just short of 2, so the difference is negative; for -2 / 3 it is positive and
            // the sign of x turns it negative.
            EXPECT_LE((back - x).Sign() * x.Sign(), 0);
            // One unit of the last stored digit. Stripped zeros make it coarser: a quotient of 25
            // * 10^-1 has the unit 0.1.
            const BigDecimal unit(1, quotient.Exponent());
            // The unit is added away from zero, in the direction of the quotient's sign, and the
            // result times y must pass x. For 2 / 3 that is 0.66...67 * 3, just above 2. The sign
            // of x again turns both sides positive.
            EXPECT_GT((quotient + (x.Sign() * y.Sign() < 0 ? -unit : unit)) * y * BigDecimal(x.Sign()),
                      x * BigDecimal(x.Sign()));
        }
    }
}

TEST(BigDecimalTest, ParameterComparesByValueAndPrintsTheDecimalText) {
    Parameter<BigDecimal> coinsPerSecond;
    EXPECT_EQ(Fields(coinsPerSecond.Value()), Fields("0", 0));
    EXPECT_EQ(coinsPerSecond.ToString(), "0");

    int notifications = 0;
    // Subscribing does not call the observer by itself; the count below comes from changes alone.
    coinsPerSecond.Subscribe([&](const BigDecimal&) { ++notifications; });
    coinsPerSecond.SetValue(BigDecimal(2.5));
    // This and the next value are 2.5 again in other forms. They normalise to the same fields, so
    // the parameter sees no change and the count stays at 1.
    coinsPerSecond.SetValue(BigDecimal(250, -2));
    coinsPerSecond.SetValue(BigDecimal(1.5) + BigDecimal(1));
    EXPECT_EQ(notifications, 1);
    coinsPerSecond.SetValue(D("2.51"));
    EXPECT_EQ(notifications, 2);
    coinsPerSecond.SetValue(D("-0.05"));
    EXPECT_EQ(coinsPerSecond.ToString(), "-.05");
}

} // namespace
