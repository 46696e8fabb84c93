/*
 * Decimal arithmetic on GMP integers, where a value is mantissa * 10^exponent. Values are kept in
 * one canonical form, with no trailing zeros in the mantissa and exponent 0 for zero, so equal
 * values have equal parts. The operations compute on raw integers with 64-bit exponents and pass
 * the outcome to Make, which restores the form and checks the 32-bit range. Addition,
 * multiplication and comparison are exact, while division and Truncate drop digits.
 */
#include "framework/BigDecimal.h"

#include "framework/PowersOfTen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace Platform::Utils {

namespace {

using Game::Utils::BigInteger;

// The largest power of ten an unsigned 64-bit integer holds, its limit being about 1.8 * 10^19. It
// needs a 64-bit unsigned long, the type GMP's _ui functions take.
constexpr unsigned long TenToThe19 = 10000000000000000000ul;

// Narrows a power for PowersOfTen and throws where a cast would wrap. Two 32-bit exponents differ
// by at most 2^32 - 1, which still fits a 32-bit unsigned.
unsigned PowerIndex(std::int64_t k) {
    if (k < 0 || k > std::numeric_limits<unsigned>::max()) {
        throw std::overflow_error("BigDecimal: power of ten out of range");
    }
    return static_cast<unsigned>(k);
}

// ceil(log10(|value|)), exactly; INT32_MIN for zero.
int CeilLog10(mpz_srcptr value) {
    // For example 1000 has four digits but is exactly 10^3 and gives 3, while 1001 gives 4 and 1
    // gives 0.
    const std::size_t digits = PowersOfTen::DigitCount(value);
    if (digits == 0) {
        return INT32_MIN;
    }
    // With d digits, 10^(d-1) <= |value| < 10^d: the ceiling is d except for
    // 10^(d-1) itself.
    return static_cast<int>(PowersOfTen::CompareAbs(value, digits - 1) == 0 ? digits - 1 : digits);
}

// Strips trailing decimal zeros in place and returns how many there were.
std::int64_t StripTrailingZeros(mpz_ptr value) {
    // The value must not be zero: zero is divisible by every power of ten, so the loops would
    // never end. Make returns before this call in that case.
    std::int64_t stripped = 0;
    // An odd mantissa, the common case, has none.
    if ((mpz_getlimbn(value, 0) & 1) != 0) {
        return 0;
    }
    // Whole limbs' worth first, so 10^200 takes a dozen steps, not 200.
    while (mpz_divisible_ui_p(value, TenToThe19) != 0) {
        mpz_divexact_ui(value, value, TenToThe19);
        stripped += 19;
    }
    // At most 18 zeros are left here; 1200 becomes 12 in two steps.
    while (mpz_divisible_ui_p(value, 10) != 0) {
        mpz_divexact_ui(value, value, 10);
        ++stripped;
    }
    return stripped;
}

// Exponents are added up in 64 bits and narrowed here, so one out of range throws instead of
// wrapping.
std::int32_t CheckedExponent(std::int64_t exponent) {
    if (exponent < INT32_MIN || exponent > INT32_MAX) {
        throw std::overflow_error("BigDecimal: exponent out of the 32-bit range");
    }
    return static_cast<std::int32_t>(exponent);
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

BigDecimal::BigDecimal(BigInteger mantissa, std::int32_t exponent)
    : mMantissa(std::move(mantissa)), mExponent(exponent) {
    Normalise();
}

BigDecimal::BigDecimal(double value) {
    // Throws for NaN and infinity.
    BigInteger mantissa(value);
    std::int64_t exponent = 0;
    double scale = 1.0;
    // Scales by ten until the product is a whole number: 0.25 and 2.5 fail, 25 matches, giving 25
    // * 10^-2. The products are rounded doubles, so 0.1 ends at 1 * 10^-1 and not at its long
    // binary expansion.
    while (value * scale != mantissa.ToDouble()) {
        --exponent;
        scale *= 10;
        // The scale exceeds the largest double, about 1.8 * 10^308, at 10^309. A value such as
        // 5e-324 is still not whole by then.
        if (std::isinf(scale)) {
            throw std::domain_error("BigDecimal: the double is too small to convert");
        }
        mantissa = BigInteger(value * scale);
    }
    mpz_class raw = mantissa.Raw();
    *this = Make(std::move(raw), exponent);
}

BigDecimal BigDecimal::FromFloat(float value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("BigDecimal: a NaN or infinite float has no decimal value");
    }
    // The shortest digits that read back as the float, in the form
    // "-d.ddde+XX": at most nine digits and a two-digit exponent.
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string_view form(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = form.find('e');
    std::string digits;
    std::int32_t fractionDigits = 0;
    bool afterPoint = false;
    // Gathers sign and digits without the point and counts the digits after it: "-1.25e+03" gives
    // "-125", two fraction digits and exponent 3, so the result is -125 * 10^1.
    for (const char c : form.substr(0, e)) {
        if (c == '.') {
            afterPoint = true;
        } else {
            digits.push_back(c);
            fractionDigits += afterPoint && c != '-' ? 1 : 0;
        }
    }
    std::int32_t exponent = 0;
    // std::from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(), exponent);
    return BigDecimal(*BigInteger::Parse(digits), exponent - fractionDigits);
}

// Brings a raw result into canonical form and takes over its mantissa. 500 with exponent -2
// becomes 5 with exponent 0. The range is checked after the zeros have moved into the exponent,
// and a zero mantissa returns early, so its exponent cannot overflow.
BigDecimal BigDecimal::Make(mpz_class&& mantissa, std::int64_t exponent) {
    BigDecimal result;
    if (mpz_sgn(mantissa.get_mpz_t()) == 0) {
        return result;
    }
    exponent += StripTrailingZeros(mantissa.get_mpz_t());
    result.mExponent = CheckedExponent(exponent);
    result.mMantissa = BigInteger(std::move(mantissa));
    return result;
}

void BigDecimal::Normalise() {
    if (mMantissa.IsZero()) {
        mExponent = 0;
        return;
    }
    // A mantissa that does not end in 0 is canonical already, which saves the copy below.
    if (mpz_divisible_ui_p(mMantissa.Raw().get_mpz_t(), 10) == 0) {
        return;
    }
    mpz_class mantissa = mMantissa.Raw();
    *this = Make(std::move(mantissa), mExponent);
}

// Reads blanks at either end, one sign, digits, one point, and commas between the first digit and
// the point. "1,234.50" gives the digits 123450 with two after the point, which Make turns into
// 12345 * 10^-1. Other characters, including the e of "1e5", give none.
std::optional<BigDecimal> BigDecimal::Parse(std::string_view text) {
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && IsBlank(text[i])) {
        ++i;
    }
    while (end > i && IsBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    digits.reserve(end - i + 1);
    if (negative) {
        digits.push_back('-');
    }
    bool anyDigit = false;
    bool afterPoint = false;
    std::int64_t fractionDigits = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits.push_back(c);
            anyDigit = true;
            fractionDigits += afterPoint ? 1 : 0;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == ',' && anyDigit && !afterPoint) {
            // a group separator: carries no value
        } else {
            return std::nullopt;
        }
    }
    // Turns away empty text, a lone sign and a lone point.
    if (!anyDigit) {
        return std::nullopt;
    }
    mpz_class mantissa;
    if (mpz_set_str(mantissa.get_mpz_t(), digits.c_str(), 10) != 0) {
        return std::nullopt;
    }
    return Make(std::move(mantissa), -fractionDigits);
}

