#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Utils {

// The game's arbitrary-precision signed integer, kept over GMP. GMP does the
// arithmetic; this type adds what GMP does not do the game's way:
// - division or remainder by zero and a non-finite double throw C++
//   exceptions (std::domain_error) instead of stopping the process;
// - Parse accepts only an optional sign and decimal digits;
// - NumberOfDigits is exact, and zero has its own answer;
// - ToDouble rounds to nearest instead of truncating.
// GMP expressions are always stored in a named mpz_class, never `auto`: the
// expression templates would keep references to temporaries.
class BigInteger {
public:
    BigInteger() = default;
    // Any integer type converts implicitly and exactly, unsigned 64-bit included.
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value) {
        static_assert(sizeof(long) == 8 && sizeof(T) <= 8, "BigInteger expects 64-bit long");
        if constexpr (std::is_signed_v<T>) {
            mpz_set_si(mValue.get_mpz_t(), static_cast<long>(value));
        } else {
            mpz_set_ui(mValue.get_mpz_t(), static_cast<unsigned long>(value));
        }
    }
    // The exact value of the double, truncated toward zero. Throws
    // std::domain_error for NaN or infinity.
    explicit BigInteger(double value);
    explicit BigInteger(const mpz_class& value) : mValue(value) {}
    explicit BigInteger(mpz_class&& value) : mValue(std::move(value)) {}

    // An optional '+' or '-' followed by one or more decimal digits, nothing
    // else: no blanks, no base prefixes, no exponent. Leading zeros are
    // decimal ("017" is 17).
    static std::optional<BigInteger> Parse(std::string_view text);
    std::string ToString() const;

    static BigInteger Pow(const BigInteger& base, unsigned exponent);
    static BigInteger Pow10(unsigned exponent);

    BigInteger Abs() const;
    int Sign() const { return mpz_sgn(mValue.get_mpz_t()); }
    bool IsZero() const { return Sign() == 0; }
    bool IsEven() const { return mpz_even_p(mValue.get_mpz_t()) != 0; }

    // The exact number of decimal digits of |x|: 1 for 9, 2 for 10. For zero
    // it returns INT_MIN: the game treats the digit count as floor(log10)+1,
    // and log10(0) is minus infinity, so callers must handle zero on purpose.
    int NumberOfDigits() const;

    // Rounded to the nearest double (ties to even); +/-infinity beyond the
    // double range.
    double ToDouble() const;
    bool FitsInt64() const { return mpz_fits_slong_p(mValue.get_mpz_t()) != 0; }
    // Throws std::overflow_error unless FitsInt64().
    std::int64_t ToInt64() const;

    // For the few types built on GMP directly.
    const mpz_class& Raw() const { return mValue; }

    BigInteger operator-() const;
    BigInteger operator+() const { return *this; }
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    // Division truncates toward zero and the remainder takes the dividend's
    // sign (-7 / 2 == -3, -7 % 2 == -1). Both throw std::domain_error for a
    // zero divisor.
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.mValue.get_mpz_t(), b.mValue.get_mpz_t()) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.mValue.get_mpz_t(), b.mValue.get_mpz_t()) <=> 0;
    }
    // Compared without building a BigInteger, and exactly for unsigned values
    // beyond INT64_MAX.
    template <std::integral T>
    requires(!std::same_as<T, bool>) friend bool operator==(const BigInteger& a, T b) {
        return a.CompareWith(b) == 0;
    }
    template <std::integral T>
    requires(!std::same_as<T, bool>) friend std::strong_ordering operator<=>(const BigInteger& a, T b) {
        return a.CompareWith(b) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

private:
    template <std::integral T> int CompareWith(T b) const {
        if constexpr (std::is_signed_v<T>) {
            return mpz_cmp_si(mValue.get_mpz_t(), static_cast<long>(b));
        } else {
            return mpz_cmp_ui(mValue.get_mpz_t(), static_cast<unsigned long>(b));
        }
    }

    mpz_class mValue;
};

} // namespace Game::Utils

template <> struct std::hash<Game::Utils::BigInteger> {
    std::size_t operator()(const Game::Utils::BigInteger& value) const noexcept;
};
