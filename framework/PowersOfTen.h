#pragma once

#include <cstddef>
#include <gmpxx.h>

namespace Platform::Utils {

// Powers of ten for the decimal numbers and the money text, which scale, cut
// and count digits on every operation. Rates, rewards and balances stay well
// inside 10^255 (the money text's last suffix ends at 252 digits), so those
// powers come from a table built once instead of being rebuilt each time;
// larger ones are computed. Read-only after the first use, so any thread may
// call these.
class PowersOfTen {
public:
    static constexpr unsigned TableSize = 256;

    // 10^k for k < TableSize.
    static const mpz_class& Get(unsigned k);

    // result = value * 10^k.
    static void Multiply(mpz_ptr result, mpz_srcptr value, unsigned k);
    // result = value / 10^k, truncated toward zero.
    static void Divide(mpz_ptr result, mpz_srcptr value, unsigned k);
    // The sign of |value| - 10^k.
    static int CompareAbs(mpz_srcptr value, std::size_t k);
    // The exact number of decimal digits of |value|; 0 for zero.
    static std::size_t DigitCount(mpz_srcptr value);
};

} // namespace Platform::Utils