double BigDecimal::ToDouble() const {
    // Approximate, as both factors are doubles; the power alone is infinite from exponent 309 up.
    return mMantissa.ToDouble() * std::pow(10.0, mExponent);
}

// Digits and exponent stay as they are, so the result is canonical without Make.
BigDecimal BigDecimal::operator-() const {
    BigDecimal result;
    result.mMantissa = -mMantissa;
    result.mExponent = mExponent;
    return result;
}

BigDecimal BigDecimal::Add(const BigDecimal& x, const BigDecimal& y) {
    // The larger exponent is brought down to the smaller one, so nothing is cut.
    const BigDecimal& high = x.mExponent > y.mExponent ? x : y;
    const BigDecimal& low = x.mExponent > y.mExponent ? y : x;
    mpz_class sum;
    if (high.mExponent == low.mExponent) {
        mpz_add(sum.get_mpz_t(), high.mMantissa.Raw().get_mpz_t(), low.mMantissa.Raw().get_mpz_t());
    } else {
        // Taken in 64 bits because the difference can exceed a signed 32-bit integer. For 500 +
        // 0.3 the shift is 2 - (-1) = 3, and 5000 + 3 gives 5003 * 10^-1. The sum grows by a digit
        // per step of the shift.
        const std::int64_t shift = std::int64_t{high.mExponent} - low.mExponent;
        PowersOfTen::Multiply(sum.get_mpz_t(), high.mMantissa.Raw().get_mpz_t(), PowerIndex(shift));
        mpz_add(sum.get_mpz_t(), sum.get_mpz_t(), low.mMantissa.Raw().get_mpz_t());
    }
    return Make(std::move(sum), low.mExponent);
}

