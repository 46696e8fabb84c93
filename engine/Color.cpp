/*
 * Converts colours to and from hex text, two digits a channel in the order r, g, b, a. Parsing
 * gives up at the first bad pair, while writing clamps, so overshoot is lost in the text.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int ToByte(float channel) {
    // Clamping first keeps both digit lookups in ToHex within 0..15; 0.5 scales to 127.5 and
    // rounds to 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        // The accepted lengths, 7 and 9, leave whole pairs after the '#', so i + 1 is in range.
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text = "#";
    for (float channel : {r, g, b, a}) {
        const int byte = ToByte(channel);
        text.push_back(Digits[byte / 16]);
        text.push_back(Digits[byte % 16]);
    }
    return text;
}

} // namespace Engine
