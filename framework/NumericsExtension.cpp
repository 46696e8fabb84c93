#include "framework/NumericsExtension.h"

#include "framework/Log.h"
#include "framework/PowersOfTen.h"

#include <algorithm>
#include <charconv>
#include <langinfo.h>
#include <locale.h>

namespace Scripts::Utils {

namespace {

constexpr std::size_t LetterSuffixes = NumericsExtension::FormatsCount - 4;

// "aa" .. "cz" side by side, two characters each.
constexpr std::array<char, 2 * LetterSuffixes> LetterSuffixChars = [] {
    std::array<char, 2 * LetterSuffixes> chars{};
    for (std::size_t i = 0; i < LetterSuffixes; ++i) {
        chars[2 * i] = static_cast<char>('a' + i / 26);
        chars[2 * i + 1] = static_cast<char>('a' + i % 26);
    }
    return chars;
}();

constexpr std::array<std::string_view, NumericsExtension::FormatsCount> SuffixTable = [] {
    std::array<std::string_view, NumericsExtension::FormatsCount> table{"K", "M", "B", "T"};
    for (std::size_t i = 0; i < LetterSuffixes; ++i) {
        table[4 + i] = std::string_view(LetterSuffixChars.data() + 2 * i, 2);
    }
    return table;
}();
static_assert(SuffixTable[4] == "aa" && SuffixTable[29] == "az" && SuffixTable[30] == "ba" &&
              SuffixTable[81] == "cz");

std::string& CurrentSeparator() {
    static std::string separator = ",";
    return separator;
}

// |value| / 10^cut, known to be below 10^6. Worked on the limbs with the
// quotient and remainder on the stack: money text runs for every label on
// every change, and a temporary big integer would cost an allocation each time.
unsigned long LeadingDigits(mpz_srcptr value, std::size_t cut) {
    using Platform::Utils::PowersOfTen;
    const mp_size_t limbs = static_cast<mp_size_t>(mpz_size(value));
    if (cut < PowersOfTen::TableSize) {
        const mpz_class& power = PowersOfTen::Get(static_cast<unsigned>(cut));
        if (limbs == 1) {
            return mpz_getlimbn(value, 0) / mpz_get_ui(power.get_mpz_t());
        }
        // |value| < 10^6 * power, so the quotient takes at most two limbs.
        constexpr mp_size_t RemainderLimbs = 16;
        const mp_size_t powerLimbs = static_cast<mp_size_t>(mpz_size(power.get_mpz_t()));
        if (powerLimbs <= RemainderLimbs && limbs - powerLimbs + 1 <= 2) {
            mp_limb_t quotient[2] = {0, 0};
            mp_limb_t remainder[RemainderLimbs];
            mpn_tdiv_qr(quotient, remainder, 0, mpz_limbs_read(value), limbs,
                        mpz_limbs_read(power.get_mpz_t()), powerLimbs);
            return quotient[0];
        }
    }
    mpz_class head;
    PowersOfTen::Divide(head.get_mpz_t(), value, static_cast<unsigned>(cut));
    return mpz_getlimbn(head.get_mpz_t(), 0);
}

} // namespace

const std::array<std::string_view, NumericsExtension::FormatsCount>& NumericsExtension::Formats() {
    return SuffixTable;
}

std::string NumericsExtension::FormatM(const BigInteger& value) {
    return FormatM(value, CurrentSeparator());
}

std::string NumericsExtension::FormatM(const BigInteger& value, std::string_view groupSeparator) {
    // Only the digit count and the leading digits are needed, so a long amount
    // is never written out in full: this runs for every label on every change.
    const mpz_srcptr raw = value.Raw().get_mpz_t();
    std::string text;
    if (mpz_sgn(raw) < 0) {
        text.push_back('-');
    }
    const std::size_t n = Platform::Utils::PowersOfTen::DigitCount(raw);
    char digits[8];
    if (n < 7) {
        // Below 10^6, so one limb holds it (zero has none and reads as 0).
        const std::to_chars_result written =
            std::to_chars(digits, digits + sizeof digits, mpz_getlimbn(raw, 0));
        const std::string_view shown(digits, static_cast<std::size_t>(written.ptr - digits));
        if (shown.size() < 4) {
            text.append(shown);
        } else {
            text.append(shown.substr(0, shown.size() - 3));
            text.append(groupSeparator);
            text.append(shown.substr(shown.size() - 3));
        }
        return text;
    }
    // The shown part has 4 to 6 digits, so it is the amount in units of 1000^k.
    const std::size_t head = n % 3 == 0 ? 6 : n % 3 + 3;
    const std::size_t groups = (n - head) / 3;
    std::to_chars(digits, digits + sizeof digits, LeadingDigits(raw, n - head));
    const std::size_t beforeComma = head % 3 == 0 ? 3 : head % 3;
    text.append(digits, beforeComma);
    text.push_back(','); // always a comma here, whatever the culture
    text.append(digits + beforeComma, head - beforeComma);
    text.append(SuffixTable[std::min(groups, FormatsCount) - 1]);
    return text;
}

NumericsExtension::BigInteger NumericsExtension::Multiply(const BigInteger& x, double v) {
    const BigInteger hundredths(v * 100);
    return x * hundredths / 100;
}

const std::string& NumericsExtension::GroupSeparator() {
    return CurrentSeparator();
}

void NumericsExtension::SetGroupSeparator(std::string separator) {
    CurrentSeparator() = std::move(separator);
}

std::string NumericsExtension::LocaleGroupSeparator(const std::string& localeName) {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        Game::Utils::Log::Warning("[NumericsExtension] The locale \"" + localeName +
                                  "\" is not installed; amounts are grouped with \",\"");
        return ",";
    }
    std::string separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    return separator.empty() ? std::string(",") : separator;
}

} // namespace Scripts::Utils
