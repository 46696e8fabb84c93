/*
 * Multiplies, divides and compares GMP integers by powers of ten and counts their decimal digits.
 * Each operation picks the cheapest source of 10^k: a compile-time table of single limbs for k up
 * to 19, a table of big integers up to 255, and a fresh computation beyond that. Digit counting
 * relies on the comparison to correct GMP's estimate.
 */
#include "framework/PowersOfTen.h"

#include <array>

namespace Platform::Utils {

namespace {

// 10^k for k <= 19 fits in one limb, and GMP's single-limb calls need no
// operand at all.
constexpr unsigned LimbPowers = 20;
constexpr std::array<unsigned long, LimbPowers> LimbPowerTable = [] {
    std::array<unsigned long, LimbPowers> powers{};
    powers[0] = 1;
    for (unsigned k = 1; k < LimbPowers; ++k) {
        powers[k] = powers[k - 1] * 10;
    }
    return powers;
}();

// Built on the first call; the language makes that initialisation happen once even when threads
// race, and afterwards the table is only read.
const std::array<mpz_class, PowersOfTen::TableSize>& Table() {
    static const std::array<mpz_class, PowersOfTen::TableSize> table = [] {
        std::array<mpz_class, PowersOfTen::TableSize> powers;
        powers[0] = 1;
        for (unsigned k = 1; k < PowersOfTen::TableSize; ++k) {
            mpz_mul_ui(powers[k].get_mpz_t(), powers[k - 1].get_mpz_t(), 10);
        }
        return powers;
    }();
    return table;
}

} // namespace

// k must be below TableSize, as the index is not checked.
const mpz_class& PowersOfTen::Get(unsigned k) {
    return Table()[k];
}

void PowersOfTen::Multiply(mpz_ptr result, mpz_srcptr value, unsigned k) {
    if (k < LimbPowers) {
        mpz_mul_ui(result, value, LimbPowerTable[k]);
    } else if (k < TableSize) {
        mpz_mul(result, value, Table()[k].get_mpz_t());
    } else {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, k);
        mpz_mul(result, value, power.get_mpz_t());
    }
}

void PowersOfTen::Divide(mpz_ptr result, mpz_srcptr value, unsigned k) {
    if (k < LimbPowers) {
        mpz_tdiv_q_ui(result, value, LimbPowerTable[k]);
    } else if (k > mpz_sizeinbase(value, 10)) {
        mpz_set_ui(result, 0); // more digits cut than there are: no huge power needed
    } else if (k < TableSize) {
        mpz_tdiv_q(result, value, Table()[k].get_mpz_t());
    } else {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, k);
        mpz_tdiv_q(result, value, power.get_mpz_t());
    }
}

int PowersOfTen::CompareAbs(mpz_srcptr value, std::size_t k) {
    if (k < LimbPowers) {
        return mpz_cmpabs_ui(value, LimbPowerTable[k]);
    }
    if (k < TableSize) {
        return mpz_cmpabs(value, Table()[k].get_mpz_t());
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return mpz_cmpabs(value, power.get_mpz_t());
}

std::size_t PowersOfTen::DigitCount(mpz_srcptr value) {
    const std::size_t limbs = mpz_size(value);
    if (limbs == 0) {
        return 0;
    }
    if (limbs == 1) {
        const unsigned long limb = mpz_getlimbn(value, 0);
        std::size_t digits = 1;
        // For 1000 the loop passes 10, 100 and 1000 and stops at 4 digits. The bound on digits
        // keeps the index inside the table for 20-digit limbs.
        while (digits < LimbPowers && limb >= LimbPowerTable[digits]) {
            ++digits;
        }
        return digits;
    }
    // mpz_sizeinbase is exact or one too many.
    const std::size_t estimate = mpz_sizeinbase(value, 10);
    // With an estimate of 26, a value below 10^25 has 25 digits; otherwise 26 is right.
    return CompareAbs(value, estimate - 1) < 0 ? estimate - 1 : estimate;
}

} // namespace Platform::Utils
