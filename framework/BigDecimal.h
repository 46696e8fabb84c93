#pragma once

#include "framework/BigInteger.h"

#include <any>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Utils {

// The game's decimal number: a big-integer mantissa times a power of ten. It
// carries what is not a whole coin: coins per second, the offline reward,
// rates times seconds, task progress. Amounts that are credited or shown go
// through FloorBigInteger and the money text.
//
// A value is always normalised: the mantissa has no trailing decimal zero and
// zero is (0, 0). So equal numbers have equal fields (2.50 and 2.5 are both
// (25, -1), 1200 is (12, 2)), and == on the fields is equality of value.
//
// +, - and * are exact; / keeps about Precision significant digits. Division
// by zero and a NaN or infinite double throw std::domain_error; an exponent
// that leaves the 32-bit range throws std::overflow_error.
class BigDecimal {
public:
    using BigInteger = Game::Utils::BigInteger;

    // The number of significant digits division aims to keep.
    static constexpr int Precision = 50;

    BigDecimal() = default;
    BigDecimal(BigInteger mantissa, std::int32_t exponent);
    // Integers convert implicitly and exactly.
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigDecimal(T value) : mMantissa(value) { Normalise(); }
    // Implicit, as income rates are mostly written as doubles: the shortest
    // power of ten at which the double, scaled in double arithmetic, is a whole
    // number. So 0.1 is (1, -1) and 0.29 is (29, -2), not the binary value's
    // long expansion; a float widened to double keeps its widened digits
    // (1.3f is 1.2999999523162842). Throws std::domain_error for NaN and
    // infinity, and for the tiniest magnitudes (such as 1e-305), where the
    // scale runs out of doubles first.
    BigDecimal(double value);
    // The shortest decimal that reads back as the same float: 1.3f is 1.3 and
    // 0.7f is 0.7, the numbers a table wrote, not the widened binary values.
    // Throws std::domain_error for NaN and infinity.
    static BigDecimal FromFloat(float value);

    // Decimal text as configuration tables write building profits, read
    // exactly: optional blanks, an optional sign, digits with optional ","
    // group separators after the first digit, an optional "." and fraction
    // digits, optional blanks. At least one digit; no exponent. The point is
    // always ".", whatever the device's language.
    static std::optional<BigDecimal> Parse(std::string_view text);

    const BigInteger& Mantissa() const { return mMantissa; }
    std::int32_t Exponent() const { return mExponent; }
    int Sign() const { return mMantissa.Sign(); }
    bool IsZero() const { return mMantissa.IsZero(); }

    // (mantissa as double) * 10^exponent, both in double precision; so the
    // result can be an ulp or two away from the nearest double.
    double ToDouble() const;
    explicit operator double() const { return ToDouble(); }
    explicit operator float() const { return static_cast<float>(ToDouble()); }

    BigDecimal operator-() const;
    BigDecimal operator+() const { return *this; }

    static BigDecimal Add(const BigDecimal& x, const BigDecimal& y);
    friend BigDecimal operator+(const BigDecimal& x, const BigDecimal& y) { return Add(x, y); }
    friend BigDecimal operator-(const BigDecimal& x, const BigDecimal& y) { return Add(x, -y); }
    friend BigDecimal operator*(const BigDecimal& x, const BigDecimal& y) { return Multiply(x, y); }
    // Keeps Precision digits more than the dividend has over the divisor, cut
    // toward zero: 2 / 3 is fifty 6s after the point, 1 / 3 fifty-one 3s
    // (NumberOfDigits(1) is 0). Throws std::domain_error for a zero divisor.
    friend BigDecimal operator/(const BigDecimal& x, const BigDecimal& y) { return Divide(x, y); }
    BigDecimal& operator+=(const BigDecimal& other) { return *this = *this + other; }
    BigDecimal& operator-=(const BigDecimal& other) { return *this = *this - other; }
    BigDecimal& operator*=(const BigDecimal& other) { return *this = *this * other; }
    BigDecimal& operator/=(const BigDecimal& other) { return *this = *this / other; }

    // Exact comparison of values.
    friend bool operator==(const BigDecimal& x, const BigDecimal& y) {
        return x.mExponent == y.mExponent && x.mMantissa == y.mMantissa;
    }
    friend std::strong_ordering operator<=>(const BigDecimal& x, const BigDecimal& y) {
        return Compare(x, y) <=> 0;
    }
    // -1, 0 or 1.
    int CompareTo(const BigDecimal& other) const { return Compare(*this, other); }
    // For values held untyped (a parameter's Untyped()): throws
    // std::invalid_argument unless `other` holds a BigDecimal.
    int CompareTo(const std::any& other) const;
    // False unless `other` holds an equal BigDecimal.
    bool Equals(const std::any& other) const;
    // (hash of the mantissa * 397) ^ exponent, in 32-bit arithmetic.
    std::int32_t GetHashCode() const;

    // The ceiling of log10(|value|), exactly: 1 counts 0, 10 counts 1, 101
    // counts 3. Zero counts INT32_MIN, below every precision.
    static int NumberOfDigits(const BigInteger& value);

    // Cuts digits toward zero until the mantissa's NumberOfDigits is at most
    // `precision`.
    BigDecimal Truncate(int precision = Precision) const;
    // The integer part, toward zero: 2.5 -> 2, -2.5 -> -2, 0.15 -> 0.
    BigDecimal Floor() const;
    // The integer part as a big integer, exact at every exponent.
    BigInteger FloorBigInteger() const;

    // Plain decimal text with no leading zero before the point: "2.5", "1200",
    // "7", ".5", "-.5", ".05". Analytics events send it as it is.
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const BigDecimal& value);

private:
    static BigDecimal Multiply(const BigDecimal& x, const BigDecimal& y);
    static BigDecimal Divide(const BigDecimal& x, const BigDecimal& y);
    static int Compare(const BigDecimal& x, const BigDecimal& y);
    // Builds a normalised value from a raw mantissa and a wide exponent.
    static BigDecimal Make(mpz_class&& mantissa, std::int64_t exponent);
    void Normalise();

    BigInteger mMantissa;
    std::int32_t mExponent = 0;
};

} // namespace Platform::Utils

template <> struct std::hash<Platform::Utils::BigDecimal> {
    std::size_t operator()(const Platform::Utils::BigDecimal& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};
