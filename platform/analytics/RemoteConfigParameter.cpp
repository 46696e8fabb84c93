/*
 * Turns a parameter's value into text, choosing the conversion at compile time for each type the
 * variant can hold.
 */
#include "platform/analytics/RemoteConfigParameter.h"

#include <charconv>
#include <type_traits>

namespace Platform::Analytics {

std::string ToText(const RemoteConfigParameter::Variant& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int>) {
                return std::to_string(held);
            } else if constexpr (std::is_same_v<T, float>) {
                char digits[32];
                // The shortest form of a float fits well within 32 characters, so the error code
                // needs no check. No terminating null is written, hence the string is built from
                // the two pointers.
                const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, held);
                return std::string(digits, written.ptr);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                // BigInteger and BigDecimal end up here; a type added to the variant would too,
                // and would need a ToString of its own.
                return held.ToString();
            }
        },
        value);
}

} // namespace Platform::Analytics
