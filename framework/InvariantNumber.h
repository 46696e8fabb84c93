#pragma once

#include <optional>
#include <string_view>

namespace Game::Utils {

// Numbers in configuration texts, read the same way on every machine: the
// process locale is never consulted, so a device set to a language with a
// decimal comma reads "0.4" as four tenths like every other device.
class InvariantNumber {
public:
    // Surrounding blanks, an optional sign, then decimal digits. Anything else,
    // and values outside the int range, give nullopt.
    static std::optional<int> ParseInt(std::string_view text);

    // Surrounding blanks, an optional sign, digits with "." as the decimal
    // point and an optional exponent ("1.5e3"). A "," after a digit of the
    // whole part is a group separator and is skipped, so "1,5" reads 15: the
    // remote values have always been read that way. Infinity, NaN and values
    // beyond the float range give nullopt.
    static std::optional<float> ParseFloat(std::string_view text);
};

} // namespace Game::Utils