BigDecimal BigDecimal::Multiply(const BigDecimal& x, const BigDecimal& y) {
    mpz_class product;
    mpz_mul(product.get_mpz_t(), x.mMantissa.Raw().get_mpz_t(), y.mMantissa.Raw().get_mpz_t());
    // Factors without trailing zeros can still produce some: 4 * 25 is 100, which Make reduces to
    // 1 with the exponent raised by 2.
    return Make(std::move(product), std::int64_t{x.mExponent} + y.mExponent);
}

BigDecimal BigDecimal::Divide(const BigDecimal& x, const BigDecimal& y) {
    if (y.IsZero()) {
        throw std::domain_error("BigDecimal: division by zero");
    }
    // Answered before the digit counts, whose zero sentinel would otherwise
    // ask for a scale of about 2^31 digits.
    if (x.IsZero()) {
        return BigDecimal();
    }
    // Chooses how far to widen the dividend so that the integer quotient keeps about Precision
    // digits. For 1 / 3 the counts are 0 and 1, so 1 is scaled by 10^(Precision + 1), and the
    // exponent below takes the same amount off again.
    std::int64_t change =
        Precision - (std::int64_t{NumberOfDigits(x.mMantissa)} - NumberOfDigits(y.mMantissa));
    // A dividend that is long enough already keeps all its digits.
    if (change < 0) {
        change = 0;
    }
    mpz_class quotient;
    PowersOfTen::Multiply(quotient.get_mpz_t(), x.mMantissa.Raw().get_mpz_t(), PowerIndex(change));
    mpz_tdiv_q(quotient.get_mpz_t(), quotient.get_mpz_t(), y.mMantissa.Raw().get_mpz_t());
    return Make(std::move(quotient), std::int64_t{x.mExponent} - y.mExponent - change);
}

int BigDecimal::Compare(const BigDecimal& x, const BigDecimal& y) {
    const int xs = x.Sign();
    const int ys = y.Sign();
    // Differing signs decide without aligning, so zero never reaches the scaling below together
    // with a nonzero value.
    if (xs != ys) {
        return xs < ys ? -1 : 1;
    }
    if (x.mExponent == y.mExponent) {
        const int c = mpz_cmp(x.mMantissa.Raw().get_mpz_t(), y.mMantissa.Raw().get_mpz_t());
        return (c > 0) - (c < 0);
    }
    const bool xHigher = x.mExponent > y.mExponent;
    const BigDecimal& high = xHigher ? x : y;
    const BigDecimal& low = xHigher ? y : x;
    mpz_class aligned;
    // Aligned as in Add: 2 * 10^3 against 1999 compares 2000 with 1999.
    PowersOfTen::Multiply(aligned.get_mpz_t(), high.mMantissa.Raw().get_mpz_t(),
                          PowerIndex(std::int64_t{high.mExponent} - low.mExponent));
    int c = mpz_cmp(aligned.get_mpz_t(), low.mMantissa.Raw().get_mpz_t());
    c = (c > 0) - (c < 0);
    // The comparison ran high against low, so it is turned round when x is the low one.
    return xHigher ? c : -c;
}

// The any must hold exactly a BigDecimal; an empty one or another number type throws here, while
// Equals answers false for it.
int BigDecimal::CompareTo(const std::any& other) const {
    const BigDecimal* value = std::any_cast<BigDecimal>(&other);
    if (value == nullptr) {
        throw std::invalid_argument("BigDecimal: CompareTo needs a BigDecimal");
    }
    return CompareTo(*value);
}

bool BigDecimal::Equals(const std::any& other) const {
    const BigDecimal* value = std::any_cast<BigDecimal>(&other);
    return value != nullptr && *value == *this;
}

