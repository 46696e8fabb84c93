#pragma once

#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Scripts::Utils {

// The money text of the game and the multiplication of amounts by fractional
// factors. Every balance, price, reward and revenue on screen is written by
// FormatM: at most seven characters and a magnitude suffix.
class NumericsExtension {
public:
    using BigInteger = Game::Utils::BigInteger;
    using BigDecimal = Platform::Utils::BigDecimal;

    static constexpr std::size_t FormatsCount = 82;
    // The magnitude suffixes, one per dropped group of three digits: "K", "M",
    // "B", "T", then "aa" to "az", "ba" to "bz", "ca" to "cz".
    static const std::array<std::string_view, FormatsCount>& Formats();

    // Up to 3 digits as they are; 4 to 6 digits grouped in threes with the
    // group separator (1,234 / 123,456); longer amounts as their leading 4 to 6
    // digits with a comma after the first one to three, whatever the
    // separator, and the suffix of the dropped groups: 1234567 is "1,234K",
    // 10^18 is "1,000aa". Dropped digits are cut, never rounded; from 253
    // digits on the suffix stays "cz". A negative amount is "-" and the text
    // of its magnitude (the coins per second dip below zero while the board
    // is cleared).
    static std::string FormatM(const BigInteger& value);
    // The same with the given group separator instead of the current one.
    static std::string FormatM(const BigInteger& value, std::string_view groupSeparator);
    static std::string Format(const BigInteger& value) { return FormatM(value); }
    // The integer part toward zero: 2500.75 is "2,500".
    static std::string Format(const BigDecimal& value) { return FormatM(value.FloorBigInteger()); }

    // x * v with v used in whole hundredths: x * trunc(v * 100) / 100, cut
    // toward zero. v * 100 is taken in double arithmetic, so 0.29 acts as
    // 0.28 and a widened 1.3f as 1.29. Throws std::domain_error for a NaN or
    // infinite v.
    static BigInteger Multiply(const BigInteger& x, double v);
    // x * v exactly, v read as BigDecimal reads a double.
    static BigDecimal Multiply(const BigDecimal& x, double v) { return x * BigDecimal(v); }

    // The device culture's group separator for 4 to 6 digit amounts; "," unless
    // set. Set it once at start-up, on the main thread, before any text is
    // written; money text is written on the main thread only.
    static const std::string& GroupSeparator();
    static void SetGroupSeparator(std::string separator);
    // The thousands separator of a locale's numbers (LC_NUMERIC), for
    // SetGroupSeparator: "." for a German locale, a space or a narrow space
    // for a French one. "" names the user's locale, as LC_ALL, LC_NUMERIC or
    // LANG give it. "," when the locale has none (C, POSIX) or is not
    // installed (logged).
    static std::string LocaleGroupSeparator(const std::string& localeName);
};

} // namespace Scripts::Utils
