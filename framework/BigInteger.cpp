/*
 * Carries out big-integer work by handing it to GMP and guarding the places where GMP's own
 * behaviour does not suit the callers. Input is checked before GMP sees it: doubles for
 * finiteness, text character by character, divisors for zero. Arithmetic then runs in place on the
 * wrapped value, while the conversions out, the digit count and the hash read its limbs directly
 * and leave it unchanged. Limbs hold only the magnitude, so the sign is handled separately
 * wherever they are read.
 */
#include "framework/BigInteger.h"

#include <climits>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace Game::Utils {

namespace {

void RequireNonZeroDivisor(const BigInteger& divisor, const char* operation) {
    if (divisor.IsZero()) {
        throw std::domain_error(std::string("BigInteger: ") + operation + " by zero");
    }
}

// Returns 1 for 0 as well, so NumberOfDigits has to deal with zero before calling this.
int DigitsOf(unsigned long value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

BigInteger::BigInteger(double value) {
    // This must come before mpz_set_d, which has no integer to produce for NaN or infinity.
    if (!std::isfinite(value)) {
        throw std::domain_error("BigInteger: cannot convert a NaN or infinite double");
    }
    mpz_set_d(mValue.get_mpz_t(), value);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    std::size_t start = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        start = 1;
    }
    // Catches both empty text and a lone sign, so text[0] exists when it is read again below.
    if (start == text.size()) {
        return std::nullopt;
    }
    // mpz_set_str skips white space inside a number, so "1 2" would pass as 12 without this loop.
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    // GMP wants a terminated string and takes no '+'; base 10 keeps leading
    // zeros decimal.
    std::string digits;
    digits.reserve(text.size() - start + 1);
    if (text[0] == '-') {
        digits.push_back('-');
    }
    digits.append(text.substr(start));
    BigInteger result;
    if (mpz_set_str(result.mValue.get_mpz_t(), digits.c_str(), 10) != 0) {
        return std::nullopt;
    }
    return result;
}

std::string BigInteger::ToString() const {
    return mValue.get_str(10);
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    BigInteger result;
    mpz_pow_ui(result.mValue.get_mpz_t(), base.mValue.get_mpz_t(), exponent);
    return result;
}

BigInteger BigInteger::Pow10(unsigned exponent) {
    BigInteger result;
    mpz_ui_pow_ui(result.mValue.get_mpz_t(), 10, exponent);
    return result;
}

BigInteger BigInteger::Abs() const {
    BigInteger result;
    mpz_abs(result.mValue.get_mpz_t(), mValue.get_mpz_t());
    return result;
}

int BigInteger::NumberOfDigits() const {
    const mpz_srcptr value = mValue.get_mpz_t();
    if (mpz_sgn(value) == 0) {
        return INT_MIN;
    }
    // A one-limb magnitude fits an unsigned long, so plain division counts its digits without
    // building a power of ten.
    if (mpz_size(value) == 1) {
        return DigitsOf(mpz_getlimbn(value, 0));
    }
    // mpz_sizeinbase is exact or one too many; one comparison with the power
    // of ten it implies settles which.
    const std::size_t estimate = mpz_sizeinbase(value, 10);
    // For 2^64, which has 20 digits, an estimate of 21 compares against 10^20, finds the value
    // smaller and gives 20; an estimate of 20 compares against 10^19 and stays.
    mpz_class lowest;
    mpz_ui_pow_ui(lowest.get_mpz_t(), 10, estimate - 1);
    const std::size_t digits = mpz_cmpabs(value, lowest.get_mpz_t()) < 0 ? estimate - 1 : estimate;
    return static_cast<int>(digits);
}

double BigInteger::ToDouble() const {
    const mpz_srcptr value = mValue.get_mpz_t();
    // GMP reports one bit for zero, so zero also leaves through the exact branch.
    const std::size_t bits = mpz_sizeinbase(value, 2);
    if (bits <= 53) {
        return mpz_get_d(value); // exact
    }
    const int sign = mpz_sgn(value);
    // A value of exactly 1025 bits goes on, and ldexp overflows it to infinity; the cut-off only
    // spares larger ones the work.
    if (bits > 1025) {
        return sign * HUGE_VAL;
    }
    // Keep the top 54 bits: 53 for the significand and one to round on; any
    // lower bit set makes the rounding bit more than a tie.
    // Read them straight from the limbs: a shifted copy would cost an
    // allocation on every call.
    static_assert(GMP_NUMB_BITS == 64, "limb reading below expects 64-bit limbs without nails");
    // At least 54 bits remain here, so the subtraction cannot wrap. With 100 bits the shift is 46:
    // limb 0 supplies 18 bits and limb 1 the other 36.
    const std::size_t shift = bits - 54;
    const std::size_t limb = shift / 64;
    const unsigned offset = static_cast<unsigned>(shift % 64);
    std::uint64_t top54 = mpz_getlimbn(value, static_cast<mp_size_t>(limb)) >> offset;
    if (offset > 10) { // the kept bits run into the next limb
        top54 |= static_cast<std::uint64_t>(mpz_getlimbn(value, static_cast<mp_size_t>(limb + 1)))
                 << (64 - offset);
    }
    top54 &= (std::uint64_t{1} << 54) - 1;
    const bool sticky = mpz_scan1(value, 0) < shift; // same lowest set bit for x and -x
    std::uint64_t significand = top54 >> 1;
    // 2^53 + 1 is a tie with an even significand and goes down to 2^53; 2^53 + 3 is a tie with an
    // odd one and goes up to 2^53 + 4.
    if ((top54 & 1) != 0 && (sticky || (significand & 1) != 0)) {
        ++significand; // may reach 2^53, which is still exact
    }
    // The extra 1 makes up for the rounding bit dropped from top54.
    const double magnitude = std::ldexp(static_cast<double>(significand), static_cast<int>(shift + 1));
    return sign < 0 ? -magnitude : magnitude;
}

std::int64_t BigInteger::ToInt64() const {
    // mpz_get_si would silently return only the low bits of a larger value.
    if (!FitsInt64()) {
        throw std::overflow_error("BigInteger: value does not fit in 64 bits");
    }
    return mpz_get_si(mValue.get_mpz_t());
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(result.mValue.get_mpz_t(), mValue.get_mpz_t());
    return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    // GMP lets the result share storage with its operands, so x += x works, as do the other
    // compound operators.
    mpz_add(mValue.get_mpz_t(), mValue.get_mpz_t(), other.mValue.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(mValue.get_mpz_t(), mValue.get_mpz_t(), other.mValue.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(mValue.get_mpz_t(), mValue.get_mpz_t(), other.mValue.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    // Checked before anything is written, so a throw leaves this value as it was.
    RequireNonZeroDivisor(other, "division");
    mpz_tdiv_q(mValue.get_mpz_t(), mValue.get_mpz_t(), other.mValue.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    RequireNonZeroDivisor(other, "remainder");
    mpz_tdiv_r(mValue.get_mpz_t(), mValue.get_mpz_t(), other.mValue.get_mpz_t());
    return *this;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}

} // namespace Game::Utils

std::size_t
std::hash<Game::Utils::BigInteger>::operator()(const Game::Utils::BigInteger& value) const noexcept {
    const mpz_srcptr raw = value.Raw().get_mpz_t();
    // Seeds with 0, 1 or 2 for negative, zero or positive, so x and -x start differently although
    // their limbs match. Zero has no limbs and hashes to 1.
    std::size_t hash = static_cast<std::size_t>(mpz_sgn(raw) + 1);
    const std::size_t limbs = mpz_size(raw);
    for (std::size_t i = 0; i < limbs; ++i) {
        // The boost-style mix: cheap and spreads the limbs.
        hash ^= static_cast<std::size_t>(mpz_getlimbn(raw, i)) + 0x9e3779b97f4a7c15ULL + (hash << 6) +
                (hash >> 2);
    }
    return hash;
}
