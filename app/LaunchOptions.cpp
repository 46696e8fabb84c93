/*
 * Reads a window size such as 576x1024 by splitting at the first x and checking each side by
 * itself.
 */
#include "app/LaunchOptions.h"

#include <charconv>

namespace App {

std::optional<std::pair<int, int>> LaunchOptions::ParseWindowSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const char* end = digits.data() + digits.size();
        const std::from_chars_result read = std::from_chars(digits.data(), end, value);
        // from_chars stops at the first character it cannot use, so the end must be reached:
        // 576x1024x2 leaves 1024x2 for the height and is refused.
        if (digits.empty() || read.ec != std::errc() || read.ptr != end || value <= 0 || value > 16384) {
            return std::nullopt;
        }
        return value;
    };
    const std::optional<int> width = number(text.substr(0, x));
    const std::optional<int> height = number(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

} // namespace App