// Equal values hash alike because the canonical form gives them the same mantissa and exponent.
std::int32_t BigDecimal::GetHashCode() const {
    // Unsigned, so the 32-bit wrap is defined.
    const auto mantissaHash = static_cast<std::uint32_t>(std::hash<BigInteger>{}(mMantissa));
    const std::uint32_t mixed = (mantissaHash * 397u) ^ static_cast<std::uint32_t>(mExponent);
    return static_cast<std::int32_t>(mixed);
}

// One less than the written digits for an exact power of ten: 99 and 100 both give 2, 101 gives 3.
int BigDecimal::NumberOfDigits(const BigInteger& value) {
    return CeilLog10(value.Raw().get_mpz_t());
}

// Shortens the mantissa until its count is at most `precision`. With 123456 and precision 3, skip
// is 2 and leaves 1234, the loop cuts once more to 123, and the exponent has risen by 3. Zero is
// returned unchanged, its count being INT32_MIN.
BigDecimal BigDecimal::Truncate(int precision) const {
    const int digits = NumberOfDigits(mMantissa);
    if (digits <= precision) {
        return *this;
    }
    // Cutting j digits leaves a count of at least digits - j - 1, so the
    // digit-by-digit loop cannot stop before `skip` cuts: make those at once.
    const std::int64_t skip = std::max<std::int64_t>(0, std::int64_t{digits} - precision - 1);
    mpz_class mantissa;
    PowersOfTen::Divide(mantissa.get_mpz_t(), mMantissa.Raw().get_mpz_t(), PowerIndex(skip));
    std::int64_t exponent = mExponent + skip;
    while (CeilLog10(mantissa.get_mpz_t()) > precision) {
        mpz_tdiv_q_ui(mantissa.get_mpz_t(), mantissa.get_mpz_t(), 10);
        ++exponent;
    }
    return Make(std::move(mantissa), exponent);
}

BigDecimal BigDecimal::Floor() const {
    // Without a negative exponent there is no fraction to drop.
    if (mExponent >= 0) {
        return *this;
    }
    return BigDecimal(FloorBigInteger(), 0);
}

BigInteger BigDecimal::FloorBigInteger() const {
    if (mExponent == 0) {
        return mMantissa;
    }
    // Exact in both directions: no double power, so 10^21 and beyond keep
    // every digit, and 0.1 < |x| < 0.2 is plain 0.
    mpz_class result;
    if (mExponent > 0) {
        PowersOfTen::Multiply(result.get_mpz_t(), mMantissa.Raw().get_mpz_t(), PowerIndex(mExponent));
    } else {
        // 2.75 is 275 * 10^-2, so dividing by 10^2 leaves 2. The exponent is widened before the
        // minus because -INT32_MIN does not fit 32 bits.
        PowersOfTen::Divide(result.get_mpz_t(), mMantissa.Raw().get_mpz_t(),
                            PowerIndex(-std::int64_t{mExponent}));
    }
    return BigInteger(std::move(result));
}

// Writes the digits in full, never in exponent form, so the text grows with the exponent: 5 with
// exponent 2 is "500", 125 with exponent -1 is "12.5".
std::string BigDecimal::ToString() const {
    std::string digits = mMantissa.ToString();
    if (mExponent == 0) {
        return digits;
    }
    if (mExponent > 0) {
        digits.append(static_cast<std::size_t>(mExponent), '0');
        return digits;
    }
    const bool negative = digits[0] == '-';
    // The sign is left out of the count, otherwise the point of a negative number would land one
    // place off.
    const std::size_t count = digits.size() - (negative ? 1 : 0);
    const std::size_t fraction = static_cast<std::size_t>(-std::int64_t{mExponent});
    std::string text;
    text.reserve(count + fraction + 2);
    if (negative) {
        text.push_back('-');
    }
    const std::string_view magnitude = std::string_view(digits).substr(negative ? 1 : 0);
    if (fraction >= count) {
        // Below 1: no leading zero, and the fraction padded to its place (.05).
        text.push_back('.');
        text.append(fraction - count, '0');
        text.append(magnitude);
    } else {
        // With 125 and one fraction digit, the first two digits go before the point and the last
        // one after it.
        text.append(magnitude.substr(0, count - fraction));
        text.push_back('.');
        text.append(magnitude.substr(count - fraction));
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const BigDecimal& value) {
    return out << value.ToString();
}

} // namespace Platform::Utils
